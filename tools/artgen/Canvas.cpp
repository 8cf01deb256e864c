/*
 * Owns a cairo image surface and its context for as long as the canvas lives. Shapes are drawn
 * through the context, while single pixels are read and written directly in the surface's memory,
 * converting between straight alpha and cairo's premultiplied form. Direct access needs a flush
 * first, and writing needs the surface marked dirty afterwards, which SetPixels does around its
 * calls of StorePixel.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace Artgen {
namespace {

// Cairo hands over the PNG in pieces, so each one is appended to the vector behind `closure`.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _context(cairo_create(_surface)) {
    assert(cairo_status(_context) == CAIRO_STATUS_SUCCESS && "a canvas needs a positive size that fits in memory");
    cairo_set_line_join(_context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_context, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(_context);
    cairo_surface_destroy(_surface);
}

Rgba Canvas::PixelAt(int x, int y) const {
    cairo_surface_flush(_surface);
    const unsigned char* row = cairo_image_surface_get_data(_surface) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(_surface);
    const std::uint32_t word = reinterpret_cast<const std::uint32_t*>(row)[x];
    const double a = (word >> 24) / 255.0;
    // Zero alpha would mean dividing by zero below, so such a pixel reads as transparent black.
    if (a == 0) return {0, 0, 0, 0};
    auto channel = [a](std::uint32_t v) { return std::min(1.0, (v & 0xFF) / 255.0 / a); };
    return {channel(word >> 16), channel(word >> 8), channel(word), a};
}

void Canvas::StorePixel(int x, int y, double r, double g, double b, double a) {
    // Red 0.5 at alpha 0.5 gives 63.75, stored as 64 beside alpha 128; PixelAt then gets 64 / 128
    // = 0.5 back.
    auto channel = [a](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
    const std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
    unsigned char* row = cairo_image_surface_get_data(_surface) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(_surface);
    // Cairo keeps premultiplied native-endian 0xAARRGGBB words.
    reinterpret_cast<std::uint32_t*>(row)[x] = (alpha << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

std::vector<std::uint8_t> Canvas::EncodePng() const {
    cairo_surface_flush(_surface);
    std::vector<std::uint8_t> bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(_surface, AppendBytes, &bytes);
    assert(status == CAIRO_STATUS_SUCCESS && "encoding a picture fails only when memory runs out");
    (void)status;
    return bytes;
}

}  // namespace Artgen
