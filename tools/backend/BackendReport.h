#pragma once

#include <ostream>

namespace Backend {

class Database;
struct Seed;

// What `curova-backend show` prints: accounts, devices, custom data, event counts by name and
// the A/B variants given, as plain text. It holds no token, cookie, password hash or key.
void WriteBackendReport(Database& database, const Seed& seed, std::ostream& out);

}  // namespace Backend
