#pragma once

#include <string>
#include <vector>

namespace Molarix::UI {

// One question of the parent gate: two addends drawn from their ranges (minimum inclusive,
// maximum exclusive) and the values offered on the answer buttons, all different, drawn from
// the first addend's minimum to the sum of the two maxima, the right sum among them exactly once
// at a random place. Draws come from the engine's Random.
class ParentGateNumbers {
public:
    // A bound that makes a draw impossible, with the name of the gate's field that holds it.
    struct BoundsProblem {
        std::string field;
        std::string text;
    };

    // Throws std::invalid_argument when FindBoundsProblems reports anything for one answer.
    ParentGateNumbers(int firstNumberMinValue, int firstNumberMaxValue, int secondNumberMinValue,
                      int secondNumberMaxValue);

    // What keeps a draw of `answersAmount` values from ending: an empty addend range, a first
    // minimum below 1 (0 marks a slot not drawn yet), fewer values from the first minimum to
    // the answer maximum than answers, or no answer at all. Empty when the bounds are sound.
    static std::vector<BoundsProblem> FindBoundsProblems(int firstNumberMinValue, int firstNumberMaxValue,
                                                         int secondNumberMinValue, int secondNumberMaxValue,
                                                         int answersAmount);

    int FirstNumber() const { return _firstNumber; }
    int SecondNumber() const { return _secondNumber; }

    // Draws a new question and returns the `arrayLength` values for the buttons. Throws
    // std::invalid_argument when the bounds cannot offer that many different values.
    std::vector<int> GenerateValues(int arrayLength);
    bool IsRightAnswer(int answer) const { return answer == _rightAnswer; }

private:
    int _firstNumber = 0;
    int _secondNumber = 0;
    int _firstNumberMinValue;
    int _firstNumberMaxValue;
    int _secondNumberMinValue;
    int _secondNumberMaxValue;
    int _maxAnswerValue;
    int _rightAnswer = 0;
};

}  // namespace Molarix::UI
