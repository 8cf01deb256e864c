#include "tools/backend/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Backend {

// One prepared statement; binds by position from 1, reads columns from 0.
class Database::Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail(sql);
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, int value) {
        Check(sqlite3_bind_int(_statement, index, value));
        return *this;
    }
    // True while a row is available.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Fail(sqlite3_sql(_statement));
        return false;
    }
    void Run() { Step(); }
    // Ready to run again with new bindings.
    void Reset() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(_statement, column));
    }
    bool IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
    int Int(int column) const { return sqlite3_column_int(_statement, column); }

private:
    void Check(int result) {
        if (result != SQLITE_OK) Fail(sqlite3_sql(_statement));
    }
    [[noreturn]] void Fail(const char* sql) {
        throw std::runtime_error(std::string("[Backend] database: ") + sqlite3_errmsg(_db) + " in " + sql);
    }

    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

namespace {

constexpr const char* kSchema = R"(
BEGIN;
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL, created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL, last_login_at TEXT NOT NULL DEFAULT '', deleted_at TEXT);
CREATE TABLE IF NOT EXISTS email_auths (
  email TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts(id),
  password_hash TEXT NOT NULL, created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
  digest TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts(id), created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS devices (
  seq INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL REFERENCES accounts(id),
  device_id TEXT NOT NULL, device_name TEXT NOT NULL, device_os INTEGER NOT NULL, added_at TEXT NOT NULL,
  UNIQUE (account_id, device_id));
CREATE TABLE IF NOT EXISTS custom_data (
  id INTEGER PRIMARY KEY AUTOINCREMENT, store_key TEXT NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL, UNIQUE (store_key, key));
CREATE TABLE IF NOT EXISTS events (
  id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL, name TEXT NOT NULL, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ab_assignments (
  test_id INTEGER NOT NULL, account_id INTEGER NOT NULL, variant INTEGER NOT NULL, assigned_at TEXT NOT NULL,
  PRIMARY KEY (test_id, account_id));
COMMIT;
)";

AccountRow ReadAccount(const Database::Statement& row) {
    return AccountRow{row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4),
                      row.IsNull(5) ? std::nullopt : std::optional(row.Text(5))};
}
constexpr const char* kAccountColumns = "id, email, created_at, updated_at, last_login_at, deleted_at";

}  // namespace

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("[Backend] cannot open the database " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(_db, 5000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    Execute("PRAGMA foreign_keys=ON");
    Execute(kSchema);
}

Database::~Database() { sqlite3_close(_db); }

void Database::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("[Backend] database: " + message);
    }
}

int Database::CreateAccount(const std::string& email, const std::string& now) {
    return Locked([&] {
        Statement(_db, "INSERT INTO accounts (email, created_at, updated_at) VALUES (?, ?, ?)")
            .Bind(1, email).Bind(2, now).Bind(3, now).Run();
        return static_cast<int>(sqlite3_last_insert_rowid(_db));
    });
}

std::optional<AccountRow> Database::FindAccount(int id) {
    return Locked([&]() -> std::optional<AccountRow> {
        Statement row(_db, (std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE id = ?").c_str());
        row.Bind(1, id);
        if (!row.Step()) return std::nullopt;
        return ReadAccount(row);
    });
}

std::optional<EmailAuthRow> Database::FindEmailAuth(const std::string& email) {
    return Locked([&]() -> std::optional<EmailAuthRow> {
        Statement row(_db, "SELECT account_id, email, password_hash, created_at FROM email_auths WHERE email = ?");
        row.Bind(1, email);
        if (!row.Step()) return std::nullopt;
        return EmailAuthRow{row.Int(0), row.Text(1), row.Text(2), row.Text(3)};
    });
}

std::vector<EmailAuthRow> Database::EmailAuths(int accountId) {
    return Locked([&] {
        Statement row(_db, "SELECT account_id, email, password_hash, created_at FROM email_auths WHERE account_id = ? ORDER BY created_at, email");
        row.Bind(1, accountId);
        std::vector<EmailAuthRow> rows;
        while (row.Step()) rows.push_back({row.Int(0), row.Text(1), row.Text(2), row.Text(3)});
        return rows;
    });
}

bool Database::SetEmailAuth(int accountId, const std::string& email, const std::string& passwordHash, const std::string& now) {
    return Locked([&] {
        Execute("BEGIN IMMEDIATE");
        try {
            Statement owner(_db, "SELECT id FROM accounts WHERE email = ?1 AND id != ?2 "
                                 "UNION SELECT account_id FROM email_auths WHERE email = ?1 AND account_id != ?2");
            owner.Bind(1, email).Bind(2, accountId);
            if (owner.Step()) {
                Execute("ROLLBACK");
                return false;
            }
            Statement(_db, "INSERT INTO email_auths (email, account_id, password_hash, created_at) VALUES (?, ?, ?, ?) "
                           "ON CONFLICT (email) DO UPDATE SET password_hash = excluded.password_hash")
                .Bind(1, email).Bind(2, accountId).Bind(3, passwordHash).Bind(4, now).Run();
            Statement(_db, "UPDATE accounts SET email = ?, updated_at = ? WHERE id = ?")
                .Bind(1, email).Bind(2, now).Bind(3, accountId).Run();
            Execute("COMMIT");
            return true;
        } catch (...) {
            Execute("ROLLBACK");
            throw;
        }
    });
}

void Database::RecordLogin(int accountId, const std::string& now) {
    Locked([&] {
        Statement(_db, "UPDATE accounts SET last_login_at = ? WHERE id = ?").Bind(1, now).Bind(2, accountId).Run();
    });
}

void Database::MarkDeleted(int accountId, const std::string& now) {
    Locked([&] {
        Execute("BEGIN IMMEDIATE");
        try {
            Statement(_db, "UPDATE accounts SET deleted_at = ?, updated_at = ? WHERE id = ?")
                .Bind(1, now).Bind(2, now).Bind(3, accountId).Run();
            Statement(_db, "DELETE FROM sessions WHERE account_id = ?").Bind(1, accountId).Run();
            Execute("COMMIT");
        } catch (...) {
            Execute("ROLLBACK");
            throw;
        }
    });
}

std::vector<AccountRow> Database::Accounts() {
    return Locked([&] {
        Statement row(_db, (std::string("SELECT ") + kAccountColumns + " FROM accounts ORDER BY id").c_str());
        std::vector<AccountRow> rows;
        while (row.Step()) rows.push_back(ReadAccount(row));
        return rows;
    });
}

void Database::AddSession(const std::string& digest, int accountId, const std::string& now) {
    Locked([&] {
        Statement(_db, "INSERT INTO sessions (digest, account_id, created_at) VALUES (?, ?, ?)")
            .Bind(1, digest).Bind(2, accountId).Bind(3, now).Run();
    });
}

std::optional<int> Database::SessionAccount(const std::string& digest) {
    return Locked([&]() -> std::optional<int> {
        Statement row(_db, "SELECT account_id FROM sessions WHERE digest = ?");
        row.Bind(1, digest);
        if (!row.Step()) return std::nullopt;
        return row.Int(0);
    });
}

void Database::EndSession(const std::string& digest) {
    Locked([&] { Statement(_db, "DELETE FROM sessions WHERE digest = ?").Bind(1, digest).Run(); });
}

std::vector<DeviceRow> Database::Devices(int accountId) {
    return Locked([&] {
        Statement row(_db, "SELECT account_id, device_id, device_name, device_os FROM devices WHERE account_id = ? ORDER BY seq");
        row.Bind(1, accountId);
        std::vector<DeviceRow> rows;
        while (row.Step()) rows.push_back({row.Int(0), row.Text(1), row.Text(2), row.Int(3)});
        return rows;
    });
}

std::vector<DeviceRow> Database::AllDevices() {
    return Locked([&] {
        Statement row(_db, "SELECT account_id, device_id, device_name, device_os FROM devices ORDER BY account_id, seq");
        std::vector<DeviceRow> rows;
        while (row.Step()) rows.push_back({row.Int(0), row.Text(1), row.Text(2), row.Int(3)});
        return rows;
    });
}

bool Database::AddDevice(const DeviceRow& device, const std::string& now) {
    return Locked([&] {
        Statement(_db, "INSERT INTO devices (account_id, device_id, device_name, device_os, added_at) VALUES (?, ?, ?, ?, ?) "
                       "ON CONFLICT (account_id, device_id) DO NOTHING")
            .Bind(1, device.accountId).Bind(2, device.deviceId).Bind(3, device.deviceName).Bind(4, device.deviceOs)
            .Bind(5, now).Run();
        return sqlite3_changes(_db) > 0;
    });
}

void Database::RemoveDevice(int accountId, const std::string& deviceId) {
    Locked([&] {
        Statement(_db, "DELETE FROM devices WHERE account_id = ? AND device_id = ?").Bind(1, accountId).Bind(2, deviceId).Run();
    });
}

std::optional<CustomDataRow> Database::FindCustomData(const std::string& storeKey, const std::string& key) {
    return Locked([&]() -> std::optional<CustomDataRow> {
        Statement row(_db, "SELECT id, store_key, key, json, created_at, updated_at FROM custom_data WHERE store_key = ? AND key = ?");
        row.Bind(1, storeKey).Bind(2, key);
        if (!row.Step()) return std::nullopt;
        return CustomDataRow{row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5)};
    });
}

void Database::SeedCustomData(const std::string& storeKey, const std::string& key, const std::string& json, const std::string& now) {
    Locked([&] {
        Statement(_db, "INSERT INTO custom_data (store_key, key, json, created_at, updated_at) VALUES (?, ?, ?, ?, ?) "
                       "ON CONFLICT (store_key, key) DO NOTHING")
            .Bind(1, storeKey).Bind(2, key).Bind(3, json).Bind(4, now).Bind(5, now).Run();
    });
}

std::vector<CustomDataRow> Database::AllCustomData() {
    return Locked([&] {
        Statement row(_db, "SELECT id, store_key, key, json, created_at, updated_at FROM custom_data ORDER BY id");
        std::vector<CustomDataRow> rows;
        while (row.Step()) rows.push_back({row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5)});
        return rows;
    });
}

void Database::AddEvents(const std::vector<std::pair<std::string, std::string>>& events, const std::string& receivedAt) {
    Locked([&] {
        Execute("BEGIN IMMEDIATE");
        try {
            Statement insert(_db, "INSERT INTO events (received_at, name, record) VALUES (?, ?, ?)");
            for (const auto& [name, record] : events) {
                insert.Bind(1, receivedAt).Bind(2, name).Bind(3, record).Run();
                insert.Reset();
            }
            Execute("COMMIT");
        } catch (...) {
            Execute("ROLLBACK");
            throw;
        }
    });
}

std::vector<std::pair<std::string, int>> Database::EventCounts() {
    return Locked([&] {
        Statement row(_db, "SELECT name, COUNT(*) FROM events GROUP BY name ORDER BY name");
        std::vector<std::pair<std::string, int>> rows;
        while (row.Step()) rows.emplace_back(row.Text(0), row.Int(1));
        return rows;
    });
}

std::vector<std::string> Database::EventRecords() {
    return Locked([&] {
        Statement row(_db, "SELECT record FROM events ORDER BY id");
        std::vector<std::string> rows;
        while (row.Step()) rows.push_back(row.Text(0));
        return rows;
    });
}

void Database::RecordAssignment(const AssignmentRow& assignment, const std::string& now) {
    Locked([&] {
        Statement(_db, "INSERT INTO ab_assignments (test_id, account_id, variant, assigned_at) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT (test_id, account_id) DO NOTHING")
            .Bind(1, assignment.testId).Bind(2, assignment.accountId).Bind(3, assignment.variant).Bind(4, now).Run();
    });
}

std::vector<AssignmentRow> Database::Assignments() {
    return Locked([&] {
        Statement row(_db, "SELECT test_id, account_id, variant FROM ab_assignments ORDER BY test_id, account_id");
        std::vector<AssignmentRow> rows;
        while (row.Step()) rows.push_back({row.Int(0), row.Int(1), row.Int(2)});
        return rows;
    });
}

}  // namespace Backend
