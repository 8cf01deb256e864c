#include "engine/net/HttpStatus.h"

#include <gtest/gtest.h>

namespace Engine::Net {
namespace {

TEST(HttpStatus, NamesCodesOrFallsBackToTheNumber) {
    struct Case { long code; const char* name; } cases[] = {
        {200, "OK"}, {204, "NoContent"}, {302, "Found"}, {404, "NotFound"}, {429, "TooManyRequests"},
        {503, "ServiceUnavailable"}, {299, "299"}, {0, "0"}, {999, "999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(HttpStatus::Name(c.code), c.name);
    }
}

}  // namespace
}  // namespace Engine::Net
