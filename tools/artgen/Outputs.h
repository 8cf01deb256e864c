#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Artgen {

// One generated file: its path under content/ ('/'-separated) and the function making its bytes.
// Making a file twice gives the same bytes.
struct Output {
    std::string path;
    std::function<std::vector<std::uint8_t>()> make;
};

// Every picture and sound of the game, in a fixed order.
const std::vector<Output>& AllOutputs();

// Writes every output under `root` (creating folders, replacing files atomically) and names each
// file on `log`. Returns false after the first file that cannot be written.
bool WriteOutputs(const std::filesystem::path& root, std::ostream& log);

}  // namespace Artgen
