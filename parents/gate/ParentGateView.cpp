/*
 * Writes the gate's question, answer labels and answer colours into the scene's components, and
 * does nothing for a reference or an index that leads to none.
 */
#include "parents/gate/ParentGateView.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Molarix::UI {
namespace {

// Checks the index before the cast, since -1 would become a huge position. With four labels, index
// 4 gives null and SetAnswerText leaves the labels alone.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace

void ParentGateView::Reflect(Engine::TypeBuilder<ParentGateView>& t) {
    t.Field("_questionText", &ParentGateView::_questionText)
        .Field("_answerTexts", &ParentGateView::_answerTexts)
        .Field("_answerImages", &ParentGateView::_answerImages);
}

void ParentGateView::SetQuestionText(int firstNumber, int secondNumber) {
    if (_questionText) _questionText->SetText(std::to_string(firstNumber) + "+" + std::to_string(secondNumber) + "=");
}

void ParentGateView::SetAnswerText(int index, const std::string& answerText) {
    if (Engine::UI::Text* label = At(_answerTexts, index)) label->SetText(answerText);
}

void ParentGateView::SetAnswerColor(int index, Engine::Color color) {
    if (Engine::UI::Image* image = At(_answerImages, index)) image->SetColor(color);
}

}  // namespace Molarix::UI
