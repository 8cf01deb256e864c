/*
 * Turns a layered figure into one cropped PNG per skeleton slot, plus a JSON skeleton that puts
 * the pictures back together and moves them. PartsOf sorts the figure's layers into slots, Draw
 * renders and crops one slot, and SkeletonFile writes bones, slots, skins and animations. Pictures
 * and skeleton both take their crop from Draw, which keeps each sprite's offset in step with its
 * pixels. The drawing waits until an output's closure is called, and each closure builds its
 * figure anew.
 */
#include "tools/artgen/PatientRigs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "tools/artgen/Canvas.h"

namespace Artgen {
namespace {

// Joints and sprite offsets are divided by this, but animation offsets are typed in directly as
// units: the 0.4 hop in "happy" is 40 figure pixels.
constexpr double kPixelsPerUnit = 100;

// One slot of the skeleton: the figure layers drawn into its picture, the bone it hangs on and
// the skin it belongs to. `clip` keeps one side of the picture (the pupils are drawn together).
struct Part {
    // Also the attachment's name and the PNG's file name, so no two parts of a rig may share one.
    std::string slot;
    std::string bone;
    std::string skin;
    // Names to match, not a drawing order: Draw follows the figure's own order.
    std::vector<std::string> layers;
    enum class Side { Both, Left, Right } side = Side::Both;
};

// A picture of a part, cropped: its pixels and where its centre lies in the figure's frame.
struct PartPicture {
    std::unique_ptr<Canvas> canvas;
    FigurePoint centre;
};

// Healthy layers go by their place in the figure: the tail and the shadow alone, the body with
// its paws, the head up to the eye whites, the pupils, then the rest of the face.
std::vector<Part> PartsOf(const PatientRig& rig, const Figure& figure) {
    // The list order becomes the slot order, so it decides what covers what: the pupils lie over
    // head_back and under head_front. A tail layer lands behind the body wherever the figure lists
    // it.
    std::vector<Part> parts = {{"shadow", "root", "default", {}},   {"tail", "tail", "default", {}},
                               {"body", "body", "default", {}},     {"head_back", "head", "default", {}},
                               {"pupil_left", "eye_left", "default", {}, Part::Side::Left},
                               {"pupil_right", "eye_right", "default", {}, Part::Side::Right},
                               {"head_front", "head", "default", {}}};
    // Expects a slot from the list above, as an unknown name would dereference the end iterator.
    // That is why empty parts are dropped only after the loop.
    auto part = [&parts](const std::string& slot) -> Part& {
        return *std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.slot == slot; });
    };
    bool pastPaws = false, pastPupils = false;
    for (const FigureLayer& layer : figure.layers) {
        if (layer.kind != FigureLayer::Kind::Healthy) continue;
        if (layer.name == "shadow" || layer.name == "tail") {
            part(layer.name).layers.push_back(layer.name);
        } else if (layer.name == "pupils") {
            // One layer feeds both slots; the side given to each makes Draw keep its own half, so
            // that each eye can move on its own bone.
            part("pupil_left").layers.push_back(layer.name);
            part("pupil_right").layers.push_back(layer.name);
            pastPupils = true;
        } else {
            // The figure's order does the sorting. With layers torso, front_paws, skull, pupils,
            // nose, the body gets torso and front_paws, head_back gets skull and head_front gets
            // nose. The flag is raised after the push, so front_paws itself stays with the body.
            part(pastPupils ? "head_front" : pastPaws ? "head_back" : "body").layers.push_back(layer.name);
            if (layer.name == "front_paws") pastPaws = true;
        }
    }
    std::erase_if(parts, [](const Part& p) { return p.layers.empty(); });
    // Marks come last and so lie over the healthy parts. Each gets a slot of its own, named after
    // its layer, and marks naming the same skin end up in one skin entry.
    for (const PatientRig::Mark& mark : rig.marks) parts.push_back({mark.layer, mark.onBody ? "body" : "head", mark.skin, {mark.layer}});
    return parts;
}

PartPicture Draw(const Figure& figure, const Part& part) {
    Canvas full(figure.width, figure.height);
    cairo_t* cr = full.context();
    if (part.side != Part::Side::Both) {
        const double middle = figure.width / 2.0;
        if (part.side == Part::Side::Left) cairo_rectangle(cr, 0, 0, middle, figure.height);
        else cairo_rectangle(cr, middle, 0, figure.width - middle, figure.height);
        cairo_clip(cr);
    }
    for (const FigureLayer& layer : figure.layers) {
        if (std::find(part.layers.begin(), part.layers.end(), layer.name) == part.layers.end()) continue;
        cairo_save(cr);
        // Cairo does not keep the path in its saved state, so one layer's leftover path would
        // otherwise run into the next layer's shape.
        cairo_new_path(cr);
        layer.draw(cr);
        cairo_restore(cr);
    }
    // An inverted box: the first painted pixel replaces all four bounds, and right stays -1 when
    // nothing was painted.
    int left = figure.width, top = figure.height, right = -1, bottom = -1;
    for (int y = 0; y < figure.height; ++y) {
        for (int x = 0; x < figure.width; ++x) {
            if (full.PixelAt(x, y).a <= 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) left = top = right = bottom = 0;  // nothing drawn: one transparent pixel
    // A pixel of margin all round, and even sizes so that the centre falls on a pixel corner.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(figure.width - 1, right + 1);
    bottom = std::min(figure.height - 1, bottom + 1);
    // The bounds are inclusive, so right - left + 1 columns are rounded up to even. From 10 to 20
    // there are 11, giving (10 + 2) / 2 * 2 = 12 and a centre at 10 + 6 = 16. The extra column
    // goes on the right.
    const int width = (right - left + 2) / 2 * 2;
    const int height = (bottom - top + 2) / 2 * 2;
    auto cropped = std::make_unique<Canvas>(width, height);
    cairo_set_source_surface(cropped->context(), cairo_get_target(cr), -left, -top);
    cairo_paint(cropped->context());
    return {std::move(cropped), {left + width / 2.0, top + height / 2.0}};
}

std::string SpritePath(const PatientRig& rig, const Part& part) { return "sprites/patients/" + rig.name + "/" + part.slot + ".png"; }

// Numbers as the skeleton file writes them: at most four decimals, no trailing zeros.
std::string Number(double value) {
    // A tiny negative such as -0.00003 would print as -0.0000 and be trimmed to -0.
    if (std::abs(value) < 5e-5) value = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    // The point stops the trimming above, so 100.0000 becomes 100 and not 1, and 2.5000 becomes
    // 2.5.
    if (s.back() == '.') s.pop_back();
    return s;
}

// Adds no escapes: the text must hold no quotes, backslashes or control characters for the JSON to
// stay valid.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A curve: [[time, value], ...].
std::string Curve(std::initializer_list<std::pair<double, double>> keys) {
    std::string out = "[";
    for (const auto& [time, value] : keys) {
        if (out.size() > 1) out += ", ";
        out += "[" + Number(time) + ", " + Number(value) + "]";
    }
    return out + "]";
}

// The motions every patient's controller plays: offsets in units and degrees, factors of scale.
std::string Animations() {
    struct Track {
        const char* bone;
        const char* property;
        std::string curve;
    };
    struct Motion {
        const char* name;
        double length;
        std::vector<Track> tracks;
    };
    // Each curve runs from time 0 to its motion's length, starting and ending at rest: 0 for
    // offsets and angles, 1 for scales. The exceptions are mouth_open, which ends at -8 degrees
    // and 0.06, and mouth_close, which starts from those values, so the two must change together.
    const std::vector<Motion> motions = {
        {"idle", 2, {{"body", "scaleY", Curve({{0, 1}, {1, 1.025}, {2, 1}})},
                     {"head", "rotation", Curve({{0, 0}, {1, 2.5}, {2, 0}})},
                     {"tail", "rotation", Curve({{0, 0}, {1, 8}, {2, 0}})}}},
        {"complain", 1.2, {{"head", "rotation", Curve({{0, 0}, {0.2, -9}, {0.45, 9}, {0.7, -9}, {0.95, 6}, {1.2, 0}})},
                           {"head", "y", Curve({{0, 0}, {0.3, -0.08}, {1.2, 0}})},
                           {"body", "scaleY", Curve({{0, 1}, {0.3, 0.96}, {1.2, 1}})},
                           {"tail", "rotation", Curve({{0, 0}, {0.4, -14}, {1.2, 0}})}}},
        {"complain_droop", 1.4, {{"head", "rotation", Curve({{0, 0}, {0.5, 13}, {1, 13}, {1.4, 0}})},
                                 {"head", "y", Curve({{0, 0}, {0.5, -0.16}, {1, -0.16}, {1.4, 0}})},
                                 {"body", "scaleY", Curve({{0, 1}, {0.5, 0.95}, {1, 0.95}, {1.4, 1}})},
                                 {"tail", "rotation", Curve({{0, 0}, {0.5, -20}, {1.4, 0}})}}},
        {"happy", 1, {{"body", "y", Curve({{0, 0}, {0.25, 0.4}, {0.5, 0}, {0.75, 0.22}, {1, 0}})},
                      {"body", "scaleY", Curve({{0, 1}, {0.12, 1.05}, {0.5, 0.94}, {0.62, 1.03}, {1, 1}})},
                      {"head", "rotation", Curve({{0, 0}, {0.25, 6}, {0.5, -6}, {0.75, 4}, {1, 0}})},
                      {"tail", "rotation", Curve({{0, 0}, {0.15, 24}, {0.3, -24}, {0.45, 24}, {0.6, -24}, {0.8, 12}, {1, 0}})}}},
        {"look", 1.2, {{"head", "rotation", Curve({{0, 0}, {0.3, 11}, {0.7, 11}, {0.9, -7}, {1.2, 0}})},
                       {"head", "x", Curve({{0, 0}, {0.3, -0.05}, {0.7, -0.05}, {0.9, 0.04}, {1.2, 0}})},
                       {"eye_left", "x", Curve({{0, 0}, {0.3, -0.08}, {0.7, -0.08}, {0.9, 0.06}, {1.2, 0}})},
                       {"eye_right", "x", Curve({{0, 0}, {0.3, -0.08}, {0.7, -0.08}, {0.9, 0.06}, {1.2, 0}})}}},
        {"look_up", 1.2, {{"head", "rotation", Curve({{0, 0}, {0.3, -6}, {0.9, -6}, {1.2, 0}})},
                          {"head", "y", Curve({{0, 0}, {0.3, 0.05}, {0.9, 0.05}, {1.2, 0}})},
                          {"eye_left", "y", Curve({{0, 0}, {0.3, 0.07}, {0.9, 0.07}, {1.2, 0}})},
                          {"eye_right", "y", Curve({{0, 0}, {0.3, 0.07}, {0.9, 0.07}, {1.2, 0}})}}},
        {"wiggle", 1, {{"body", "rotation", Curve({{0, 0}, {0.2, 6}, {0.4, -6}, {0.6, 6}, {0.8, -4}, {1, 0}})},
                       {"head", "rotation", Curve({{0, 0}, {0.2, -4}, {0.4, 4}, {0.6, -4}, {0.8, 3}, {1, 0}})},
                       {"tail", "rotation", Curve({{0, 0}, {0.2, 20}, {0.4, -20}, {0.6, 20}, {0.8, -10}, {1, 0}})}}},
        {"flinch", 0.6, {{"body", "x", Curve({{0, 0}, {0.08, -0.14}, {0.3, 0.03}, {0.6, 0}})},
                         {"head", "rotation", Curve({{0, 0}, {0.08, -12}, {0.6, 0}})},
                         {"tail", "rotation", Curve({{0, 0}, {0.08, 30}, {0.6, 0}})}}},
        {"swallow", 1, {{"head", "y", Curve({{0, 0}, {0.3, 0.07}, {0.6, -0.07}, {1, 0}})},
                        {"head", "rotation", Curve({{0, 0}, {0.3, -7}, {0.6, 5}, {1, 0}})}}},
        {"sneeze", 1, {{"head", "rotation", Curve({{0, 0}, {0.45, -15}, {0.55, 12}, {1, 0}})},
                       {"head", "y", Curve({{0, 0}, {0.45, 0.06}, {0.55, -0.1}, {1, 0}})},
                       {"body", "scaleY", Curve({{0, 1}, {0.45, 1.04}, {0.55, 0.94}, {1, 1}})}}},
        {"mouth_open", 0.4, {{"head", "rotation", Curve({{0, 0}, {0.4, -8}})}, {"head", "y", Curve({{0, 0}, {0.4, 0.06}})}}},
        {"mouth_close", 0.4, {{"head", "rotation", Curve({{0, -8}, {0.4, 0}})}, {"head", "y", Curve({{0, 0.06}, {0.4, 0}})}}},
        {"shut_eyes", 1.2, {{"eye_left", "scaleY", Curve({{0, 1}, {0.15, 0.12}, {1, 0.12}, {1.2, 1}})},
                            {"eye_right", "scaleY", Curve({{0, 1}, {0.15, 0.12}, {1, 0.12}, {1.2, 1}})},
                            {"head", "rotation", Curve({{0, 0}, {0.15, -4}, {1, -4}, {1.2, 0}})}}},
    };
    std::string out = "  \"animations\": {\n";
    for (std::size_t m = 0; m < motions.size(); ++m) {
        const Motion& motion = motions[m];
        out += "    " + Quoted(motion.name) + ": {\"length\": " + Number(motion.length) + ", \"bones\": {";
        // Tracks of one bone go together, in the order the bones first appear.
        std::vector<std::string> bones;
        // Keys of a JSON object should be unique, so a bone with several tracks, like the head in
        // "complain", needs one object holding them all.
        for (const Track& track : motion.tracks) {
            if (std::find(bones.begin(), bones.end(), track.bone) == bones.end()) bones.push_back(track.bone);
        }
        for (std::size_t b = 0; b < bones.size(); ++b) {
            out += (b > 0 ? ", " : "") + Quoted(bones[b]) + ": {";
            bool first = true;
            for (const Track& track : motion.tracks) {
                if (track.bone != bones[b]) continue;
                out += (first ? "" : ", ") + Quoted(track.property) + ": " + track.curve;
                first = false;
            }
            out += "}";
        }
        out += std::string("}}") + (m + 1 < motions.size() ? "," : "") + "\n";
    }
    return out + "  }\n";
}

std::vector<std::uint8_t> SkeletonFile(const PatientRig& rig) {
    const Figure figure = rig.figure();
    const std::vector<Part> parts = PartsOf(rig, figure);
    // Figure pixels to skeleton units: the origin at the picture's centre, y up.
    auto toUnits = [&figure](FigurePoint p) {
        return FigurePoint{(p.x - figure.width / 2.0) / kPixelsPerUnit, (figure.height / 2.0 - p.y) / kPixelsPerUnit};
    };
    const struct {
        const char* name;
        const char* parent;
    } bones[] = {{"root", nullptr}, {"body", "root"}, {"tail", "body"}, {"head", "body"}, {"eye_left", "head"}, {"eye_right", "head"}};
    // The root sits at the picture's centre, which is (0, 0) in units. The figure's joints must
    // supply the other five bones, as where.at throws std::out_of_range for a missing one.
    std::map<std::string, FigurePoint> where = {{"root", {figure.width / 2.0, figure.height / 2.0}}};
    for (const auto& [joint, point] : figure.joints) where[joint] = point;

    std::string out = "{\n  \"bones\": [\n";
    for (std::size_t i = 0; i < std::size(bones); ++i) {
        const FigurePoint at = toUnits(where.at(bones[i].name));
        // Positions are written relative to the parent. Plain subtraction is enough because the
        // bones are given no rotation or scale at rest.
        const FigurePoint from = bones[i].parent != nullptr ? toUnits(where.at(bones[i].parent)) : FigurePoint{0, 0};
        out += "    {\"name\": " + Quoted(bones[i].name);
        if (bones[i].parent != nullptr) out += ", \"parent\": " + Quoted(bones[i].parent);
        out += ", \"x\": " + Number(at.x - from.x) + ", \"y\": " + Number(at.y - from.y) + "}";
        out += i + 1 < std::size(bones) ? ",\n" : "\n";
    }
    out += "  ],\n  \"slots\": [\n";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += "    {\"name\": " + Quoted(parts[i].slot) + ", \"bone\": " + Quoted(parts[i].bone) +
               ", \"attachment\": " + Quoted(parts[i].slot) + "}" + (i + 1 < parts.size() ? ",\n" : "\n");
    }
    out += "  ],\n  \"skins\": {\n";
    std::vector<std::string> skins;
    for (const Part& part : parts) {
        if (std::find(skins.begin(), skins.end(), part.skin) == skins.end()) skins.push_back(part.skin);
    }
    for (std::size_t s = 0; s < skins.size(); ++s) {
        out += "    " + Quoted(skins[s]) + ": {\n";
        std::vector<std::string> entries;
        for (const Part& part : parts) {
            if (part.skin != skins[s]) continue;
            // The part is drawn again just for its centre, which depends on the crop. The offset
            // runs from the bone to that centre, so at rest the sprite falls back on the pixels it
            // was cut from.
            const FigurePoint centre = toUnits(Draw(figure, part).centre);
            const FigurePoint bone = toUnits(where.at(part.bone));
            entries.push_back("      " + Quoted(part.slot) + ": {" + Quoted(part.slot) + ": {\"sprite\": " +
                              Quoted(SpritePath(rig, part)) + ", \"x\": " + Number(centre.x - bone.x) +
                              ", \"y\": " + Number(centre.y - bone.y) + "}}");
        }
        for (std::size_t e = 0; e < entries.size(); ++e) out += entries[e] + (e + 1 < entries.size() ? ",\n" : "\n");
        out += std::string("    }") + (s + 1 < skins.size() ? ",\n" : "\n");
    }
    out += "  },\n" + Animations() + "}\n";
    return {out.begin(), out.end()};
}

}  // namespace

std::vector<Output> PatientRigOutputs(const PatientRig& rig) {
    std::vector<Output> outputs;
    // The figure is a temporary, gone before the loop body runs; parts hold copies of the layer
    // names, so they don't depend on it.
    for (const Part& part : PartsOf(rig, rig.figure())) {
        // Captured by value: part is a loop variable and rig the caller's object, and the closure
        // may outlive both.
        outputs.push_back({SpritePath(rig, part), [rig, part] { return Draw(rig.figure(), part).canvas->EncodePng(); }});
    }
    outputs.push_back({"skeletons/" + rig.name + ".json", [rig] { return SkeletonFile(rig); }});
    return outputs;
}

}  // namespace Artgen
