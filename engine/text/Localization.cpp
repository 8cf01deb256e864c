/*
 * Loads the language files into two parallel lists, descriptions and terms, and keeps the index of
 * the current language. The static functions of Localization forward to a service owned by the
 * current world, so a new world reads the files and picks its language afresh. A change of
 * language updates the index, then the preferences, and then tells the listeners. With no usable
 * file the index stays empty and lookups find nothing.
 */
#include "engine/text/Localization.h"

#include <cstdlib>
#include <map>
#include <set>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/json/JsonSerializer.h"

namespace Engine::Text {
namespace {

// The JSON shape of one file. Load splits it into a public Language and a term map, so the terms
// and the default flag stay private to the service.
struct LanguageFile {
    std::string name;
    std::string code;
    bool rightToLeft = false;
    std::string font;
    bool isDefault = false;
    std::map<std::string, std::string> terms;
    static void DescribeJson(JsonRecord<LanguageFile>& r) {
        r.Member("name", &LanguageFile::name).Member("code", &LanguageFile::code).Member("rightToLeft", &LanguageFile::rightToLeft)
         .Member("font", &LanguageFile::font).Member("default", &LanguageFile::isDefault).Member("terms", &LanguageFile::terms);
    }
};

// "de" of "de_DE.UTF-8"; empty for "C" and "POSIX".
std::string SystemLanguageCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides alone: LC_ALL=C
        // ends the search even when LANG names a language.
        if (value == nullptr || *value == '\0') continue;
        std::string locale = value;
        // The region is cut off too: "pt_BR.UTF-8" gives "pt". Without a separator the whole value
        // is kept.
        locale = locale.substr(0, locale.find_first_of("_.@"));
        return locale == "C" || locale == "POSIX" ? std::string() : locale;
    }
    return {};
}

class LocalizationService {
public:
    explicit LocalizationService(World&) {
        Load();
        if (_languages.empty()) return;
        const std::string remembered = PlayerPrefs::GetString(Localization::kPreferenceKey);
        const std::string system = SystemLanguageCode();
        // The fallback is set first, and the two searches below replace it only on a match. A
        // remembered language whose file is gone therefore falls through to the system locale.
        _current = _default.value_or(0);
        for (std::size_t i = 0; i < _languages.size(); ++i) {
            if (_languages[i].name == remembered) {
                _current = i;
                return;
            }
        }
        for (std::size_t i = 0; i < _languages.size() && !system.empty(); ++i) {
            const std::string& code = _languages[i].code;
            // The hyphen keeps the match on a whole language code: "pt" accepts "pt" and "pt-BR",
            // but not a longer code that merely starts with the same letters. The first match in
            // file order wins, even if an exact one follows.
            if (code == system || code.rfind(system + "-", 0) == 0) {
                _current = i;
                return;
            }
        }
    }

    const std::vector<Language>& languages() const { return _languages; }
    // The list is filled only during construction, so the pointer stays valid as long as the
    // service. After a change it still points to the former language.
    const Language* current() const { return _current ? &_languages[*_current] : nullptr; }

    bool SetCurrent(std::string_view name) {
        for (std::size_t i = 0; i < _languages.size(); ++i) {
            if (_languages[i].name != name) continue;
            if (_current == i) return true;
            // The new index must be in place before the event, because listeners look up their
            // texts from inside the call.
            _current = i;
            PlayerPrefs::SetString(Localization::kPreferenceKey, _languages[i].name);
            PlayerPrefs::Save();
            localized.Invoke();
            return true;
        }
        Log::Warning("[Localization] Unknown language: " + std::string(name));
        return false;
    }

    std::optional<std::string> Find(std::string_view term) const {
        if (!_current) return std::nullopt;
        const auto& terms = _terms[*_current];
        // The map's transparent comparison lets a string_view be looked up without building a
        // string.
        const auto it = terms.find(term);
        return it != terms.end() ? std::optional(it->second) : std::nullopt;
    }

    void WarnMissing(std::string_view term) {
        // The insertion succeeds only the first time, which limits the warning to one per term,
        // whichever language is current.
        if (_warned.emplace(term).second) Log::Warning("[Localization] Missing term: " + std::string(term));
    }

    Delegate<> localized;

private:
    void Load() {
        const std::filesystem::path folder = Assets::ContentRoot() / "localization";
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        // With the error code a missing folder gives an empty range, and so no languages, where
        // the plain overload would throw.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        // Directory order is unspecified. Sorting makes the indices repeatable, and with them the
        // fallback language and which of two duplicates is kept.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string shown = "localization/" + file.filename().string();
            try {
                const auto text = FileSystem::ReadText(file);
                if (!text) throw JsonError("cannot read the file");
                LanguageFile language = JsonSerializer::Deserialize<LanguageFile>(*text);
                if (language.name.empty() || language.code.empty()) throw JsonError("\"name\" and \"code\" are required");
                // Names must be unique because SetCurrent and the preference identify a language
                // by name. Codes may repeat.
                const bool duplicate = std::any_of(_languages.begin(), _languages.end(),
                                                   [&](const Language& l) { return l.name == language.name; });
                if (duplicate) throw JsonError("the language \"" + language.name + "\" is defined twice");
                // The size before the insertion is the index this language is about to get. It is
                // read after the checks, so a refused file cannot become the default.
                if (language.isDefault && !_default) _default = _languages.size();
                // Both lists grow together, and only once the file has passed, which keeps
                // `_terms[i]` belonging to `_languages[i]`.
                _languages.push_back(Language{language.name, language.code, language.rightToLeft, language.font});
                _terms.emplace_back(language.terms.begin(), language.terms.end());
            } catch (const JsonError& error) {
                Log::Error("[Localization] " + shown + ": " + error.what());
            }
        }
    }

    std::vector<Language> _languages;
    std::optional<std::size_t> _default;  // the first language whose file says "default": true
    std::vector<std::map<std::string, std::string, std::less<>>> _terms;  // by language index
    std::optional<std::size_t> _current;
    std::set<std::string, std::less<>> _warned;
};

// Needs a current world. References obtained through it, such as the language list and the
// delegate, belong to that world's service.
LocalizationService& Service() { return World::Current().Service<LocalizationService>(); }

}  // namespace

const std::vector<Language>& Localization::languages() { return Service().languages(); }
const Language* Localization::currentLanguage() { return Service().current(); }

std::string Localization::currentLanguageName() {
    const Language* language = currentLanguage();
    return language != nullptr ? language->name : std::string();
}

std::string Localization::currentLanguageCode() {
    const Language* language = currentLanguage();
    return language != nullptr ? language->code : std::string();
}

bool Localization::isRightToLeft() {
    const Language* language = currentLanguage();
    return language != nullptr && language->rightToLeft;
}

std::string Localization::currentFont() {
    const Language* language = currentLanguage();
    return language != nullptr ? language->font : std::string();
}

bool Localization::SetCurrentLanguage(std::string_view name) { return Service().SetCurrent(name); }

std::string Localization::Translate(std::string_view term) {
    LocalizationService& service = Service();
    auto text = service.Find(term);
    if (!text) {
        service.WarnMissing(term);
        return {};
    }
    // Returning `*text` alone would copy the string, since only a whole local object is moved
    // implicitly.
    return std::move(*text);
}

std::optional<std::string> Localization::TryTranslate(std::string_view term) { return Service().Find(term); }

Delegate<>& Localization::localized() { return Service().localized; }

}  // namespace Engine::Text
