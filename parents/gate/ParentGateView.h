#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Molarix::UI {

// The labels of the parent gate's panel: the question and one label and image per answer
// button, in button order.
class ParentGateView : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ParentGateView>& t);

    int AnswersAmount() const { return static_cast<int>(_answerTexts.size()); }

    // "3+5=" for 3 and 5.
    virtual void SetQuestionText(int firstNumber, int secondNumber);
    virtual void SetAnswerText(int index, const std::string& answerText);
    virtual void SetAnswerColor(int index, Engine::Color color);

private:
    Engine::Ref<Engine::UI::Text> _questionText;
    std::vector<Engine::Ref<Engine::UI::Text>> _answerTexts;
    std::vector<Engine::Ref<Engine::UI::Image>> _answerImages;
};

}  // namespace Molarix::UI
