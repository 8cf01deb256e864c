#pragma once

#include <string>

namespace Analytics::Detail {

// The name of an HTTP status as the upload log shows it ("OK", "BadRequest",
// "InternalServerError"); the number for a status without a name.
std::string HttpStatusName(long status);

}  // namespace Analytics::Detail
