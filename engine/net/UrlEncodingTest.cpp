#include "engine/net/UrlEncoding.h"

#include <gtest/gtest.h>

namespace Engine::Net {
namespace {

TEST(UrlEncoding, APathSegmentCannotLeaveItsSegment) {
    struct Case { const char* text; const char* escaped; } cases[] = {
        {"3f2b8c1e-0d4a-4b6e-9c7f-1a2b3c4d5e6f", "3f2b8c1e-0d4a-4b6e-9c7f-1a2b3c4d5e6f"},
        {"../x?y", "..%2Fx%3Fy"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {"a b#c%d&e=f", "a%20b%23c%25d%26e%3Df"},
        {"\xC3\xA9\n", "%C3%A9%0A"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UrlEncoding::EscapePathSegment(c.text), c.escaped);
    }
}

}  // namespace
}  // namespace Engine::Net
