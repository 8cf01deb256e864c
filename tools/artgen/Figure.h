#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Artgen {

// One part of a character (body, head, ears, eyes, pupils, nose, mouth, a sick mark ...), drawn
// in the character's own pixel frame so that the parts stacked in order make the whole character.
struct FigureLayer {
    enum class Kind { Healthy, SickMark };
    std::string name;
    Kind kind = Kind::Healthy;
    std::function<void(cairo_t*)> draw;
};

// A point of a character's pixel frame.
struct FigurePoint {
    double x = 0;
    double y = 0;
};

// A character as a stack of layers, back to front, on a canvas of the given size.
struct Figure {
    int width = 0;
    int height = 0;
    std::vector<FigureLayer> layers;
    // Where the parts of its skeleton turn: "body" (the middle of the body), "head" (the neck),
    // "tail" (its root), "eye_left" and "eye_right" (the pupils' centres, left as seen).
    std::map<std::string, FigurePoint> joints;

    void Add(std::string name, std::function<void(cairo_t*)> draw) {
        layers.push_back({std::move(name), FigureLayer::Kind::Healthy, std::move(draw)});
    }
    void AddSickMark(std::string name, std::function<void(cairo_t*)> draw) {
        layers.push_back({std::move(name), FigureLayer::Kind::SickMark, std::move(draw)});
    }
};

// Draws, back to front, every layer of `figure` of the given kind.
void DrawFigure(cairo_t* cr, const Figure& figure, FigureLayer::Kind kind);

}  // namespace Artgen
