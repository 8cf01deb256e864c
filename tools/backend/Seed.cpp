/*
 * Reads the seed file into typed lists and refuses it as a whole when a required part is missing
 * or has the wrong type. Load throws instead of returning a partly filled Seed, so FindAbTest can
 * rely on unique ids in a loaded one.
 */
#include "tools/backend/Seed.h"

#include <set>
#include <stdexcept>

#include "engine/core/FileSystem.h"

namespace Backend {

Seed Seed::Load(const std::filesystem::path& file) {
    const auto fail = [&](const std::string& what) -> std::runtime_error {
        return std::runtime_error("[Backend] " + file.string() + ": " + what);
    };
    const auto text = Engine::FileSystem::ReadText(file);
    if (!text) throw fail("cannot be read");
    // With exceptions off, bad syntax yields a discarded value, which fails the object check
    // below.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!document.is_object()) throw fail("not a JSON object");
    Seed seed;
    // Missing members and wrong types throw JSON exceptions, which the catch rewraps with the file
    // name; errors made by `fail` are not JSON exceptions and pass it unchanged.
    try {
        seed.store = document.at("store");
        if (!seed.store.is_object()) throw fail("\"store\" is not an object");
        seed.events = document.at("events").get<std::vector<std::string>>();
        std::set<int> ids;
        for (const auto& test : document.at("abTests")) {
            AbTestSeed entry{test.at("id").get<int>(), test.at("name").get<std::string>(), test.value("enabled", true),
                             test.at("variants").get<std::vector<std::string>>()};
            if (entry.variants.empty()) throw fail("A/B test " + std::to_string(entry.id) + " has no variants");
            if (!ids.insert(entry.id).second) throw fail("A/B test id " + std::to_string(entry.id) + " is listed twice");
            seed.abTests.push_back(std::move(entry));
        }
        for (const auto& data : document.at("customData"))
            seed.customData.push_back({data.at("storeKey").get<std::string>(), data.at("key").get<std::string>(), data.at("json")});
    } catch (const nlohmann::json::exception& error) {
        throw fail(error.what());
    }
    return seed;
}

// The pointer refers into abTests: it is valid while this Seed lives and the list is not changed.
const AbTestSeed* Seed::FindAbTest(int id) const {
    for (const AbTestSeed& test : abTests) {
        if (test.id == id) return &test;
    }
    return nullptr;
}

}  // namespace Backend
