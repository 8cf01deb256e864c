/*
 * Stores an image as one flat byte array and does its pixel reads, writes and bulk copies on the
 * CPU. Single-pixel reads go through the wrap mode and writes do not, and both use IndexOf for the
 * byte offset. Bulk colour calls are built on the single-pixel ones, so the format is handled in
 * one place for each direction. Changing pixels leaves the apply count alone; Apply raises it.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Maps any coordinate into 0..size-1; size must be at least 1, which the constructor ensures. C++
// remainders keep the sign of the left operand, so with size 2 a repeated -1 gives -1 and needs
// the added 2 to become 1.
int Wrap(int value, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(value, 0, size - 1);
    const int wrapped = value % size;
    return wrapped < 0 ? wrapped + size : wrapped;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : _width(std::max(1, width)), _height(std::max(1, height)), _format(format) {
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * static_cast<std::size_t>(bytesPerPixel()), 0);
}

bool Texture2D::CheckReadable() const {
    if (_readable) return true;
    Log::Error("[Texture2D] '" + name() + "' is not readable: its pixels were released by Apply(true)", this);
    return false;
}

// Rows are stored one after another: in an RGBA32 texture 3 pixels wide, (2, 1) starts at byte (1
// * 3 + 2) * 4 = 20. There is no range check, so callers bring coordinates inside first.
std::size_t Texture2D::IndexOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) *
           static_cast<std::size_t>(bytesPerPixel());
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!CheckReadable()) return Color::clear;
    const std::size_t i = IndexOf(Wrap(x, _width, _wrapMode), Wrap(y, _height, _wrapMode));
    if (_format == TextureFormat::Alpha8) return Color(1, 1, 1, static_cast<float>(_pixels[i]) / 255.f);
    return Color32(_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half steps, hence the 0.5. With width 2, u = 0.5 gives x = 0.5, an even
    // mix of pixels 0 and 1; u = 0 gives -0.5, so pixel -1 is asked for and the wrap mode picks
    // it.
    const float x = u * static_cast<float>(_width) - 0.5f;
    const float y = v * static_cast<float>(_height) - 0.5f;
    const float x0 = std::floor(x);
    const float y0 = std::floor(y);
    const float fx = x - x0;
    const float fy = y - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    const Color bottom = Color::LerpUnclamped(GetPixel(ix, iy), GetPixel(ix + 1, iy), fx);
    const Color top = Color::LerpUnclamped(GetPixel(ix, iy + 1), GetPixel(ix + 1, iy + 1), fx);
    return Color::LerpUnclamped(bottom, top, fy);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!CheckReadable() || x < 0 || y < 0 || x >= _width || y >= _height) return;
    const Color32 c = color;
    const std::size_t i = IndexOf(x, y);
    if (_format == TextureFormat::Alpha8) {
        _pixels[i] = c.a;
        return;
    }
    _pixels[i] = c.r;
    _pixels[i + 1] = c.g;
    _pixels[i + 2] = c.b;
    _pixels[i + 3] = c.a;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out;
    if (!CheckReadable()) return out;
    out.reserve(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) out.push_back(Color32(GetPixel(x, y)));
    }
    return out;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    for (Color32 c : GetPixels32()) out.push_back(c);
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (!CheckReadable()) return;
    if (pixels.size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {
        Log::Error("[Texture2D] SetPixels needs " + std::to_string(_width * _height) + " colours, got " +
                       std::to_string(pixels.size()),
                   this);
        return;
    }
    for (int y = 0; y < _height; ++y) {
        // SetPixel applies the format, so an Alpha8 texture keeps only each colour's alpha.
        for (int x = 0; x < _width; ++x) SetPixel(x, y, pixels[static_cast<std::size_t>(y * _width + x)]);
    }
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    std::vector<Color32> converted(pixels.begin(), pixels.end());
    SetPixels32(converted);
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> bytes) {
    if (!CheckReadable()) return false;
    if (bytes.size() != _pixels.size()) {
        Log::Error("[Texture2D] LoadRawTextureData needs " + std::to_string(_pixels.size()) + " bytes for '" + name() +
                       "', got " + std::to_string(bytes.size()),
                   this);
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), _pixels.begin());
    return true;
}

void Texture2D::Apply(bool makeNoLongerReadable) {
    ++_applyCount;
    // Nothing sets _readable back to true, so this is one-way.
    if (makeNoLongerReadable) _readable = false;
}

}  // namespace Engine
