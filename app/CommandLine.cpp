/*
 * Turns the argument list into LaunchOptions by way of a single table, whose rows pair an option's
 * name and help with a function that checks the value and stores it. Parse looks up each
 * argument's row, hands it the value, and afterwards applies the rules that involve two options at
 * once. The first problem ends parsing with a message, and no options are returned. Usage is built
 * from the same rows, so parsing and help stay in step.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <functional>
#include <string_view>

namespace Curova::App {
namespace {

constexpr int kHeadlessFrames = 120;
// Limit for each side of --size. The help and the error message write the number out, so they must
// follow a change here.
constexpr int kMaxSize = 16384;

// A whole decimal number within [min, max]: digits only, no sign, space or trailing text.
std::optional<long long> ParseWholeNumber(std::string_view text, long long min, long long max) {
    long long value = 0;
    // from_chars accepts a leading minus, so the first character is checked here to refuse "-1"
    // and even "-0". The empty test has to come first, because front() needs a character.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Each test catches a different input: status reports a number too big for long long, an early
    // end reveals trailing text as in "5x", and the range refuses 4294967296, which fits a long
    // long but not an int.
    if (status != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

// A row of the table. For a switch, Parse consumes no further argument and passes apply an empty
// view.
struct Option {
    const char* name;
    const char* value;  // null for a switch
    const char* help;
    // Applies the option; false with `error` set when its value is refused.
    std::function<bool(std::string_view value, LaunchOptions& options, std::string& error)> apply;
};

const std::vector<Option>& Options() {
    // Built on the first call and kept until the program ends, so the pointers that Find returns
    // into it stay valid.
    static const std::vector<Option> options = {
        {"--help", nullptr, "print this text", [](std::string_view, LaunchOptions& o, std::string&) {
             o.help = true;
             return true;
         }},
        {"--headless", nullptr, "draw offscreen instead of in a window, as fast as possible",
         [](std::string_view, LaunchOptions& o, std::string&) {
             o.headless = true;
             return true;
         }},
        {"--frames", "N", "stop after N frames, 0 to 2147483647 (headless runs default to 120)",
         [](std::string_view value, LaunchOptions& o, std::string& error) {
             // INT_MAX as the upper bound means the cast to int below cannot change the number.
             const auto frames = ParseWholeNumber(value, 0, INT_MAX);
             if (!frames) error = "--frames takes a whole number from 0 to 2147483647, not \"" + std::string(value) + "\"";
             else o.frames = static_cast<int>(*frames);
             return frames.has_value();
         }},
        {"--content", "DIR", "the content folder (default: ./content, or $CUROVA_CONTENT)",
         [](std::string_view value, LaunchOptions& o, std::string&) {
             // An empty value is accepted here, and Main treats it as if the option had not been
             // given.
             o.content = value;
             return true;
         }},
        {"--scene", "NAME", "start in this scene instead of the first scene of build.json",
         [](std::string_view value, LaunchOptions& o, std::string&) {
             o.scene = value;
             return true;
         }},
        {"--size", "WxH", "the window or offscreen size in pixels, 1 to 16384 each (default 1280x720)",
         [](std::string_view value, LaunchOptions& o, std::string& error) {
             // Splits at the first x: "16384x1" gives 16384 and 1, while "5x5x5" gives "5" and
             // "5x5", and the second part is refused for its trailing text. With no x at all, both
             // sides stay unset.
             const auto x = value.find('x');
             const auto width = x != std::string_view::npos ? ParseWholeNumber(value.substr(0, x), 1, kMaxSize) : std::nullopt;
             const auto height = x != std::string_view::npos ? ParseWholeNumber(value.substr(x + 1), 1, kMaxSize) : std::nullopt;
             if (!width || !height) {
                 error = "--size takes WxH, each from 1 to 16384, not \"" + std::string(value) + "\"";
                 return false;
             }
             // Stored only once both sides are valid, so a bad height never leaves a new width
             // behind.
             o.width = static_cast<int>(*width);
             o.height = static_cast<int>(*height);
             return true;
         }},
        {"--screenshot", "FILE", "write the last frame (the first of a window run) as a PNG",
         [](std::string_view value, LaunchOptions& o, std::string&) {
             o.screenshot = value;
             return true;
         }},
        {"--play", "NAME",
         "play content/playthroughs/NAME.json: exit 0 when it passes, 1 when not; headless as fast as\n"
         "                     possible, in a window at real speed; each run gets a fresh temporary data\n"
         "                     folder unless --data-folder is given",
         [](std::string_view value, LaunchOptions& o, std::string&) {
             o.play = value;
             return true;
         }},
        {"--screenshots", "DIR", "with --play: write a screenshot after every step into DIR",
         [](std::string_view value, LaunchOptions& o, std::string&) {
             o.screenshots = value;
             return true;
         }},
        {"--backend-config", "FILE",
         "talk to the local backend of FILE (the backend-config.json that curova-backend writes)\n"
         "                     instead of the content's; default $CUROVA_BACKEND_CONFIG. A headless run\n"
         "                     then paces its frames in real time",
         [](std::string_view value, LaunchOptions& o, std::string&) {
             o.backendConfig = value;
             return true;
         }},
        {"--webview", "embedded|desktop",
         "the placement page in a web view (embedded) or its desktop stand-in; default: embedded\n"
         "                     where web views can be shown, else desktop",
         [](std::string_view value, LaunchOptions& o, std::string& error) {
             // Main maps every word other than "embedded" to the desktop set, so a misspelt one
             // has to be stopped here.
             if (value != "embedded" && value != "desktop") {
                 error = "--webview takes embedded or desktop, not \"" + std::string(value) + "\"";
                 return false;
             }
             o.webView = value;
             return true;
         }},
    };
    return options;
}

const Option* Find(std::string_view name) {
    for (const Option& option : Options()) {
        // "-h" is matched here and has no row of its own, so the usage text does not list it.
        if (name == option.name || (name == "-h" && std::string_view(option.name) == "--help")) return &option;
    }
    return nullptr;
}

}  // namespace

// Works from left to right, so a repeated option keeps its last value: "--frames 5 --frames 7"
// leaves 7. --help does not cut the reading short; an unknown option after it is still an error.
std::optional<LaunchOptions> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = Find(args[i]);
        if (option == nullptr) {
            error = "unknown option \"" + args[i] + "\"";
            return std::nullopt;
        }
        std::string_view value;
        if (option->value != nullptr) {
            if (i + 1 == args.size()) {
                error = std::string(option->name) + " needs a value (" + option->value + ")";
                return std::nullopt;
            }
            // The next argument is taken as the value whatever it looks like, and stepping i keeps
            // it from being read as an option too.
            value = args[++i];
        }
        if (!option->apply(value, options, error)) return std::nullopt;
    }
    // Done after the loop so that --headless and --frames may come in either order. An explicit 0
    // counts as given and is kept.
    if (options.headless && !options.frames) options.frames = kHeadlessFrames;
    if (!options.screenshots.empty() && options.play.empty()) {
        error = "--screenshots needs --play";
        return std::nullopt;
    }
    // True only when a count was given and is 0; an unset count passes. Main keeps the last frame
    // back for the screenshot, so with 0 it would be asked to step -1 frames.
    if (!options.screenshot.empty() && options.frames == 0) {
        error = "--screenshot needs at least one frame";
        return std::nullopt;
    }
    return options;
}

std::string CommandLine::Usage() {
    std::string text = "usage: curova";
    for (const Option& option : Options()) {
        text += std::string(" [") + option.name + (option.value != nullptr ? std::string(" ") + option.value : "") + "]";
    }
    text += "\n";
    for (const Option& option : Options()) {
        std::string left = std::string("  ") + option.name + (option.value != nullptr ? std::string(" ") + option.value : "");
        // Help starts at column 21, or one space after a longer option. "  --headless" is 12
        // characters and gets 9 spaces; "  --webview embedded|desktop" is 28 and gets one.
        // Continuation lines inside the help texts are indented by hand to the same column.
        left.resize(std::max<std::size_t>(left.size() + 1, 21), ' ');
        text += left + option.help + "\n";
    }
    // These two options are taken out of the arguments before Parse sees them, so they have no row
    // and are described by hand.
    text +=
        "  --data-folder DIR, --cache-folder DIR\n"
        "                     where preferences and saves, and caches go (default: the XDG folders)\n"
        "Without a display a window run runs headless for 120 frames.\n"
        "Exit status: 0 when the run ended normally, 1 when it failed (damaged content, a screenshot\n"
        "that could not be written), 2 for a command line that cannot be used.\n";
    return text;
}

}  // namespace Curova::App
