#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/TypeBuilder.h"
#include "game/common/animators/ArrayExtension.h"
#include "game/common/animators/RandomChanceValues.h"

namespace Curova::AnimatorBehaviours::Data {

// An animator parameter's name and the values it may take, each with its weight.
template <class T>
class RandomChanceParameter {
public:
    static void Reflect(Engine::TypeBuilder<RandomChanceParameter>& t) {
        t.Field("_name", &RandomChanceParameter::_name).Field("_values", &RandomChanceParameter::_values);
    }

    const std::string& Name() const { return _name; }
    const std::vector<RandomChanceValues<T>>& Values() const { return _values; }

    // The value of a weighted pick among _values; none (logged) when there are no values.
    std::optional<T> GetRandomValueByChance() const {
        const RandomChanceValues<T>* picked = Extensions::SelectItemByChance(_values);
        if (picked == nullptr) return std::nullopt;
        return picked->Value();
    }

private:
    std::string _name;
    std::vector<RandomChanceValues<T>> _values;
};

}  // namespace Curova::AnimatorBehaviours::Data
