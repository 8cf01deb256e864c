#pragma once

#include <filesystem>
#include <string>

namespace Backend {

// What a person may change, in "backend-settings.json" of the data folder (written with these
// defaults at first start; members missing from the file keep their defaults).
struct BackendSettings {
    std::string apiVersion = "v1";
    // The store key the game is configured with; sign-up, sign-in and log-in refuse another.
    std::string storeKey = "curova-kids-clinic";
    // The e-mail domain of accounts made by silent sign-up.
    std::string guestEmailDomain = "guest.curova.invalid";
    int passwordIterations = 210'000;
    // Listening ports on 127.0.0.1; 0 takes a free port at each start.
    int apiPort = 0;
    int ingestPort = 0;
    int probePort = 0;
    int controlPort = 0;
    int pagePort = 0;

    // Reads `file`, writing the defaults first when it does not exist. Throws
    // std::runtime_error naming the file and member when it is not valid.
    static BackendSettings LoadOrCreate(const std::filesystem::path& file);
};

}  // namespace Backend
