#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/json/JsonContext.h"

namespace Analytics::Detail {

// Keys of the records of the next upload, oldest first: every record when there are at most
// `maxEvents`, otherwise the ⌊maxEvents / 2⌋ + 1 oldest (one for a limit of 0).
std::vector<std::string> SelectBatch(const Engine::Text::JsonNode& records, int maxEvents);

// The compact JSON array of those records, without their keys. Text that is not UTF-8 is
// replaced, so one bad value cannot stop the upload.
std::string WriteBody(const Engine::Text::JsonNode& records, const std::vector<std::string>& keys);

// The same array with every record's "token" masked, for the log.
std::string WriteMaskedBody(const Engine::Text::JsonNode& records, const std::vector<std::string>& keys);

}  // namespace Analytics::Detail
