#pragma once

#include <string>

#include "tools/backend/Database.h"

namespace Backend {

struct IngestAnswer {
    int status = 200;
    std::string body;  // text
};

// The analytics ingest: a POST of a JSON array of records {"event": text, "properties": object
// with a text "token" and a text "distinct_id"}, typed "application/json" (UTF-8). Every record
// of a valid batch is stored as received with the arrival time, in one transaction, and the
// answer is 200 "1". A body of another type gets 415, any other body 400, and nothing is stored.
class IngestService {
public:
    explicit IngestService(Database& database) : _database(database) {}

    IngestAnswer Handle(const std::string& contentType, const std::string& body, const std::string& receivedAt);

private:
    Database& _database;
};

}  // namespace Backend
