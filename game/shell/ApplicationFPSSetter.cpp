/*
 * Hands _targetFrameRate, 60 unless scene data sets another, to the application in Awake; changing
 * the field later does not reach the application by itself.
 */
#include "game/shell/ApplicationFPSSetter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"

namespace Curova::Common {

void ApplicationFPSSetter::Reflect(Engine::TypeBuilder<ApplicationFPSSetter>& t) {
    t.Field("_targetFrameRate", &ApplicationFPSSetter::_targetFrameRate);
}

void ApplicationFPSSetter::Awake() {
    Engine::Application::SetTargetFrameRate(_targetFrameRate);
}

}  // namespace Curova::Common
