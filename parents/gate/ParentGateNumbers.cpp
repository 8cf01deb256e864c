/*
 * Draws the sums of the parent gate and the answers offered for them. One static check decides
 * whether a set of bounds can be drawn from; the constructor runs it for a single answer and
 * GenerateValues runs it again for the real number of buttons. A draw picks both addends, fills
 * the array with different values and then makes sure the sum is among them. Each draw replaces
 * the stored question, so only the latest sum counts as right.
 */
#include "parents/gate/ParentGateNumbers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"

namespace Molarix::UI {
namespace {

// Joins all problems into one message, such as "parent gate bounds: _view has no answer label;".
std::string Describe(const std::vector<ParentGateNumbers::BoundsProblem>& problems) {
    std::string text = "parent gate bounds:";
    for (const auto& problem : problems) text += " " + problem.field + " " + problem.text + ";";
    return text;
}

}  // namespace

ParentGateNumbers::ParentGateNumbers(int firstNumberMinValue, int firstNumberMaxValue, int secondNumberMinValue,
                                     int secondNumberMaxValue)
    : _firstNumberMinValue(firstNumberMinValue),
      _firstNumberMaxValue(firstNumberMaxValue),
      _secondNumberMinValue(secondNumberMinValue),
      _secondNumberMaxValue(secondNumberMaxValue),
      _maxAnswerValue(firstNumberMaxValue + secondNumberMaxValue) {
    // The number of buttons is not known here, so the check assumes one.
    const auto problems = FindBoundsProblems(firstNumberMinValue, firstNumberMaxValue, secondNumberMinValue,
                                             secondNumberMaxValue, 1);
    if (!problems.empty()) throw std::invalid_argument(Describe(problems));
}

std::vector<ParentGateNumbers::BoundsProblem> ParentGateNumbers::FindBoundsProblems(
    int firstNumberMinValue, int firstNumberMaxValue, int secondNumberMinValue, int secondNumberMaxValue,
    int answersAmount) {
    // Problems are collected without stopping at the first, so one pass reports every bad field.
    std::vector<BoundsProblem> problems;
    if (firstNumberMinValue < 1) {
        problems.push_back({"_firstNumberMinValue", "is " + std::to_string(firstNumberMinValue) +
                                                        ": the lowest answer value must be at least 1"});
    }
    if (firstNumberMaxValue <= firstNumberMinValue) {
        problems.push_back({"_firstNumberMaxValue", "is " + std::to_string(firstNumberMaxValue) +
                                                        ": the first number's range is empty (the maximum is exclusive)"});
    }
    if (secondNumberMaxValue <= secondNumberMinValue) {
        problems.push_back({"_secondNumberMaxValue", "is " + std::to_string(secondNumberMaxValue) +
                                                         ": the second number's range is empty (the maximum is exclusive)"});
    }
    if (answersAmount < 1) {
        problems.push_back({"_view", "has no answer label"});
    } else {
        // Counts the values from the first minimum to the sum of the maxima, both ends included:
        // bounds 1, 9, 1, 9 give 9 + 9 - 1 + 1 = 18. Reversed ranges can make the count negative,
        // and the message then says 0.
        const long long values = static_cast<long long>(firstNumberMaxValue) + secondNumberMaxValue - firstNumberMinValue + 1;
        if (values < answersAmount) {
            problems.push_back({"_view", "has " + std::to_string(answersAmount) + " answer labels, but the values from " +
                                             std::to_string(firstNumberMinValue) + " to " +
                                             std::to_string(firstNumberMaxValue + secondNumberMaxValue) + " are only " +
                                             std::to_string(std::max(values, 0LL))});
        }
    }
    return problems;
}

std::vector<int> ParentGateNumbers::GenerateValues(int arrayLength) {
    // Runs before any member changes, so a refused call leaves the previous question and its
    // answer in place.
    const auto problems = FindBoundsProblems(_firstNumberMinValue, _firstNumberMaxValue, _secondNumberMinValue,
                                             _secondNumberMaxValue, arrayLength);
    if (!problems.empty()) throw std::invalid_argument(Describe(problems));

    _firstNumber = Engine::Random::Range(_firstNumberMinValue, _firstNumberMaxValue);
    _secondNumber = Engine::Random::Range(_secondNumberMinValue, _secondNumberMaxValue);
    _rightAnswer = _firstNumber + _secondNumber;

    std::vector<int> values(static_cast<std::size_t>(arrayLength), 0);
    for (int& slot : values) {
        int value = 0;
        // The search covers the whole array, including slots that still hold 0. Draws start at 1
        // or higher, so those zeros never match, and the check above guarantees an unused value
        // for each slot, so the loop can end.
        do {
            value = Engine::Random::Range(_firstNumberMinValue, _maxAnswerValue + 1);
        } while (std::find(values.begin(), values.end(), value) != values.end());
        slot = value;
    }
    // The sum takes over a random slot only when it was not drawn by chance. As it is absent in
    // that case, the values stay all different.
    if (std::find(values.begin(), values.end(), _rightAnswer) == values.end()) {
        values[static_cast<std::size_t>(Engine::Random::Range(0, arrayLength))] = _rightAnswer;
    }
    return values;
}

}  // namespace Molarix::UI
