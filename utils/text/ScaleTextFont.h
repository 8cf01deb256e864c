#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "utils/text/LanguagesForScale.h"

namespace Engine::UI {
class Text;
}

namespace Utils::TextFix {

// Adapts a UI text to the language on show: the font size and line spacing of the language's
// entry (the start values for languages without one), and for right-to-left languages the words
// of each wrapped line put into display order over a few frames (FixRTL). With `isSelfExecute`
// it applies itself on its first frame and after every change of language.
//
// An entry is the language's when its code contains the language's code ("ko" for "ko", not for
// "ko-KR"); the first such entry counts, and an empty code is contained in every entry.
class ScaleTextFont : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScaleTextFont>& t);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // ForceScaleFontSize when `isSelfExecute` is set (the language-change listener).
    void ScaleFontSize();
    // Applies the size of the current language; for a right-to-left one shows the text fixed
    // before for that language, or starts FixRTL on the current text (stopping one under way).
    void ForceScaleFontSize();
    // Entries for "ko", "he", "ar" and "ja" scaled from the text's size (1.35, 1.5, 1.5, 1.25).
    void AddDefaultLocales();
    static int FixFontSize(int size) { return size < 300 ? size : 300; }
    // Puts the words of every wrapped line of `newText` into display order, over several frames
    // (the text is laid out between them); the result also becomes `lastText`. Empty text is
    // left alone. Runs as a routine of this component.
    Engine::Async::Routine FixRTL(std::string newText);

    bool isRunning() const { return _fixRoutine.IsRunning(); }

    bool isSelfExecute = true;
    std::vector<LanguagesForScale> languagesForScale;
    Engine::Ref<Engine::UI::Text> text;
    int startFontSize = 70;
    float startLineSpacing = 1;
    std::string lastLanguage;
    std::string lastText;

private:
    void ReadStartValues();
    void Apply(int fontSize, float lineSpacing);
    // Sets the text from the fix routine, remembering what it showed.
    void Show(std::string shown);

    Engine::Async::RoutineHandle _fixRoutine;
    std::string _fixSource;  // the whole text the routine under way is fixing
    std::string _shownByFix;
};

}  // namespace Utils::TextFix
