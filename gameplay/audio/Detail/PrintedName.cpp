/*
 * Builds the label that log lines use for an object from its name and its registered dynamic type.
 */
#include "gameplay/audio/Detail/PrintedName.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"

namespace CoreFramework::AudioModule::Detail {

std::string PrintedName(const Engine::Object* object) {
    if (object == nullptr) return "null";
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().FindDynamic(*object);
    const auto* component = dynamic_cast<const Engine::Component*>(object);
    // A component goes by its game object's name. With no registered type, an object named Music
    // prints as "Music (unregistered)".
    const std::string& name = component != nullptr ? component->gameObject().name() : object->name();
    return name + " (" + (type != nullptr ? type->name : "unregistered") + ")";
}

}  // namespace CoreFramework::AudioModule::Detail
