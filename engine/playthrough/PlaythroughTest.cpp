/*
 * Checks how playthrough files are turned into steps and which ones are refused. Most tests hand
 * JSON text straight to Parse, whose second argument supplies the playthrough's name and the file
 * named in errors; the last one goes through real files in a temporary content folder. Refusals
 * are expected as ContentError, with a text that points at the faulty place.
 */
#include "engine/playthrough/Playthrough.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/testing/TempFolder.h"

namespace Engine::Playthroughs {
namespace {

// The steps are checked by their index in this text, so a step inserted in the middle shifts the
// indices below, those in the label table included.
TEST(Playthrough, ReadsEveryKindOfStep) {
    const Playthrough playthrough = Playthrough::Parse(R"({"description": "all kinds", "steps": [
        {"wait": 1.5},
        {"name": "press the dog", "tap": "Canvas/Menu/Dog", "reference": "playthroughs/all/dog.png"},
        {"tap": [0.25, 0.75]},
        {"drag": ["Tray/Spray", [0.5, 0.5], "Dog"], "duration": 0.8},
        {"drag": ["A", "B"]},
        {"expect": {"scene": "Menu"}},
        {"expect": {"object": "Canvas/Loading", "active": false}},
        {"expect": {"object": "Dog", "component": "Game.Counter", "field": "_taps", "value": [1, 2]}}
    ]})",
                                                       "playthroughs/all.json");
    // The name comes from the file name without folder and extension; the description plays no
    // part in it.
    EXPECT_EQ(playthrough.name, "all");
    ASSERT_EQ(playthrough.steps.size(), 8u);
    const auto& steps = playthrough.steps;
    EXPECT_EQ(steps[0].kind, PlaythroughStep::Kind::Wait);
    EXPECT_EQ(steps[0].duration, 1.5f);
    EXPECT_EQ(steps[1].points[0].object, "Canvas/Menu/Dog");
    EXPECT_EQ(steps[1].reference, "playthroughs/all/dog.png");
    EXPECT_EQ(steps[2].points[0].viewport, Vector2(0.25f, 0.75f));
    // Objects and screen points may be mixed in one path, and all three are kept, not just the two
    // ends.
    EXPECT_EQ(steps[3].points.size(), 3u);
    EXPECT_EQ(steps[3].duration, 0.8f);
    EXPECT_EQ(steps[4].duration, 0.5f) << "a drag takes half a second unless told";
    EXPECT_EQ(steps[5].expect.scene, "Menu");
    EXPECT_EQ(steps[6].expect.active, false);
    EXPECT_EQ(steps[7].expect.value, Json::parse("[1, 2]"));

    // A step's own name replaces the label made from its content, as step 1 shows. A drag's label
    // gives only its first and last points, leaving out the one between, and an object expectation
    // gives the object but not what is checked. The runner puts these labels into its messages and
    // screenshot names.
    struct Label {
        std::size_t step;
        const char* text;
    } labels[] = {{0, "wait 1.5 s"},        {1, "press the dog"},
                  {2, "tap (0.25, 0.75)"},  {3, "drag Tray/Spray to Dog in 0.8 s"},
                  {5, "expect scene Menu"}, {6, "expect Canvas/Loading"}};
    for (const Label& label : labels) EXPECT_EQ(steps[label.step].Label(), label.text);
}

TEST(Playthrough, ReadsWhatARunIsGiven) {
    const Playthrough bare = Playthrough::Parse(R"({"steps": [{"expect": {"opened": []}}]})", "playthroughs/bare.json");
    EXPECT_TRUE(bare.given.prefs.empty());
    // An omitted seed is kept apart from any number, so a run can tell "no seed" from a seed of 0.
    EXPECT_EQ(bare.given.seed, std::nullopt);
    EXPECT_FALSE(bare.given.online) << "offline unless given a connection";
    // An empty list is a real expectation, that nothing was opened. Leaving out the key is
    // different: an expectation with no keys at all is refused in the test below.
    EXPECT_EQ(bare.steps[0].expect.opened, std::vector<std::string>{});
    EXPECT_EQ(bare.steps[0].Label(), "expect opened");

    const Playthrough given = Playthrough::Parse(R"({"given": {"prefs": {"a.count": "1", "b": "{\"x\":2}"}, "seed": 7, "online": true},
        "steps": [{"expect": {"opened": ["https://store.test/a"]}}]})",
                                                 "playthroughs/given.json");
    using Pref = std::pair<std::string, std::string>;
    // Preferences stay a list in the order written. Their values are plain texts: the second looks
    // like JSON but is kept as a string, not parsed.
    EXPECT_EQ(given.given.prefs, (std::vector<Pref>{{"a.count", "1"}, {"b", "{\"x\":2}"}}));
    EXPECT_EQ(given.given.seed, 7u);
    EXPECT_TRUE(given.given.online);
    EXPECT_EQ(given.steps[0].expect.opened, std::vector<std::string>{"https://store.test/a"});
}

// Each text breaks one rule, and the message must contain the given part. Several cases mark the
// edges of a range: a list of steps may not be empty, a wait may not be below 0, and a screen
// point must lie within the screen, so 2 is too far. Others place a valid key where it does not
// belong, such as "within" on a wait.
TEST(Playthrough, RefusesBadStepsNamingEach) {
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"[]", "is not a JSON object"},
        {"{\"steps\": []}", "\"steps\" is a list of 1 to 10000 steps"},
        {"{\"steps\": [{\"wait\": 1}], \"extra\": 1}", "unknown key \"extra\""},
        {"{\"steps\": [{\"tap\": \"A\", \"wait\": 1}]}", "steps[0]: a step does one of"},
        {"{\"steps\": [{\"name\": \"nothing\"}]}", "steps[0]: a step does one of"},
        {"{\"steps\": [{\"wait\": -1}]}", "field steps[0].wait: seconds from 0 to 600"},
        {"{\"steps\": [{\"wait\": 1, \"duration\": 1}]}", "\"duration\" belongs to a drag"},
        {"{\"steps\": [{\"wait\": 1, \"within\": 1}]}", "\"within\" belongs to an expectation"},
        {"{\"steps\": [{\"tap\": [2, 0]}]}", "a screen point is two fractions of the screen"},
        {"{\"steps\": [{\"tap\": \"\"}]}", "an object path may not be empty"},
        {"{\"steps\": [{\"drag\": [\"A\"]}]}", "a drag follows a path of 2 to 100 points"},
        {"{\"steps\": [{\"expect\": {}}]}", "an expectation names a scene, the opened addresses or an object"},
        {"{\"steps\": [{\"expect\": {\"opened\": \"x\"}}]}", "field steps[0].expect.opened"},
        {"{\"given\": [], \"steps\": [{\"wait\": 1}]}", "\"given\" is an object"},
        {"{\"given\": {\"wifi\": true}, \"steps\": [{\"wait\": 1}]}", "unknown key \"wifi\""},
        {"{\"given\": {\"prefs\": {\"a\": 1}}, \"steps\": [{\"wait\": 1}]}", "\"a\": a preference is a non-empty key"},
        {"{\"given\": {\"prefs\": []}, \"steps\": [{\"wait\": 1}]}", "stored preferences are an object of texts"},
        {"{\"given\": {\"seed\": -1}, \"steps\": [{\"wait\": 1}]}", "given.seed"},
        {"{\"given\": {\"online\": \"yes\"}, \"steps\": [{\"wait\": 1}]}", "given.online"},
        {"{\"steps\": [{\"expect\": {\"object\": \"A\"}}]}", "checks \"active\" or a field"},
        {"{\"steps\": [{\"expect\": {\"object\": \"A\", \"field\": \"_x\", \"value\": 1}}]}",
         "a field check needs \"component\", \"field\" and \"value\""},
        {"{\"steps\": [{\"expect\": {\"active\": true, \"scene\": \"A\"}}]}",
         "\"active\" and fields need an object"},
        {"{\"steps\": [{\"wait\": 1, \"reference\": \"../outside.png\"}]}", "the content path of a PNG file"},
        {"{\"steps\": [{\"wait\": 1, \"reference\": \"shots/a.jpg\"}]}", "the content path of a PNG file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Playthrough::Parse(c.text, "playthroughs/bad.json");
            // Reached only when Parse accepts the text. It records a failure and lets the loop go
            // on, so one run reports every bad case.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            // Both parts matter to someone mending a playthrough: what is wrong, and in which
            // file. An exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("playthroughs/bad.json"), std::string::npos);
        }
    }
}

TEST(Playthrough, RefusesDeepNestingAndHugeFiles) {
    // The brackets match, so this is well-formed JSON and only its depth can be refused. The value
    // already sits inside four levels (file, steps, step, expect), which makes 44 with the 40
    // arrays.
    const std::string deep =
        "{\"steps\": [{\"expect\": {\"object\": \"A\", \"component\": \"B\", \"field\": \"c\", \"value\": " +
        std::string(40, '[') + std::string(40, ']') + "}}]}";
    EXPECT_THROW(Playthrough::Parse(deep, "deep.json"), ContentError);
    // One byte more than the limit.
    EXPECT_THROW(Playthrough::Parse(std::string(Playthrough::kMaxFileBytes + 1, ' '), "huge.json"),
                 ContentError);
}

// Names are given without folder or extension, and one that climbs out of the folder is refused,
// like one with no file behind it.
TEST(Playthrough, LoadsByPlainNamesOnlyAndListsTheFolder) {
    Testing::TempFolder content;
    const auto previous = Assets::ContentRoot();
    Assets::SetContentRoot(content.path());
    std::filesystem::create_directories(content / "playthroughs");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before they are listed. "b-run" is written first to show that List sorts, and the
    // text file shows that other extensions are skipped. A wait of 0 is the shortest step allowed.
    std::ofstream(content / "playthroughs" / "b-run.json") << R"({"steps": [{"wait": 0}]})";
    std::ofstream(content / "playthroughs" / "a_run.json") << R"({"steps": [{"wait": 0}]})";
    std::ofstream(content / "playthroughs" / "notes.txt") << "not a playthrough";

    EXPECT_EQ(Playthrough::List(), (std::vector<std::string>{"a_run", "b-run"}));
    EXPECT_EQ(Playthrough::Load("b-run").steps.size(), 1u);
    EXPECT_THROW(Playthrough::Load("../b-run"), ContentError);
    EXPECT_THROW(Playthrough::Load("missing"), ContentError);
    // The content root is shared by the whole process, so later tests would otherwise look into a
    // folder that is gone.
    Assets::SetContentRoot(previous);
}

}  // namespace
}  // namespace Engine::Playthroughs
