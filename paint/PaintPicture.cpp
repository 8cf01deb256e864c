/*
 * Keeps the paint pixels and the copy as read in two RGBA buffers of one size; after a Reset only
 * the first changes. Stamps are clipped to the picture and their visible part goes on to the
 * Detail blends, while Clear and Restore share one loop that skips pixels of alpha 0. Restore
 * brings back colour but not alpha, so a pixel marked by SetAlpha or MarkOutside stays out of
 * painting until the next Reset.
 */
#include "paint/PaintPicture.h"

#include <algorithm>
#include <cassert>

namespace Tintora {

void PaintPicture::Reset(int width, int height, std::vector<std::uint8_t> pixels) {
    assert(width >= 0 && height >= 0 &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 &&
           "a picture needs width * height * 4 bytes");
    _width = width;
    _height = height;
    // Copied before the move below, which takes the bytes out of the parameter.
    _clearPixels = pixels;
    _paintPixels = std::move(pixels);
}

std::optional<PaintPicture::Area> PaintPicture::Clip(int left, int top, int width, int height) const {
    // With left = -3 and width = 8 on a picture 100 wide, the columns are [0, 5). A stamp that
    // misses the picture or has no size ends with x0 >= x1 or y0 >= y1.
    const Area area{std::max(left, 0), std::max(top, 0), std::min(left + width, _width), std::min(top + height, _height)};
    if (area.x0 >= area.x1 || area.y0 >= area.y1) return std::nullopt;
    return area;
}

void PaintPicture::Stamp(const Detail::PreparedStamp& stamp, int stampWidth, int stampHeight, int left, int top) {
    const auto area = Clip(left, top, stampWidth, stampHeight);
    if (!area) return;
    // The room runs to the end of the picture's row, not of the part, so the blend can handle a
    // row's last pixels as a full block of eight.
    stamp.Blend({&_paintPixels[IndexOf(area->x0, area->y0)], _width}, _width - area->x0, area->x0 - left, area->y0 - top, area->x1 - area->x0,
                area->y1 - area->y0);
}

void PaintPicture::Stamp(std::span<const std::uint8_t> stamp, int stampWidth, int stampHeight, int left, int top,
                         const Detail::BlendRule& rule) {
    assert(stamp.size() == static_cast<std::size_t>(stampWidth) * static_cast<std::size_t>(stampHeight) * 4 &&
           "a stamp needs width * height * 4 bytes");
    const auto area = Clip(left, top, stampWidth, stampHeight);
    if (!area) return;
    // The first visible byte: with left = -3, top = -2 and 8 pixels a row, (2 * 8 + 3) * 4 = 76.
    const std::size_t first =
        (static_cast<std::size_t>(area->y0 - top) * static_cast<std::size_t>(stampWidth) + static_cast<std::size_t>(area->x0 - left)) * 4;
    Detail::BlendRect({&_paintPixels[IndexOf(area->x0, area->y0)], _width}, {&stamp[first], stampWidth}, area->x1 - area->x0,
                      area->y1 - area->y0, rule);
}

template <class Fill>
void PaintPicture::Recolor(const Fill& colorOf) {
    for (std::size_t i = 0; i < _paintPixels.size(); i += 4) {
        if (_paintPixels[i + 3] == 0) continue;
        // The byte offset is passed on so that Restore can read the same pixel of the other
        // buffer; the returned alpha is ignored.
        const Engine::Color32 c = colorOf(i);
        _paintPixels[i] = c.r;
        _paintPixels[i + 1] = c.g;
        _paintPixels[i + 2] = c.b;
    }
}

void PaintPicture::Clear(Engine::Color32 color) {
    Recolor([color](std::size_t) { return color; });
}

void PaintPicture::Restore() {
    Recolor([this](std::size_t i) { return Engine::Color32(_clearPixels[i], _clearPixels[i + 1], _clearPixels[i + 2], 0); });
}

float PaintPicture::GetAlpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0.f;
    return _paintPixels[IndexOf(x, y) + 3];
}

void PaintPicture::SetAlpha(int x, int y) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _paintPixels[IndexOf(x, y) + 3] = 0;
}

void PaintPicture::MarkOutside(std::span<const std::uint8_t> mask) {
    assert(mask.size() == _paintPixels.size() && "the mask must have the picture's size");
    // The frame is cleared first because the sweeps spread from it. They visit inner pixels only,
    // so their neighbour reads stay inside the picture.
    for (int x = 0; x < _width; ++x) {
        SetAlpha(x, 0);
        SetAlpha(x, _height - 1);
    }
    for (int y = 0; y < _height; ++y) {
        SetAlpha(0, y);
        SetAlpha(_width - 1, y);
    }
    auto alpha = [this](int x, int y) { return _paintPixels[IndexOf(x, y) + 3]; };
    // One sweep: `dx`, `dy` step away from the neighbours it looks at; `neighbourAlpha` reads them.
    auto sweep = [&](bool rowsUp, bool columnsUp, const auto& neighbourAlpha) {
        const int dx = columnsUp ? -1 : 1, dy = rowsUp ? -1 : 1;
        for (int row = 1; row <= _height - 2; ++row) {
            const int y = rowsUp ? row : _height - 1 - row;
            for (int column = 1; column <= _width - 2; ++column) {
                const int x = columnsUp ? column : _width - 1 - column;
                if (mask[IndexOf(x, y) + 3] != 0) continue;
                // A mark made here is seen by the next pixel of the same sweep, so one pass can
                // carry it along a whole row; only the last sweep reads a snapshot instead.
                if (neighbourAlpha(x + dx, y) == 0 || neighbourAlpha(x, y + dy) == 0) SetAlpha(x, y);
            }
        }
    };
    sweep(true, true, alpha);
    sweep(true, false, alpha);
    sweep(false, true, alpha);
    // The last sweep reads what the third one left, not its own changes.
    std::vector<std::uint8_t> afterThird(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    for (std::size_t i = 0; i < afterThird.size(); ++i) afterThird[i] = _paintPixels[i * 4 + 3];
    sweep(false, false, [&](int x, int y) {
        return afterThird[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
    });
}

}  // namespace Tintora
