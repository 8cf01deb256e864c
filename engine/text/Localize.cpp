/*
 * Connects a text component to the language service: enabling subscribes to language changes, and
 * each change looks up the term again and pushes text and font to the sibling.
 */
#include "engine/text/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/ArabicShaping.h"
#include "engine/text/ILocalizedText.h"
#include "engine/text/Localization.h"

namespace Engine::Text {

void Localize::SetTerm(std::string term) {
    _term = std::move(term);
    // While disabled the term is only stored; OnEnable applies it later.
    if (isActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
    auto* target = gameObject().GetComponent<ILocalizedText>();
    if (target == nullptr) {
        Log::Warning("[Localize] No text component beside the term " + _term, this);
        return;
    }
    auto text = Localization::TryTranslate(_term);
    if (!text) return;
    if (_shapeRightToLeft && Localization::isRightToLeft()) *text = ArabicShaping::Shape(*text);
    target->SetLocalizedText(*text);
    if (const std::string font = Localization::currentFont(); !font.empty()) target->SetLocalizedFont(font);
}

void Localize::OnEnable() {
    // The event covers only later changes, so the current language is applied directly afterwards.
    Localization::localized().Add(this, &Localize::OnLocalize);
    OnLocalize();
}

void Localize::OnDisable() { Localization::localized().Remove(this, &Localize::OnLocalize); }

}  // namespace Engine::Text
