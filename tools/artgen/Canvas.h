#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "tools/artgen/Paint.h"

namespace Artgen {

// An ARGB image the pictures are drawn on, with its cairo context. Coordinates are pixels with the
// origin at the top left and y growing downwards; the image starts fully transparent.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() const { return _context; }
    int width() const { return _width; }
    int height() const { return _height; }

    // The pixel at (x, y) with straight alpha.
    Rgba PixelAt(int x, int y) const;

    // Sets every pixel from `shade(x, y)`, a colour with straight alpha, replacing what was drawn.
    template <class Shade>
    void SetPixels(Shade shade);

    // The picture as a PNG file (straight alpha, no timestamp): the same drawing gives the same bytes.
    std::vector<std::uint8_t> EncodePng() const;

private:
    void StorePixel(int x, int y, double r, double g, double b, double a);

    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _context;
};

template <class Shade>
void Canvas::SetPixels(Shade shade) {
    cairo_surface_flush(_surface);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const auto c = shade(x, y);
            StorePixel(x, y, c.r, c.g, c.b, c.a);
        }
    }
    cairo_surface_mark_dirty(_surface);
}

}  // namespace Artgen
