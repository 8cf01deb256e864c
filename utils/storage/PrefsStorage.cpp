/*
 * Supplies what the store's Save and Load templates share: composing the full key, testing an
 * entry for text, flushing the preferences and printing a failure.
 */
#include "utils/storage/PrefsStorage.h"

#include <cstdio>
#include <stdexcept>
#include <typeinfo>

#include "utils/extensions/SystemTypeExtension.h"

namespace Utils::Storage {

bool PrefsStorage::IsExists(std::string_view key) const {
    const std::string text = Engine::PlayerPrefs::GetString(CreateKeyWithPrefix(key));
    return text.find_first_not_of(" \t\n\v\f\r") != std::string::npos;
}

const std::string& PrefsStorage::CreateKeyWithPrefix(std::string_view key) const {
    _builder.clear();
    _builder.append(_prefsPrefix).append(".").append(key);
    return _builder;
}

void PrefsStorage::SavePreferences() {
    // Turns the false result into an exception, so that Save reports it the same way as a value
    // that cannot be serialised.
    if (!Engine::PlayerPrefs::Save())
        throw std::runtime_error("[PrefsStorage] The preferences could not be written");
}

void PrefsStorage::ReportSaveFailure(const std::exception_ptr& error) {
    std::string text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // typeid on a reference names the class of the thrown object, not std::exception.
        text = Extensions::SystemTypeExtension::GetFullName(typeid(e)) + ": " + e.what();
    } catch (...) {
        text = "unknown exception";
    }
    std::printf("Storage exception: %s\n", text.c_str());
    // Flushed so that the line is out before Save throws the error on.
    std::fflush(stdout);
}

}  // namespace Utils::Storage
