#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Curova::CabinetFox::Detail {

// Temperature levels count from 1: level k is element k - 1. A level outside 1 to the number of
// elements logs, naming the component, and yields null, as does an empty element.
template <class T>
T* ElementOfLevel(const std::vector<Engine::Ref<T>>& elements, int level, const char* tag,
                  const Engine::Object* context) {
    constexpr int kIndexDifference = 1;
    const int index = level - kIndexDifference;
    if (index < 0 || index >= static_cast<int>(elements.size())) {
        Engine::Log::Error(std::string("[") + tag + "] Level " + std::to_string(level) + " is outside 1 to " +
                               std::to_string(elements.size()),
                           context);
        return nullptr;
    }
    return elements[static_cast<std::size_t>(index)].Get();
}

}  // namespace Curova::CabinetFox::Detail
