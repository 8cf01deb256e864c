#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tools/backend/DataFolder.h"
#include "tools/backend/FaultPlan.h"

namespace Backend {

class Database;

// The local backend, listening on 127.0.0.1 only:
// - the API over HTTPS under "/{apiVersion}/" (ApiService), for clients presenting a certificate
//   of the data folder's authority;
// - the analytics ingest over HTTPS at "/track" (IngestService), no client certificate needed;
// - the connectivity probe over plain HTTP: GET on any path answers 200;
// - the control endpoint over plain HTTP for `curova-backend ctl`: POST /faults and DELETE
//   /faults, each with "Authorization: Bearer <the folder's control secret>";
// - the local placement page, its sign-in test form and auth check over plain HTTP (PageService).
// Each request is logged as "[Backend] METHOD PATH STATUS", never with a body or a header.
// The constructor returns once every listener accepts; the destructor stops them (a delayed
// answer is cut short) and waits for their threads.
class LocalBackend {
public:
    // The placement page of this source tree ("tools/placement-page").
    static std::filesystem::path DefaultPageFolder();

    // Throws std::runtime_error when the folder, the seed, the page or a port cannot be used.
    LocalBackend(const std::filesystem::path& dataFolder, const std::filesystem::path& seedFile,
                 const std::filesystem::path& pageFolder = DefaultPageFolder());
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    const DataFolder& folder() const;
    const ListenerPorts& ports() const;
    FaultPlan& faults();
    Database& database();

    std::string ApiUrl() const;     // "https://127.0.0.1:PORT", without the version
    std::string IngestUrl() const;  // "https://127.0.0.1:PORT/track"
    std::string ProbeUrl() const;   // "http://127.0.0.1:PORT/"
    std::string ControlUrl() const;
    std::string PageUrl() const;     // "http://127.0.0.1:PORT/": the placement page
    std::string NotepadUrl() const;  // "http://127.0.0.1:PORT/auth/": the auth check, a request id appended

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace Backend
