#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color32.h"
#include "paint/Detail/Blend.h"
#include "paint/Detail/PreparedStamp.h"

namespace Tintora {

// The picture of a paint surface on the CPU: the pixels being painted and a copy of them as they
// were read, to restore them from. Both are RGBA bytes, row 0 at texture coordinate v = 0.
// The paint alpha is the paintable mask: a pixel whose alpha is 0 is never changed by a stamp or
// a clear, and alpha is never raised, only set to 0 (SetAlpha, MarkOutside).
class PaintPicture {
public:
    // The part of the picture a stamp of `width` x `height` with its first pixel at (left, top)
    // covers: picture columns [x0, x1) and rows [y0, y1). None when it misses the picture.
    struct Area {
        int x0, y0, x1, y1;
    };

    // Replaces both copies with `pixels` (width * height * 4 bytes).
    void Reset(int width, int height, std::vector<std::uint8_t> pixels);

    int width() const { return _width; }
    int height() const { return _height; }
    // Valid until the next Reset.
    std::span<const std::uint8_t> paintPixels() const { return _paintPixels; }
    std::span<const std::uint8_t> clearPixels() const { return _clearPixels; }

    std::optional<Area> Clip(int left, int top, int width, int height) const;

    // Blends a stamp with its pixel (0, 0) at (left, top); what falls outside is skipped.
    void Stamp(const Detail::PreparedStamp& stamp, int stampWidth, int stampHeight, int left, int top);
    void Stamp(std::span<const std::uint8_t> stamp, int stampWidth, int stampHeight, int left, int top,
               const Detail::BlendRule& rule);

    // Every paintable pixel takes the colour's red, green and blue.
    void Clear(Engine::Color32 color);
    // Every paintable pixel takes its red, green and blue back from the copy as read.
    void Restore();

    // The paint alpha as a float (0 to 255); 0 outside the picture.
    float GetAlpha(int x, int y) const;
    // Makes the pixel non-paintable; ignored outside the picture.
    void SetAlpha(int x, int y);

    // Marks as non-paintable the frame of the picture and the pixels of the mask (RGBA bytes of the
    // picture's size) whose alpha is 0 and that four sweeps connect to it: rows up with x up,
    // rows up with x down, rows down with x up, each looking at the two neighbours it has visited;
    // then rows down with x down, looking at its neighbours as the third sweep left them.
    void MarkOutside(std::span<const std::uint8_t> mask);

private:
    std::size_t IndexOf(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    }
    template <class Fill>
    void Recolor(const Fill& colorOf);

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _paintPixels;
    std::vector<std::uint8_t> _clearPixels;
};

}  // namespace Tintora
