/*
 * Calls Parse and Usage directly, without starting the command. Accepted argument lists are
 * checked field by field, refused ones by the start of their error message, and the usage text by
 * the names it must contain. The tests share no state.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace Curova::App {
namespace {

TEST(CommandLine, ReadsEveryOptionWithItsValue) {
    std::string error;
    // The numbers sit on the limits: 2147483647 is the highest frame count, and 16384 and 1 are
    // the largest and smallest sides. --play must be present, since --screenshots is refused
    // without it.
    const auto options = CommandLine::Parse({"--headless", "--frames", "2147483647", "--content", "/c", "--scene", "Menu",
                                             "--size", "16384x1", "--screenshot", "shot.png", "--play", "boot-to-dog",
                                             "--screenshots", "shots", "--webview", "desktop"},
                                            error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 2147483647);
    EXPECT_EQ(options->content, "/c");
    EXPECT_EQ(options->scene, "Menu");
    EXPECT_EQ(options->width, 16384);
    EXPECT_EQ(options->height, 1);
    EXPECT_EQ(options->screenshot, "shot.png");
    EXPECT_EQ(options->play, "boot-to-dog");
    EXPECT_EQ(options->screenshots, "shots");
    EXPECT_EQ(options->webView, "desktop");
    EXPECT_FALSE(options->help);
}

// Tells three states of the frame count apart: unset in a plain run, filled in as 120 by
// --headless alone, and an explicit 0 that the default must not replace.
TEST(CommandLine, DefaultsAndSwitches) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> frames;
        bool help;
    } cases[] = {
        {{}, std::nullopt, false},
        {{"--headless"}, 120, false},
        {{"--headless", "--frames", "0"}, 0, false},
        {{"--frames", "7"}, 7, false},
        {{"--help"}, std::nullopt, true},
        {{"-h"}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::string error;
        const auto options = CommandLine::Parse(c.args, error);
        ASSERT_TRUE(options.has_value()) << error;
        // Compares the optionals themselves, so an unset count does not pass for 0.
        EXPECT_EQ(options->frames, c.frames);
        EXPECT_EQ(options->help, c.help);
        // No case gives --size, so the default size has to survive every one of them.
        EXPECT_EQ(options->width, 1280);
        EXPECT_EQ(options->height, 720);
    }
}

// The large counts fail for different reasons if the range check slips: 2147483648 is one past the
// limit, and 4294967296 is 2 to the power 32, which would turn into 0 if it were narrowed to 32
// bits before the check.
TEST(CommandLine, RefusesWhatItCannotUseAndSaysWhy) {
    // `error` may be just the beginning of the message; rows that write it in full also check that
    // the refused value is quoted back.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frames", "99999999999"}, "--frames takes a whole number from 0 to 2147483647, not \"99999999999\""},
        {{"--frames", "4294967296"}, "--frames takes a whole number from 0 to 2147483647, not \"4294967296\""},
        {{"--frames", "2147483648"}, "--frames takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--frames", "+5"}, "--frames takes a whole number"},
        {{"--frames", " 5"}, "--frames takes a whole number"},
        {{"--frames", "5x"}, "--frames takes a whole number"},
        {{"--frames", "1e3"}, "--frames takes a whole number"},
        {{"--frames", ""}, "--frames takes a whole number"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--size", "0x720"}, "--size takes WxH, each from 1 to 16384, not \"0x720\""},
        {{"--size", "16385x720"}, "--size takes WxH"},
        {{"--size", "99999999999999999999x5"}, "--size takes WxH"},
        {{"--size", "1280"}, "--size takes WxH"},
        {{"--size", "1280x"}, "--size takes WxH"},
        {{"--size", "-1x5"}, "--size takes WxH"},
        {{"--size", "5x5x5"}, "--size takes WxH"},
        {{"--screenshot", "x.png", "--frames", "0"}, "--screenshot needs at least one frame"},
        {{"--screenshots", "shots"}, "--screenshots needs --play"},
        {{"--play"}, "--play needs a value (NAME)"},
        {{"--scene"}, "--scene needs a value (NAME)"},
        {{"--webview", "webkit"}, "--webview takes embedded or desktop, not \"webkit\""},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"Menu"}, "unknown option \"Menu\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // Fresh for each case, so a message left by an earlier one cannot satisfy the comparison.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, error).has_value());
        // Cuts the message to the length of the expected text, which makes this a prefix
        // comparison. If Parse set no message, the empty string fails against every row.
        EXPECT_EQ(error.substr(0, std::string_view(c.error).size()), c.error);
    }
}

TEST(CommandLine, UsageListsEveryOption) {
    const std::string usage = CommandLine::Usage();
    // Names with a placeholder, such as "--frames N", match because Usage joins name and value
    // with one space. "--data-folder DIR" and "Exit status" come from the fixed text at the end
    // instead of the table.
    for (const char* option : {"--help", "--headless", "--frames N", "--content DIR", "--scene NAME", "--size WxH",
                               "--screenshot FILE", "--play NAME", "--screenshots DIR", "--data-folder DIR", "Exit status"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace Curova::App
