/*
 * Runs CodesToString over a table of code lists and compares the UTF-8 bytes it returns.
 */
#include "services/web/MessageSharing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace External::WV::Plugins::Sharing {
namespace {

TEST(MessageSharing, CodesAreUtf16UnitsOfTheirLow16Bits) {
    // As 32 bits, -65536 + 105 is 0xFFFF0069, whose low half is 0x69, "i". The literal before "A"
    // is split because the hex escape would otherwise read the A as one more digit.
    struct Case { const char* name; std::vector<int> codes; std::string text; } cases[] = {
        {"ascii", {72, 105}, "Hi"},
        {"high bits dropped", {0x10000 + 72, -65536 + 105}, "Hi"},
        {"two-byte and three-byte", {0xE9, 0x20AC}, "\xC3\xA9\xE2\x82\xAC"},
        {"surrogate pair", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
        {"lone high surrogate", {0xD83D, 65}, "\xEF\xBF\xBD" "A"},
        {"lone low surrogate at the end", {65, 0xDE00}, "A\xEF\xBF\xBD"},
        {"empty", {}, ""},
    };
    // One object serves all cases, so text left over from one would show up in the next.
    MessageSharing sharing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sharing.CodesToString(c.codes), c.text);
    }
}

}  // namespace
}  // namespace External::WV::Plugins::Sharing
