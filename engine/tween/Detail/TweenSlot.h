#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenProperty.h"

namespace Engine::Tween::Detail {

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;
// Length of an endless timeline.
inline constexpr double kForever = std::numeric_limits<double>::infinity();
// Slack for comparing accumulated frame times with durations (seconds).
inline constexpr double kTimeSlack = 1e-6;

// A tween's identity: its slot and the generation it was made with. Generations come from one
// counter for the whole run, so an id never matches a later tween in the same slot.
struct TweenId {
    std::uint32_t index = kNone;
    std::uint32_t generation = 0;
    friend bool operator==(TweenId a, TweenId b) = default;
};

// How the value between start and end is computed.
enum class Shape : std::uint8_t {
    Lerp,           // start + change * progress
    ShortestAngle,  // Lerp over Euler angles whose change is wrapped into [-180, 180]
    Jump,           // Lerp plus hops of `power` on y
    Path,           // along the points of a PathData
    Sequence,       // drives the items of a SequenceData
};

// Someone waiting for a tween to end (an awaiter node in a coroutine frame). Intrusive: waiting
// allocates nothing. `ended` runs once when the tween completes or is killed.
struct TweenWaiter {
    TweenWaiter* next = nullptr;
    TweenWaiter** link = nullptr;  // the pointer that points at this node; null when detached
    void (*ended)(TweenWaiter& self) = nullptr;
};

// User callbacks, kept apart for the tweens that have any.
struct TweenCallbacks {
    std::function<void()> onStart, onUpdate, onComplete, onKill;
};

// Getter and setter of a tween made from functions.
struct TweenAccessors {
    std::function<void(float*)> get;
    std::function<void(const float*)> set;
};

struct PathData {
    PathType type = PathType::CatmullRom;
    int resolution = 10;
    std::vector<Vector3> waypoints;  // as given (offsets when relative)
    std::vector<Vector3> points;     // the start position, then the resolved waypoints
    std::vector<float> lengths;      // cumulative length at each sample; resolution samples per segment
};

struct SequenceItem {
    enum class Kind : std::uint8_t { Tween, Callback, Interval, PrependInterval };
    enum class Place : std::uint8_t { Append, Join, At };
    Kind kind = Kind::Tween;
    Place place = Place::Append;
    std::uint32_t tween = kNone;  // slot of a Tween item
    float at = 0;                 // Place::At position, or the length of an interval
    std::function<void()> callback;
    double start = 0;     // laid out when the sequence starts
    double span = 0;      // the child's delay plus all its loops
    double lastTime = 0;  // child time of the last render
};

struct SequenceData {
    std::vector<SequenceItem> items;   // in the order they were added
    std::vector<std::uint32_t> order;  // items to render, by start time
    double duration = 0;
    double lastTime = -1;  // sequence time of the last render; -1 before the first
    bool laidOut = false;
};

// One tween or sequence. Plain data: everything that owns memory sits in the side pools.
struct alignas(64) TweenSlot {
    // What the pass reads for every value tween fills the first two cache lines, and nothing else.
    bool alive = false;    // not yet completed or killed
    bool started = false;  // its delay has passed and its start values are taken
    bool nested = false;   // driven by a sequence (`parent`) instead of the engine
    bool snapping = false;
    bool unscaled = false;
    bool killAtNextUpdate = false;
    Shape shape = Shape::Lerp;
    Ease ease = Ease::Unset;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: endless
    float duration = 0;
    float delay = 0;
    int loop = 0;               // loop of `position`
    float inverseDuration = 0;  // 1 / duration, 0 for a zero duration
    double elapsed = 0;         // seconds since creation, delay included (top-level tweens)
    double position = -1;       // last rendered time after the delay; -1 before the first render
    // The low half of ObjectRegistry::unregisterCount() when `target` was last seen alive (each
    // pass looks): while it reads the same, the target needs no lookup.
    std::uint32_t targetSeenAlive = ~std::uint32_t{0};
    std::uint32_t callbacks = kNone;
    const TweenProperty* property = nullptr;
    void* object = nullptr;             // what the property functions get
    InstanceHandle target = kNoHandle;  // the tween dies with it; kNoHandle: lives on its own
    int key = 0;
    std::uint32_t generation = 0;
    float start[kMaxValueWidth] = {};   // lanes past the property's width stay 0
    float change[kMaxValueWidth] = {};  // likewise

    bool relative = false;
    bool completing = false;           // OnComplete is running
    std::int64_t createdFrame = 0;
    float end[kMaxValueWidth] = {};    // as given; an offset from start when relative
    float shift[kMaxValueWidth] = {};  // added per incremental loop of an enclosing sequence
    float power = 0;                   // jump height
    int jumps = 1;
    std::uint32_t parent = kNone;
    std::uint32_t accessors = kNone;
    std::uint32_t data = kNone;  // PathData or SequenceData, by shape
    TweenWaiter* waiters = nullptr;

    bool IsSequence() const { return shape == Shape::Sequence; }
    int width() const { return property != nullptr ? property->width : 0; }
};
// The fields of the pass stay within two cache lines.
static_assert(offsetof(TweenSlot, relative) <= 128);

}  // namespace Engine::Tween::Detail
