#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "paint/Detail/Blend.h"

namespace Tintora::Detail {

// A stamp stamped many times with one rule (a brush along a stroke): its colours and weights are
// worked out once as floats, so each stamp costs only the blend itself. Gives exactly the bytes of
// BlendPixel with the rule.
class PreparedStamp {
public:
    // Takes the stamp's RGBA bytes (width * height * 4). Keeps no reference to them.
    void Prepare(std::span<const std::uint8_t> pixels, int width, int height, const BlendRule& rule);
    bool isPrepared() const { return _width > 0; }
    void Reset();

    // Blends the stamp's part of `columns` x `rows` pixels from (column, row) onto `paint`.
    // `paintRoom` is how many pixels each paint row holds from the block's first one (at least
    // `columns`): pixels in that room right of the part may be read and written back unchanged.
    void Blend(PixelBlock paint, int paintRoom, int column, int row, int columns, int rows) const;

private:
    struct RowSpan {
        int begin = 0;        // the first pixel with alpha above 0
        int end = 0;          // one past the last
        int opaqueBegin = 0;  // the longest run of pixels of weight 1 (they copy the stamp's colour)
        int opaqueEnd = 0;
    };

    void BlendScalar(PixelBlock paint, int column, int row, int columns, int rows) const;
    void BlendVector(PixelBlock paint, int paintRoom, int column, int row, int columns, int rows) const;

    int _width = 0;
    int _stride = 0;  // pixels a row in the planes: the width and transparent room for eight more
    int _height = 0;
    float _strength = 0;
    // The stamp's bytes, `_stride` pixels a row, and for each row four planes of `_stride` floats
    // one after the other: red, green, blue, and the blend weight (0 where the stamp is
    // transparent).
    std::vector<std::uint8_t> _pixels;
    std::vector<float> _planes;
    std::vector<RowSpan> _spans;
};

}  // namespace Tintora::Detail
