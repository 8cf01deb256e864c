/*
 * Pairs a value with a weight and exposes the weight through IChance, so a pick can work without
 * knowing the value's type.
 */
#pragma once

#include "engine/data/TypeBuilder.h"
#include "game/common/animators/IChance.h"

namespace Curova::AnimatorBehaviours::Data {

// A value and its weight in a weighted pick.
template <class T>
class RandomChanceValues : public IChance {
public:
    static void Reflect(Engine::TypeBuilder<RandomChanceValues>& t) {
        t.Field("_value", &RandomChanceValues::_value).Field("_chance", &RandomChanceValues::_chance);
    }

    RandomChanceValues() = default;
    RandomChanceValues(T value, float chance) : _value(value), _chance(chance) {}

    T Value() const { return _value; }
    float Chance() const override { return _chance; }

private:
    T _value{};
    // Weights are relative and need not add up to 100: two items left at 50 are equally likely.
    float _chance = 50.f;
};

}  // namespace Curova::AnimatorBehaviours::Data
