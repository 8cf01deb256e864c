/*
 * Fits a text's size and spacing to the current language and rebuilds right-to-left text line by
 * line. Start and the language-change event both lead to ForceScaleFontSize, which sets the size
 * first because the size decides where lines wrap. FixRTL then lets the label do the measuring: it
 * shows a paragraph, waits for the layout and cuts the text where the label wrapped it.
 * `lastLanguage` is set when a fix starts and `lastText` when it ends, which tells a finished fix
 * from an interrupted one.
 */
#include "utils/text/ScaleTextFont.h"

#include <algorithm>
#include <cctype>

#include "engine/async/Waits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/text/ArabicShaping.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Utils::TextFix {
namespace {

using Engine::Text::Localization;

// Keeps empty parts: "a  b" split at spaces gives "a", "" and "b", and an empty text gives one
// empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The words (split at single spaces, empty ones kept) in reverse order, joined by single spaces.
std::string ReverseWords(const std::string& text) {
    std::vector<std::string> words = Split(text, ' ');
    std::reverse(words.begin(), words.end());
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) joined += (i ? " " : "") + words[i];
    return joined;
}

std::string Trim(const std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// The byte offset of character `index` of UTF-8 `text` (its size past the last character).
std::size_t ByteOffset(const std::string& text, int index) {
    std::size_t offset = 0;
    for (int seen = -1; offset < text.size(); ++offset) {
        if ((static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80 && ++seen == index) return offset;
    }
    return text.size();
}

}  // namespace

void ScaleTextFont::Reflect(Engine::TypeBuilder<ScaleTextFont>& t) {
    t.Field("isSelfExecute", &ScaleTextFont::isSelfExecute)
        .Field("languagesForScale", &ScaleTextFont::languagesForScale)
        .Field("text", &ScaleTextFont::text)
        .Field("startFontSize", &ScaleTextFont::startFontSize)
        .Field("startLineSpacing", &ScaleTextFont::startLineSpacing)
        .Field("lastLanguage", &ScaleTextFont::lastLanguage)
        .Field("lastText", &ScaleTextFont::lastText)
        .Method("ForceScaleFontSize", &ScaleTextFont::ForceScaleFontSize)
        .Method("AddDefaultLocales", &ScaleTextFont::AddDefaultLocales);
}

// Without a label the earlier start values stay.
void ScaleTextFont::ReadStartValues() {
    if (const Engine::UI::Text* label = text.Get()) {
        startFontSize = label->fontSize();
        startLineSpacing = label->lineSpacing();
    }
}

void ScaleTextFont::Awake() {
    ReadStartValues();
}

void ScaleTextFont::Start() {
    if (isSelfExecute) ForceScaleFontSize();
}

// Listens only while enabled, so a disabled component keeps its size through a change of language.
void ScaleTextFont::OnEnable() {
    Localization::localized().Add(this, &ScaleTextFont::ScaleFontSize);
}

void ScaleTextFont::OnDisable() {
    Localization::localized().Remove(this, &ScaleTextFont::ScaleFontSize);
}

void ScaleTextFont::ScaleFontSize() {
    if (isSelfExecute) ForceScaleFontSize();
}

void ScaleTextFont::AddDefaultLocales() {
    // The size the text has now becomes the start size, so call this before an entry has scaled
    // it.
    ReadStartValues();
    const float size = static_cast<float>(startFontSize);
    // The cast drops the fraction before the cap: 70 x 1.35 = 94.5 gives 94.
    const int he = FixFontSize(static_cast<int>(size * 1.5f));
    languagesForScale = {{"ko", FixFontSize(static_cast<int>(size * 1.35f)), startLineSpacing},
                         {"he", he, startLineSpacing},
                         {"ar", he, startLineSpacing},
                         {"ja", FixFontSize(static_cast<int>(size * 1.25f)), startLineSpacing}};
}

// Needs a text; ForceScaleFontSize returns early without one.
void ScaleTextFont::Apply(int fontSize, float lineSpacing) {
    text->SetFontSize(fontSize);
    text->SetLineSpacing(lineSpacing);
}

void ScaleTextFont::ForceScaleFontSize() {
    Engine::UI::Text* label = text.Get();
    if (label == nullptr) return;
    // Entries before the matching one (all of them when none matches) each put the start values back.
    const std::string code = Localization::currentLanguageCode();
    // With an empty list nothing is applied and the text keeps its present size.
    for (const LanguagesForScale& entry : languagesForScale) {
        if (entry.languageCode.find(code) != std::string::npos) {
            Apply(entry.fontScale, entry.lineSpacing);
            break;
        }
        Apply(startFontSize, startLineSpacing);
    }
    if (!Localization::isRightToLeft()) return;
    const std::string name = Localization::currentLanguageName();
    const bool running = _fixRoutine.IsRunning();
    // In the same language a fix under way is left to finish, and a finished one is shown again
    // without a new routine.
    if (name == lastLanguage && (running || !lastText.empty())) {
        if (!running) label->SetText(lastText);
        return;
    }
    lastLanguage = name;
    // Cleared until the new fix ends, so that the previous language's result cannot pass for this
    // one's.
    lastText.clear();
    // A fix under way has taken the text apart: the whole text it started from is the one to fix,
    // unless someone has put another text in since.
    std::string source = running && label->text() == _shownByFix ? _fixSource : label->text();
    // Two routines would overwrite each other's text in the label, so the old one stops first.
    Engine::Async::StopRoutine(*this, _fixRoutine);
    _fixRoutine = Engine::Async::StartRoutine(*this, FixRTL(std::move(source)));
}

void ScaleTextFont::Show(std::string shown) {
    _shownByFix = shown;
    if (Engine::UI::Text* label = text.Get()) label->SetText(std::move(shown));
}

// `newText` is taken by value because the routine lives on after the call that started it.
Engine::Async::Routine ScaleTextFont::FixRTL(std::string newText) {
    if (newText.empty() || !text) co_return;
    _fixSource = newText;
    std::string shaped =
        Engine::Text::ArabicShaping::Shape(newText, {/*keepDiacritics=*/true, /*hinduDigits=*/false});
    shaped.erase(std::remove(shaped.begin(), shaped.end(), '\r'), shaped.end());
    std::string finalText;
    Show("");
    for (const std::string& paragraph : Split(shaped, '\n')) {
        // Shape gives words 1 2 3 as 3 2 1, letters reversed too. Turning the words back to 1 2 3
        // makes the label wrap the first words onto the first line.
        Show(ReverseWords(paragraph));
        Engine::UI::Canvas::ForceUpdateCanvases();
        co_await Engine::Async::WaitForEndOfFrame();
        // Fetched again after the wait, as the text may have gone in the meantime.
        Engine::UI::Text* label = text.Get();
        if (label == nullptr) co_return;
        const std::string laidOut = label->text();
        // Copied before the waits below, so the later frames do not depend on the label's layout.
        std::vector<int> starts;
        for (const Engine::UI::UILineInfo& line : label->lines()) starts.push_back(line.startCharIdx);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t from = ByteOffset(laidOut, starts[i]);
            const std::size_t to =
                i + 1 < starts.size() ? ByteOffset(laidOut, starts[i + 1]) : laidOut.size();
            // Lines "1 2 " and "3" become "2 1" and "3"; the space at the wrap ends up in front
            // and is trimmed.
            finalText += Trim(ReverseWords(laidOut.substr(from, to - from))) + "\n";
            co_await Engine::Async::NextFrame();
        }
    }
    while (!finalText.empty() && finalText.back() == '\n') finalText.pop_back();
    Show(finalText);
    lastText = finalText;
    co_await Engine::Async::NextFrame();
}

}  // namespace Utils::TextFix
