#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Backend {

struct AccountRow {
    int id = 0;
    std::string email;
    std::string createdAt, updatedAt, lastLoginAt;  // ISO 8601 texts, as every time below
    std::optional<std::string> deletedAt;
};

struct EmailAuthRow {
    int accountId = 0;
    std::string email;
    std::string passwordHash;  // PasswordHash form
    std::string createdAt;
};

struct DeviceRow {
    int accountId = 0;
    std::string deviceId, deviceName;
    int deviceOs = 0;
};

struct CustomDataRow {
    int id = 0;
    std::string storeKey, key;
    std::string json;  // the stored JSON value as text
    std::string createdAt, updatedAt;
};

struct AssignmentRow {
    int testId = 0;
    int accountId = 0;
    int variant = 0;
};

// The backend's state in one SQLite file, in WAL mode with synchronous FULL: a change is on disk
// before the call that made it returns, so an answered request survives a kill. Every call is
// one statement or one transaction; calls from several threads are serialised. Throws
// std::runtime_error naming the operation when SQLite fails.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    int CreateAccount(const std::string& email, const std::string& now);
    std::optional<AccountRow> FindAccount(int id);
    std::optional<EmailAuthRow> FindEmailAuth(const std::string& email);
    std::vector<EmailAuthRow> EmailAuths(int accountId);
    // Adds or replaces the account's credentials for `email`; the account's e-mail becomes it.
    // False (nothing changed) when the e-mail or its credentials belong to another account; the
    // check and the change are one transaction.
    bool SetEmailAuth(int accountId, const std::string& email, const std::string& passwordHash, const std::string& now);
    void RecordLogin(int accountId, const std::string& now);
    // Marks the account deleted and ends its sessions, in one transaction.
    void MarkDeleted(int accountId, const std::string& now);
    std::vector<AccountRow> Accounts();

    // Sessions are kept by a digest of their cookie value, never the value itself.
    void AddSession(const std::string& digest, int accountId, const std::string& now);
    std::optional<int> SessionAccount(const std::string& digest);
    void EndSession(const std::string& digest);

    std::vector<DeviceRow> Devices(int accountId);  // in the order they were added
    std::vector<DeviceRow> AllDevices();
    // False when the account already lists a device with this id (it is kept as it was).
    bool AddDevice(const DeviceRow& device, const std::string& now);
    void RemoveDevice(int accountId, const std::string& deviceId);

    std::optional<CustomDataRow> FindCustomData(const std::string& storeKey, const std::string& key);
    // Adds the record when the store has none under `key`; an existing one is left alone.
    void SeedCustomData(const std::string& storeKey, const std::string& key, const std::string& json, const std::string& now);
    std::vector<CustomDataRow> AllCustomData();

    // Stores each (event name, record JSON) of one batch in one transaction.
    void AddEvents(const std::vector<std::pair<std::string, std::string>>& events, const std::string& receivedAt);
    std::vector<std::pair<std::string, int>> EventCounts();  // by name, alphabetical
    std::vector<std::string> EventRecords();                 // in arrival order

    // Remembers the variant given to an account (the first one given stays).
    void RecordAssignment(const AssignmentRow& assignment, const std::string& now);
    std::vector<AssignmentRow> Assignments();

    class Statement;

private:
    void Execute(const char* sql);
    template <class F>
    auto Locked(F&& f) {
        std::lock_guard lock(_mutex);
        return f();
    }

    std::mutex _mutex;
    sqlite3* _db = nullptr;
};

}  // namespace Backend
