#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/math/Vector2.h"

namespace Engine::Playthroughs {

// A point a step aims at: the object at a path of names ("Canvas/Menu/Dog": a root object, then
// children by name), or a fixed point of the screen in fractions of its size (0..1 from the
// bottom-left corner).
struct PlaythroughPoint {
    std::string object;  // empty: the fixed point
    Vector2 viewport;
};

// What an expectation step checks, all at once: the active scene's name, the addresses the game
// has asked to open so far in the run, in order; and of the object at a path whether it is active
// in the hierarchy, or the value of a serialised field of its first component of a registered type
// (as content writes it; numbers within 1e-4).
struct Expectation {
    std::optional<std::string> scene;
    std::optional<std::vector<std::string>> opened;
    std::string object;
    std::optional<bool> active;
    std::string component;
    std::string field;
    Json value;
};

struct PlaythroughStep {
    enum class Kind { Tap, Drag, Wait, Expect };

    Kind kind = Kind::Wait;
    // Optional; names the step in messages and in its screenshot's file name.
    std::string name;
    // Tap: one point. Drag: the path, at least two points, followed at an even speed.
    std::vector<PlaythroughPoint> points;
    // Seconds of a wait or of a drag; of an expectation, the most seconds of frames it may take to
    // hold ("within"; 0: it holds at once).
    float duration = 0;
    Expectation expect;
    // A content path of a PNG that this step's screenshot is compared with, or empty.
    std::string reference;

    // "tap Canvas/Menu/Dog", "wait 1.5 s", ...; the name when the step has one.
    std::string Label() const;
};

// What a run starts from, set up before its first scene loads.
struct PlaythroughGiven {
    // Stored preferences: key and stored text, as the game writes them.
    std::vector<std::pair<std::string, std::string>> prefs;
    // The random generator's seed; nullopt leaves the run's own.
    std::optional<std::uint32_t> seed;
    // Whether the connectivity probe answers (it never does otherwise: the content's address
    // does not resolve).
    bool online = false;
};

// A scripted play of the game: "playthroughs/NAME.json" under the content folder, read whole and
// checked on load (docs/content-format.md).
struct Playthrough {
    std::string name;
    PlaythroughGiven given;
    std::vector<PlaythroughStep> steps;

    // Longest file read, and deepest nesting of its JSON.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    static constexpr int kMaxDepth = 32;

    // The playthrough "playthroughs/NAME.json"; NAME is letters, digits, '-' and '_'. Throws
    // ContentError naming the file and every problem found.
    static Playthrough Load(const std::string& name);
    // Reads a playthrough from its text; `file` names it in messages. Throws ContentError.
    static Playthrough Parse(std::string_view text, const std::string& file);
    // The names of the playthroughs under the content folder, sorted.
    static std::vector<std::string> List();
};

}  // namespace Engine::Playthroughs
