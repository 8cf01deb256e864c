#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace Backend {

struct AbTestSeed {
    int id = 0;
    std::string name;
    bool enabled = true;
    std::vector<std::string> variants;  // at least one
};

struct CustomDataSeed {
    std::string storeKey;
    std::string key;
    nlohmann::ordered_json json;
};

// What the backend serves without being told: the app's store entry, the analytics events it
// accepts, its A/B tests and the custom data made at first start ("seed.json" beside this file).
struct Seed {
    nlohmann::ordered_json store;  // name, description, package names, withProfiles
    std::vector<std::string> events;
    std::vector<AbTestSeed> abTests;
    std::vector<CustomDataSeed> customData;

    // Throws std::runtime_error naming the file and what is wrong.
    static Seed Load(const std::filesystem::path& file);
    const AbTestSeed* FindAbTest(int id) const;
};

}  // namespace Backend
