// curova-backend: the local backend beside the game. See tools/backend/README.md.

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "tools/backend/BackendReport.h"
#include "tools/backend/Database.h"
#include "tools/backend/LocalBackend.h"
#include "tools/backend/Seed.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  curova-backend --data DIR [--seed FILE]     run; prints the game's config file path\n"
    "  curova-backend show --data DIR [--seed FILE]\n"
    "  curova-backend ctl --data DIR fault LISTENER PATH KIND [VALUE] [--count N]\n"
    "  curova-backend ctl --data DIR clear\n"
    "LISTENER: api, ingest, probe. KIND: delay (VALUE ms), status (VALUE), drop-after-headers,\n"
    "drop-mid-body, not-json, cut-short, two-lines, other-shape, error-envelope (VALUE code).\n";

struct Arguments {
    std::string command;  // "run", "show", "ctl"
    std::filesystem::path data;
    std::filesystem::path seed = CUROVA_BACKEND_SEED;
    std::optional<int> count;
    std::vector<std::string> rest;
};

// Returns nullopt for a command line that cannot be used, and main then prints the usage. "ctl
// --data d fault api /x delay 500 --count 2" gives the command "ctl", count 2 and rest {"fault",
// "api", "/x", "delay", "500"}.
std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments{"run", {}, CUROVA_BACKEND_SEED, std::nullopt, {}};
    int i = 1;
    // Only the first argument can name a command; otherwise the default "run" stays.
    if (i < argc && (std::string(argv[i]) == "show" || std::string(argv[i]) == "ctl")) arguments.command = argv[i++];
    for (; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option in last place has no value, so it matches none of the branches that need one
        // and is refused by the "--" check.
        const bool hasValue = i + 1 < argc;
        if (argument == "--data" && hasValue) arguments.data = argv[++i];
        else if (argument == "--seed" && hasValue) arguments.seed = argv[++i];
        else if (argument == "--count" && hasValue) {
            try {
                arguments.count = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        } else if (argument.starts_with("--")) return std::nullopt;
        else arguments.rest.push_back(argument);
    }
    // The words after ctl are checked in Control; run and show take none.
    if (arguments.data.empty() || (arguments.command != "ctl" && !arguments.rest.empty())) return std::nullopt;
    return arguments;
}

int Run(const Arguments& arguments) {
    // The listeners' threads inherit the mask: only the main thread takes the stop signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // sigwait needs these signals blocked beforehand; otherwise their default action would end the
    // process without running destructors.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the peer has closed would otherwise end the process.
    signal(SIGPIPE, SIG_IGN);

    Backend::LocalBackend backend(arguments.data, arguments.seed);
    // Printed once the backend is constructed, and flushed by endl so that a program reading
    // through a pipe gets the path at once.
    std::cout << backend.folder().GameConfigFile().string() << std::endl;
    int signal = 0;
    // Sleeps until SIGINT or SIGTERM arrives; the return then destroys `backend` by normal scope
    // exit.
    sigwait(&stopSignals, &signal);
    return 0;
}

// Works on the database file directly, not through a running backend.
int Show(const Arguments& arguments) {
    const std::filesystem::path file = arguments.data / "backend.db";
    if (!std::filesystem::exists(file)) {
        std::cerr << "curova-backend: no backend data in " << arguments.data.string() << "\n";
        return 1;
    }
    Backend::Database database(file);
    Backend::WriteBackendReport(database, Backend::Seed::Load(arguments.seed), std::cout);
    return 0;
}

// Finds the running backend through two files in the data folder, its URL and its secret, and
// sends it one HTTP request.
int Control(const Arguments& arguments) {
    const auto control = Engine::FileSystem::ReadText(arguments.data / "control.json");
    const auto secret = Engine::FileSystem::ReadText(arguments.data / "control-secret");
    if (!control || !secret) {
        std::cerr << "curova-backend: no running backend's control file in " << arguments.data.string() << "\n";
        return 1;
    }
    const nlohmann::json url = nlohmann::json::parse(*control, nullptr, false);
    // A failed parse gives a discarded value, which the object check catches. The checks must run
    // in this order, because reading url["url"] from a const value needs the member to exist.
    if (!url.is_object() || !url.contains("url") || !url["url"].is_string()) {
        std::cerr << "curova-backend: the control file is damaged\n";
        return 1;
    }
    httplib::Client client(url["url"].get<std::string>());
    const httplib::Headers headers = {{"Authorization", "Bearer " + *secret}};
    const std::vector<std::string>& rest = arguments.rest;
    std::optional<httplib::Result> sent;
    if (rest.size() == 1 && rest[0] == "clear") {
        sent.emplace(client.Delete("/faults", headers));
    } else if ((rest.size() == 4 || rest.size() == 5) && rest[0] == "fault") {
        // Listener, path and kind go out as typed; this side checks only the number of words and
        // converts VALUE to an int.
        nlohmann::json fault = {{"listener", rest[1]}, {"path", rest[2]}, {"kind", rest[3]}};
        try {
            if (rest.size() == 5) fault["value"] = std::stoi(rest[4]);
        } catch (const std::exception&) {
            std::cerr << kUsage;
            return 2;
        }
        // Without --count the member is left out, not sent with a default.
        if (arguments.count) fault["count"] = *arguments.count;
        sent.emplace(client.Post("/faults", headers, fault.dump(), "application/json"));
    } else {
        std::cerr << kUsage;
        return 2;
    }
    // The branches that send nothing have returned by now, so `sent` holds a result.
    const httplib::Result& result = *sent;
    // False means that no HTTP response came; an error status still counts as a result and is
    // handled below.
    if (!result) {
        std::cerr << "curova-backend: the backend does not answer (" << httplib::to_string(result.error()) << ")\n";
        return 1;
    }
    std::cout << result->body;
    // The body is printed whatever the status, but only exactly 200 gives exit code 0.
    return result->status == 200 ? 0 : 1;
}

}  // namespace

// Exit codes are 0 for success, 1 for a failure while running a command and 2 for a wrong command
// line.
int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        if (arguments->command == "show") return Show(*arguments);
        if (arguments->command == "ctl") return Control(*arguments);
        // Parse lets through only three commands, so what is left here is "run".
        return Run(*arguments);
    } catch (const std::exception& error) {
        std::cerr << "curova-backend: " << error.what() << "\n";
        return 1;
    }
}
