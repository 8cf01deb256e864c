#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace Engine {

// RGBA32: four bytes a pixel (r, g, b, a). Alpha8: one byte a pixel, read back as white with that
// alpha.
enum class TextureFormat { RGBA32, Alpha8 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// An image whose pixels live on the CPU, rows from the bottom (row 0 is v = 0). Pixel changes reach
// the screen after Apply; the renderer uploads a texture at most once a frame, when it was applied
// since its last upload, so several Apply calls in one frame cost one upload.
class Texture2D : public Object {
public:
    // A texture of transparent black pixels; sizes below 1 become 1.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    int bytesPerPixel() const { return _format == TextureFormat::RGBA32 ? 4 : 1; }

    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }
    TextureWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

    // False after Apply(true): the CPU copy is kept for drawing, but reading and writing pixels
    // logs an error and does nothing.
    bool isReadable() const { return _readable; }

    // Out-of-range coordinates are clamped or wrapped by the wrap mode.
    Color GetPixel(int x, int y) const;
    // Bilinear sample at texture coordinates (0..1 across the texture), honouring the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    // Ignored outside the texture.
    void SetPixel(int x, int y, Color color);
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;
    // Needs width * height colours; another count is refused with an error.
    void SetPixels32(std::span<const Color32> pixels);
    void SetPixels(std::span<const Color> pixels);

    // Replaces every pixel with bytes in the texture's format (width * height * bytesPerPixel,
    // rows from the bottom). Bytes of another size are refused with an error; returns whether they
    // were taken.
    bool LoadRawTextureData(std::span<const std::uint8_t> bytes);
    // The pixel bytes, for reading. Valid until the texture changes size or is destroyed.
    std::span<const std::uint8_t> GetRawTextureData() const { return _pixels; }
    // The pixel bytes, for writing in place (call Apply afterwards). Same validity.
    std::span<std::uint8_t> rawPixels() { return _pixels; }

    // Marks the pixels for upload. With makeNoLongerReadable the pixels can no longer be read or
    // written from code.
    void Apply(bool makeNoLongerReadable = false);
    // Grows with every Apply; the renderer uploads when it differs from what it last uploaded.
    std::uint64_t applyCount() const { return _applyCount; }

private:
    bool CheckReadable() const;
    std::size_t IndexOf(int x, int y) const;

    int _width;
    int _height;
    TextureFormat _format;
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Clamp;
    bool _readable = true;
    std::uint64_t _applyCount = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Engine
