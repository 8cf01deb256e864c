/*
 * Turns the JSON text of a playthrough into checked Playthrough data. Load finds and reads the
 * file, Parse limits its size and depth, and the Read functions fill the given state and the
 * steps. Problems in the content gather in one ReadContext, with FieldScope marking where each
 * belongs, and are thrown together at the end of Parse; what makes further reading pointless goes
 * through Refuse, which throws at once. The result thus keeps the rules checked here, and later
 * code relies on them, for instance on a tap having its point.
 */
#include "engine/playthrough/Playthrough.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/SerializationContext.h"

namespace Engine::Playthroughs {
namespace {

constexpr const char* kFolder = "playthroughs";

// Accepts 1 to 64 ASCII letters, digits, '-' and '_'. Without '.' and '/', a name cannot lead out
// of the playthroughs folder or carry an extension of its own.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

// Ends loading with this single problem, in the same form as the gathered ones. Being noreturn, it
// lets callers use what they tested right after the call.
[[noreturn]] void Refuse(const std::string& file, const std::string& problem) {
    ReadContext context(file);
    context.Problem(problem);
    throw ContentError(context.problems());
}

// Reports every key of `object` outside `allowed`.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, ReadContext& context) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            context.Problem("unknown key \"" + key + "\"");
        }
    }
}

// A missing key is no problem here: `out` keeps the value it had, so defaults are set before the
// call. Required keys are checked by the callers.
template <class T>
void Read(const Json& object, const char* key, T& out, ReadContext& context) {
    const auto value = object.find(key);
    if (value == object.end()) return;
    FieldScope scope(context, key);
    FieldTraits<T>::Read(*value, out, context);
}

// A string is an object path, anything else is read as a Vector2. "Canvas/Menu/Dog" aims at that
// object, while 0.5 and 0.5 give the middle of the screen. An empty string is refused because an
// empty `object` is what marks a fixed point.
PlaythroughPoint ReadPoint(const Json& value, ReadContext& context) {
    PlaythroughPoint point;
    if (value.is_string()) {
        point.object = value.get<std::string>();
        if (point.object.empty()) context.Problem("an object path may not be empty");
        return point;
    }
    FieldTraits<Vector2>::Read(value, point.viewport, context);
    if (point.viewport.x < 0 || point.viewport.x > 1 || point.viewport.y < 0 || point.viewport.y > 1) {
        context.Problem("a screen point is two fractions of the screen, 0 to 1");
    }
    return point;
}

// The scope opened inside Read has ended by the time the range is checked, so a second one names
// the key again.
void ReadSeconds(const Json& step, const char* key, float& out, ReadContext& context) {
    Read(step, key, out, context);
    FieldScope scope(context, key);
    // Written as a negated range so that a NaN, which fails both comparisons, is reported too.
    if (!(out >= 0 && out <= 600)) context.Problem("seconds from 0 to 600");
}

// Goes on after a problem so that one load reports as much as possible; the half-filled result is
// harmless because Parse throws before returning it.
Expectation ReadExpectation(const Json& value, ReadContext& context) {
    Expectation expect;
    if (!value.is_object()) {
        context.Problem("an expectation is an object");
        return expect;
    }
    CheckKeys(value, {"scene", "opened", "object", "active", "component", "field", "value"}, context);
    if (value.contains("scene")) {
        // The optional is filled before reading because its presence is what asks for the check.
        // An empty "opened" list therefore still checks that no address was opened, unlike a
        // missing one.
        expect.scene.emplace();
        Read(value, "scene", *expect.scene, context);
    }
    if (value.contains("opened")) {
        expect.opened.emplace();
        Read(value, "opened", *expect.opened, context);
    }
    Read(value, "object", expect.object, context);
    if (value.contains("active")) {
        expect.active.emplace();
        Read(value, "active", *expect.active, context);
    }
    Read(value, "component", expect.component, context);
    Read(value, "field", expect.field, context);
    if (value.contains("value")) expect.value = value["value"];
    // Presence of "value" is asked of the JSON, not of its content: null is a value a field may be
    // expected to have. One of the three parts is enough to count as a field check, so that an
    // incomplete one is reported below.
    const bool checksField = !expect.component.empty() || !expect.field.empty() || value.contains("value");
    if (!expect.scene && !expect.opened && expect.object.empty())
        context.Problem("an expectation names a scene, the opened addresses or an object");
    if ((expect.active || checksField) && expect.object.empty())
        context.Problem("\"active\" and fields need an object");
    if (checksField && (expect.component.empty() || expect.field.empty() || !value.contains("value"))) {
        context.Problem("a field check needs \"component\", \"field\" and \"value\"");
    }
    // An object path alone, as in {"object": "Canvas/Menu"}, would state nothing to compare.
    if (!expect.object.empty() && !expect.active && !checksField) {
        context.Problem("an expectation on an object checks \"active\" or a field");
    }
    return expect;
}

PlaythroughGiven ReadGiven(const Json& value, ReadContext& context) {
    PlaythroughGiven given;
    if (!value.is_object()) {
        context.Problem("\"given\" is an object");
        return given;
    }
    CheckKeys(value, {"prefs", "seed", "online"}, context);
    if (const auto prefs = value.find("prefs"); prefs != value.end()) {
        FieldScope scope(context, "prefs");
        if (!prefs->is_object()) {
            context.Problem("stored preferences are an object of texts");
        } else {
            for (const auto& [key, text] : prefs->items()) {
                // Preferences are stored as text, so a number has to be written as a string: "5"
                // is taken, 5 is reported. The good entries are still collected.
                if (key.empty() || !text.is_string()) {
                    context.Problem("\"" + key + "\": a preference is a non-empty key and the text stored under it");
                } else {
                    given.prefs.emplace_back(key, text.get<std::string>());
                }
            }
        }
    }
    if (value.contains("seed")) {
        // Filled only when the key is there, so that a seed of 0 differs from no seed.
        given.seed.emplace();
        Read(value, "seed", *given.seed, context);
    }
    Read(value, "online", given.online, context);
    return given;
}

PlaythroughStep ReadStep(const Json& value, ReadContext& context) {
    PlaythroughStep step;
    if (!value.is_object()) {
        context.Problem("a step is an object");
        return step;
    }
    CheckKeys(value, {"name", "tap", "drag", "duration", "wait", "expect", "within", "reference"}, context);
    Read(value, "name", step.name, context);
    // A step with both "tap" and "wait" counts 2 and one with only a name counts 0; both are
    // reported. The chain below still reads the first action it finds, to report problems inside
    // it as well.
    const int actions = static_cast<int>(value.contains("tap")) + static_cast<int>(value.contains("drag")) +
                        static_cast<int>(value.contains("wait")) + static_cast<int>(value.contains("expect"));
    if (actions != 1) context.Problem("a step does one of \"tap\", \"drag\", \"wait\" and \"expect\"");
    if (value.contains("tap")) {
        FieldScope scope(context, "tap");
        step.kind = PlaythroughStep::Kind::Tap;
        step.points.push_back(ReadPoint(value["tap"], context));
    } else if (value.contains("drag")) {
        step.kind = PlaythroughStep::Kind::Drag;
        // The default for a drag; a "duration" key replaces it further down, so this has to come
        // first.
        step.duration = 0.5f;
        FieldScope scope(context, "drag");
        const Json& path = value["drag"];
        if (!path.is_array() || path.size() < 2 || path.size() > 100) {
            context.Problem("a drag follows a path of 2 to 100 points");
        } else {
            for (const Json& point : path) step.points.push_back(ReadPoint(point, context));
        }
    } else if (value.contains("wait")) {
        step.kind = PlaythroughStep::Kind::Wait;
        // No FieldScope here, unlike in the other branches, because ReadSeconds opens its own for
        // "wait".
        ReadSeconds(value, "wait", step.duration, context);
    } else if (value.contains("expect")) {
        step.kind = PlaythroughStep::Kind::Expect;
        FieldScope scope(context, "expect");
        step.expect = ReadExpectation(value["expect"], context);
    }
    // Both keys write to step.duration, whose meaning depends on the kind, so each is accepted for
    // one kind only. These checks need step.kind and therefore follow the chain above.
    if (value.contains("within")) {
        if (step.kind == PlaythroughStep::Kind::Expect) {
            ReadSeconds(value, "within", step.duration, context);
        } else {
            context.Problem("\"within\" belongs to an expectation");
        }
    }
    if (value.contains("duration")) {
        if (step.kind == PlaythroughStep::Kind::Drag) {
            ReadSeconds(value, "duration", step.duration, context);
        } else {
            context.Problem("\"duration\" belongs to a drag");
        }
    }
    Read(value, "reference", step.reference, context);
    // Only the path is judged here, not whether the file exists: a run that updates references may
    // be about to create it. The ending is compared exactly, so ".PNG" is refused.
    if (!step.reference.empty() &&
        (Assets::Resolve(step.reference).empty() || !step.reference.ends_with(".png"))) {
        FieldScope scope(context, "reference");
        context.Problem("a reference is the content path of a PNG file");
    }
    return step;
}

}  // namespace

// Used in the runner's messages and screenshot names. Without a name, a drag from an object reads
// like "drag Canvas/Menu/Dog to (0.5, 1) in 0.5 s". Taps and drags must have points, which Parse
// guarantees.
std::string PlaythroughStep::Label() const {
    if (!name.empty()) return name;
    auto pointText = [](const PlaythroughPoint& point) {
        if (!point.object.empty()) return point.object;
        char text[48];
        std::snprintf(text, sizeof text, "(%g, %g)", point.viewport.x, point.viewport.y);
        return std::string(text);
    };
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g s", duration);
    switch (kind) {
        case Kind::Tap:
            return "tap " + pointText(points.front());
        case Kind::Drag:
            return "drag " + pointText(points.front()) + " to " + pointText(points.back()) + " in " + seconds;
        case Kind::Wait:
            return "wait " + std::string(seconds);
        case Kind::Expect:
            // An expectation may check several things, but the label names one: the scene first,
            // then the object, else "opened".
            if (expect.scene) return "expect scene " + *expect.scene;
            return "expect " + (expect.object.empty() ? std::string("opened") : expect.object);
    }
    return {};
}

Playthrough Playthrough::Parse(std::string_view text, const std::string& file) {
    if (text.size() > kMaxFileBytes) Refuse(file, "longer than " + std::to_string(kMaxFileBytes) + " bytes");
    // The parser calls this while it reads, so a deeply nested text is given up at once. The limit
    // also bounds code that recurses through the values later, such as the comparison of expected
    // fields.
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw std::out_of_range("nested too deeply");
        return true;
    };
    Json document;
    try {
        // The last argument turns off the parser's own exceptions: malformed JSON comes back as a
        // discarded value, which is no object and so is refused below. The exception from
        // limitDepth still gets through.
        document = Json::parse(text, limitDepth, false);
    } catch (const std::out_of_range&) {
        Refuse(file, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (!document.is_object()) Refuse(file, "is not a JSON object");
    ReadContext context(file);

    Playthrough playthrough;
    // "playthroughs/intro.json" gives the name "intro".
    playthrough.name = std::filesystem::path(file).stem().string();
    // "description" is allowed for the reader of the file but not kept.
    CheckKeys(document, {"description", "given", "steps"}, context);
    if (const auto given = document.find("given"); given != document.end()) {
        FieldScope scope(context, "given");
        playthrough.given = ReadGiven(*given, context);
    }
    const auto steps = document.find("steps");
    if (steps == document.end() || !steps->is_array() || steps->empty() || steps->size() > 10000) {
        context.Problem("\"steps\" is a list of 1 to 10000 steps");
    } else {
        for (std::size_t i = 0; i < steps->size(); ++i) {
            // Steps count from 0 in these messages ("steps[0]"), while the runner's messages call
            // the same step "step 1".
            FieldScope scope(context, "steps[" + std::to_string(i) + "]");
            playthrough.steps.push_back(ReadStep((*steps)[i], context));
        }
    }
    context.ThrowIfProblems();
    return playthrough;
}

Playthrough Playthrough::Load(const std::string& name) {
    const std::string path = std::string(kFolder) + "/" + name + ".json";
    // Checked before the path is resolved, so a name with other characters never reaches the file
    // system.
    if (!IsPlainName(name)) Refuse(path, "a playthrough's name is letters, digits, '-' and '_'");
    const std::filesystem::path file = Assets::Resolve(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Looks at the size first to avoid reading a huge file into memory; Parse checks the text
    // again. An error here is passed over, as a missing file is reported by the read that follows.
    if (!error && size > kMaxFileBytes)
        Refuse(path, "longer than " + std::to_string(kMaxFileBytes) + " bytes");
    const auto text = FileSystem::ReadText(file);
    if (!text) Refuse(path, "cannot be read (" + (Assets::ContentRoot() / path).string() + ")");
    return Parse(*text, path);
}

std::vector<std::string> Playthrough::List() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Assets::ContentRoot() / kFolder, error)) {
        const std::filesystem::path& file = entry.path();
        // Files whose names Load would refuse are left out.
        if (file.extension() == ".json" && IsPlainName(file.stem().string()))
            names.push_back(file.stem().string());
    }
    // Directory order is unspecified; sorting makes the list the same on every call.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Engine::Playthroughs
