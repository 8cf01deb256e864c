/*
 * Applies the screen, frame rate and lifetime settings of a release build when its component
 * starts.
 */
#include "utils/android/ReleaseAppConfiguration.h"

#include "engine/core/Screen.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"

namespace Utils::ReleaseConfiguration {

void ReleaseAppConfiguration::Reflect(Engine::TypeBuilder<ReleaseAppConfiguration>& t) {
    t.Field("targetFPS", &ReleaseAppConfiguration::targetFPS);
}

void ReleaseAppConfiguration::Start() {
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    // The field is read only here: a value set before the first frame counts, a later change has
    // no effect.
    Engine::Application::SetTargetFrameRate(targetFPS);
    Engine::DontDestroyOnLoad(gameObject());
}

}  // namespace Utils::ReleaseConfiguration
