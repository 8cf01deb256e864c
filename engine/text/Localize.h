#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"

namespace Engine::Text {

// Keeps the text of a sibling ILocalizedText (the UI Text) in the current language: applied when
// the component is enabled and on every language change while it is. For right-to-left languages
// the text is shaped into display order first (unless `_shapeRightToLeft` is off). An unknown
// term leaves the text as it is.
class Localize : public Behaviour {
public:
    static void Reflect(TypeBuilder<Localize>& t) {
        t.Field("_term", &Localize::_term).Field("_shapeRightToLeft", &Localize::_shapeRightToLeft).Method("SetTerm", &Localize::SetTerm);
    }

    const std::string& term() const { return _term; }
    // Changes the term and applies it at once.
    void SetTerm(std::string term);
    // Applies the current translation now.
    void OnLocalize();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _term;
    bool _shapeRightToLeft = true;
};

}  // namespace Engine::Text
