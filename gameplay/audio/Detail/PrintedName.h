#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace CoreFramework::AudioModule::Detail {

// How log lines name a component: "Name (Qualified.Type)", or "null" for none.
std::string PrintedName(const Engine::Object* object);

}  // namespace CoreFramework::AudioModule::Detail
