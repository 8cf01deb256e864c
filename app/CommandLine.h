#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Curova::App {

// Exit statuses of the curova command.
enum ExitCode : int {
    kExitSuccess = 0,
    kExitFailure = 1,  // could not start, damaged content, a screenshot that could not be written
    kExitUsage = 2,    // an unknown option or a value out of range
};

// What the command line asks of a run.
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;  // nullopt: until asked to quit
    std::filesystem::path content;
    std::string scene;
    std::filesystem::path screenshot;
    std::string play;                 // a playthrough to play instead of a free run
    std::filesystem::path screenshots;  // with `play`: a screenshot after every step goes here
    std::filesystem::path backendConfig;  // a local backend's config for this run; empty: none given
    std::string webView;                  // "embedded" or "desktop"; empty: the scope chooses
    int width = 1280;
    int height = 720;
};

// The options of the curova command, one table row each (name, value, help, how it is read), so
// a new option is one row and appears in the usage text.
class CommandLine {
public:
    // Reads `args` (without the program name, and without the data-folder options that
    // Application takes first). Nullopt with `error` naming the first bad argument otherwise:
    // an unknown option, a missing value, or a number that is not whole or out of range.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace Curova::App
