/*
 * Resolves a draw's material and block into a texture, a tint and texture coordinates, then
 * collects the resulting triangles into a pending backend call. Begin must come before drawing and
 * End after it. Draw prepares the geometry in _work and passes it to Emit, which either extends
 * _batch or flushes it and starts another. Effect textures are cached per source and refilled when
 * their key of input values changes, while _uploaded remembers which apply count of each texture
 * the backend holds.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Detail/GeometryClip.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

// The values serve as the low bit of a cache slot, so they must stay 0 and 1 unless the slot
// formula changes too.
enum CacheKind { kTransitionCache = 0, kMaskCache = 1 };

struct PropertyIds {
    int color = Shader::PropertyToID("_Color");
    int mainTex = Shader::PropertyToID("_MainTex");
    int paintTex = Shader::PropertyToID("_PaintTex");
    int maskValue = Shader::PropertyToID("_MaskValue");
    int maskSpread = Shader::PropertyToID("_MaskSpread");
    int maskTex = Shader::PropertyToID("_MaskTex");
    int transitionColor = Shader::PropertyToID("_TransitionColor");
    int minX = Shader::PropertyToID("_MinX");
    int maxX = Shader::PropertyToID("_MaxX");
    int minY = Shader::PropertyToID("_MinY");
    int maxY = Shader::PropertyToID("_MaxY");
};

const PropertyIds& Ids() {
    // Built on first use, so the names are looked up once and not on each draw.
    static const PropertyIds ids;
    return ids;
}

// The block that holds `id` for this draw: the renderer's block first, then the material.
const MaterialPropertyBlock* Holder(const DrawSettings& s, int id) {
    // The choice is made per property: a block that sets just the colour leaves the other values
    // to the material.
    if (s.block != nullptr && s.block->HasProperty(id)) return s.block;
    if (s.material != nullptr && s.material->HasProperty(id)) return s.material;
    return nullptr;
}

Color ColorOf(const DrawSettings& s, int id, Color fallback) {
    const MaterialPropertyBlock* holder = Holder(s, id);
    return holder != nullptr ? holder->GetColor(id) : fallback;
}

float FloatOf(const DrawSettings& s, int id, float fallback) {
    const MaterialPropertyBlock* holder = Holder(s, id);
    return holder != nullptr ? holder->GetFloat(id) : fallback;
}

// Colour to bytes for the screen: rounds half up, cheaper than Color32's exact conversion.
Color32 ScreenColor(const Color& c) {
    // Clamping comes first so the cast stays within a byte; 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>((v <= 0.f ? 0.f : v >= 1.f ? 1.f : v) * 255.f + 0.5f); };
    return Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Cache keys hold exact bits, so even the smallest change in a value counts as a change.
std::uint64_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// uv * scale + offset of the texture `textureId`, block over material.
Vector4 UvTransform(const DrawSettings& s, int textureId) {
    const MaterialPropertyBlock* holder = nullptr;
    // Looked up separately from the texture itself, so a block can shift a texture that the
    // material supplies.
    if (s.block != nullptr && s.block->HasTextureTransform(textureId)) holder = s.block;
    else if (s.material != nullptr && s.material->HasTextureTransform(textureId)) holder = s.material;
    if (holder == nullptr) return Vector4(1, 1, 0, 0);
    const Vector2 scale = holder->GetTextureScale(textureId);
    const Vector2 offset = holder->GetTextureOffset(textureId);
    return Vector4(scale.x, scale.y, offset.x, offset.y);
}

// The part of the geometry's texture-coordinate span that the crop fractions keep.
Rect CropRect(const Geometry& geometry, const DrawSettings& s) {
    if (geometry.vertices.empty()) return Rect();
    Vector2 low = geometry.vertices.front().uv, high = low;
    for (const Vertex& v : geometry.vertices) {
        low = Vector2::Min(low, v.uv);
        high = Vector2::Max(high, v.uv);
    }
    const Vector2 span = high - low;
    const PropertyIds& ids = Ids();
    // The fractions are relative to the span the geometry uses, which may be a small part of the
    // texture. For a span of 0.5 to 0.75, a minimum of 0.5 cuts at 0.625. The defaults 0 and 1
    // keep the full span.
    return Rect::MinMaxRect(low.x + span.x * FloatOf(s, ids.minX, 0), low.y + span.y * FloatOf(s, ids.minY, 0),
                            low.x + span.x * FloatOf(s, ids.maxX, 1), low.y + span.y * FloatOf(s, ids.maxY, 1));
}

}  // namespace

// An effect texture with the input values it was last filled from and the last frame that asked
// for it.
struct DrawContext::Cached {
    std::unique_ptr<Texture2D> texture;
    std::vector<std::uint64_t> key;
    int lastFrame = 0;
};

DrawContext::DrawContext() = default;
// Defined here because destroying the cache needs the complete Cached type, which the header only
// declares.
DrawContext::~DrawContext() = default;

void DrawContext::Begin(IRenderBackend& backend, int width, int height, std::span<const Detail::MaskView> masks) {
    _backend = &backend;
    _width = width;
    _height = height;
    // The views are copied, so the caller's span may go away after Begin, but the sprites they
    // point to are still read by later MaskedSprite calls.
    _masks.assign(masks.begin(), masks.end());
    _batch.Clear();
    ++_frame;
    backend.BeginFrame(width, height);
}

void DrawContext::End() {
    // The pending call goes out first, while the textures it names have not yet been dropped or
    // released.
    Flush();
    // Entries used this frame carry its number; any other number means the source stopped asking
    // for the effect.
    std::erase_if(_cache, [this](const auto& entry) { return entry.second.lastFrame != _frame; });
    for (auto it = _uploaded.begin(); it != _uploaded.end();) {
        if (ObjectRegistry::IsAlive(it->first)) {
            ++it;
            continue;
        }
        // The texture object no longer exists, so the backend is told by handle.
        if (_backend != nullptr) _backend->ReleaseTexture(it->first);
        it = _uploaded.erase(it);
    }
    if (_backend != nullptr) _backend->EndFrame();
    _masks.clear();
}

void DrawContext::Clear(Color color) {
    // Draws made before the clear must reach the backend before it, or they would appear on top of
    // the cleared screen.
    Flush();
    if (_backend != nullptr) _backend->Clear(color);
}

bool DrawContext::NeedsUpload(const Texture2D& texture) const {
    const auto it = _uploaded.find(texture.handle());
    return it == _uploaded.end() || it->second != texture.applyCount();
}

void DrawContext::EnsureUploaded(const Texture2D& texture) {
    // try_emplace leaves an existing entry alone, so a texture seen before still shows its old
    // count for the comparison below. Needs the backend set by Begin.
    auto [it, inserted] = _uploaded.try_emplace(texture.handle(), texture.applyCount());
    if (!inserted && it->second == texture.applyCount()) return;
    it->second = texture.applyCount();
    _backend->UploadTexture(texture);
}

template <class Fill>
Texture2D* DrawContext::CachedTexture(const Object* source, int kind, int width, int height,
                                      std::vector<std::uint64_t> key, const Fill& fill) {
    // Doubling the handle leaves the low bit for the kind: handle 7 owns slots 14 and 15, so one
    // source can hold both effects at once.
    const std::uint64_t slot = (source != nullptr ? source->handle() : 0) * 2 + static_cast<std::uint64_t>(kind);
    Cached& cached = _cache[slot];
    cached.lastFrame = _frame;
    if (cached.texture == nullptr || cached.texture->width() != width || cached.texture->height() != height) {
        cached.texture = std::make_unique<Texture2D>(width, height);
        cached.texture->SetName(source != nullptr ? source->name() + " (effect)" : "effect");
        // The new texture has no content yet, and an empty key forces the fill below even when the
        // inputs are the same as before.
        cached.key.clear();
    }
    if (cached.key != key) {
        fill(*cached.texture);
        // Stored after the fill, so a fill that throws does not leave the new key on old pixels.
        cached.key = std::move(key);
    }
    return cached.texture.get();
}

Texture2D* DrawContext::TransitionTexture(const DrawSettings& s) {
    const PropertyIds& ids = Ids();
    const MaterialPropertyBlock* holder = Holder(s, ids.maskTex);
    const Texture2D* mask = holder != nullptr ? holder->GetTexture(ids.maskTex) : nullptr;
    if (mask == nullptr) return nullptr;
    const float value = FloatOf(s, ids.maskValue, 0);
    const float spread = FloatOf(s, ids.maskSpread, 0);
    const Color color = ColorOf(s, ids.transitionColor, Color::black);
    // The apply count stands for the mask's pixels, so a mask that is edited and applied again
    // causes a refill without comparing pixels.
    std::vector<std::uint64_t> key{mask->handle(), mask->applyCount(), Bits(value), Bits(spread), Bits(color.r),
                                   Bits(color.g), Bits(color.b), Bits(color.a)};
    return CachedTexture(s.source, kTransitionCache, mask->width(), mask->height(), std::move(key),
                         [&](Texture2D& out) { Detail::FillTransitionMask(*mask, value, spread, color, out); });
}

Texture2D* DrawContext::MaskedSprite(const Object& source, const Sprite& sprite, const Matrix4x4& spriteToWorld, bool inside) {
    const Texture2D* texture = sprite.texture();
    if (texture == nullptr) return nullptr;
    std::vector<std::uint64_t> key{texture->handle(), texture->applyCount(), inside ? 1u : 0u};
    for (float v : spriteToWorld.values) key.push_back(Bits(v));
    // Each mask lengthens the key, so adding or removing one also changes it. A mask without a
    // texture writes zeros to hold its place.
    for (const Detail::MaskView& mask : _masks) {
        const Texture2D* maskTexture = mask.sprite->texture();
        key.push_back(maskTexture != nullptr ? maskTexture->handle() : 0);
        key.push_back(maskTexture != nullptr ? maskTexture->applyCount() : 0);
        key.push_back(Bits(mask.alphaCutoff));
        for (float v : mask.worldToMask.values) key.push_back(Bits(v));
    }
    const Rect rect = sprite.rect();
    // The cast truncates, so a rect 0.4 wide would give 0; the texture is kept at least one pixel
    // in each direction.
    return CachedTexture(&source, kMaskCache, std::max(1, static_cast<int>(rect.width)), std::max(1, static_cast<int>(rect.height)),
                         std::move(key), [&](Texture2D& out) {
                             Detail::FillMaskedSprite(sprite, spriteToWorld, _masks, inside, out);
                         });
}

void DrawContext::Draw(const Geometry& geometry, const Matrix4x4& toScreen, const DrawSettings& s) {
    if (_backend == nullptr || geometry.indices.empty()) return;
    const PropertyIds& ids = Ids();
    const ShaderEffect effect = s.material != nullptr ? s.material->effect() : ShaderEffect::Sprite;
    Texture2D* texture = nullptr;
    Color tint = s.tint;
    Vector4 uvTransform(1, 1, 0, 0);
    if (effect == ShaderEffect::TransitionMask) {
        texture = TransitionTexture(s);
        // Without a mask there is no covering layer, so nothing is drawn.
        if (texture == nullptr) return;
    } else if (effect == ShaderEffect::Color) {
        // The texture stays null here, so the geometry is drawn as plain tinted colour.
        tint *= ColorOf(s, ids.color, Color::white);
    } else {
        const int textureId = effect == ShaderEffect::Paint ? ids.paintTex : ids.mainTex;
        const MaterialPropertyBlock* holder = Holder(s, textureId);
        // A holder that has the property decides even if its texture is null; the sprite's texture
        // is used only when neither block nor material has it.
        texture = holder != nullptr ? holder->GetTexture(textureId) : s.texture;
        uvTransform = UvTransform(s, textureId);
        tint *= ColorOf(s, ids.color, Color::white);
    }

    // The changes below are made on a copy held in a member, which leaves the caller's geometry as
    // it was and reuses the buffers' storage.
    _work.Clear();
    _work.indices = geometry.indices;
    _work.vertices.reserve(geometry.vertices.size());
    for (const Vertex& v : geometry.vertices) {
        // Scale comes before offset: u = 0.5 with scale 2 and offset 0.25 becomes 1.25.
        _work.vertices.push_back({v.position, Vector2(v.uv.x * uvTransform.x + uvTransform.z, v.uv.y * uvTransform.y + uvTransform.w),
                                  v.color * tint});
    }
    // Cropping has to come before the repeat split, which moves pieces into 0..1 and would destroy
    // the span the crop is measured from.
    if (effect == ShaderEffect::PuzzleCrop) {
        _scratch.Clear();
        Detail::ClipToUvRect(_work, CropRect(_work, s), _scratch);
        // Swapping makes the result current without copying, and both buffers keep their capacity.
        std::swap(_work, _scratch);
    }
    if (texture != nullptr && texture->wrapMode() == TextureWrapMode::Repeat && Detail::HasUvOutsideUnit(_work)) {
        _scratch.Clear();
        Detail::SplitAtUvCells(_work, _scratch);
        std::swap(_work, _scratch);
    }
    Emit(_work, toScreen, texture, s);
}

void DrawContext::Emit(const Geometry& geometry, const Matrix4x4& toScreen, const Texture2D* texture,
                       const DrawSettings& s) {
    const InstanceHandle handle = texture != nullptr ? texture->handle() : kNoHandle;
    const bool joins = !_batch.pieces.empty() && _batch.texture == handle && _batch.clip == s.clip;
    // A texture changed since the pending call's upload must not change under it. The pending
    // call's texture was uploaded when it began: unless it was applied since, nothing to check.
    const bool changed = texture != nullptr && !(joins && texture->applyCount() == _batchApplyCount) && NeedsUpload(*texture);
    // Flushing comes before the upload further down, so draws already pending are shown with the
    // texture's earlier pixels.
    if (!joins || changed) Flush();
    DrawCommand::Piece piece;
    piece.source = s.source != nullptr ? s.source->handle() : kNoHandle;
    piece.firstVertex = _batch.vertices.size();
    piece.firstIndex = _batch.indices.size();
    const int count = static_cast<int>(geometry.vertices.size());
    // Indices in the call count from its first vertex: with 8 vertices pending, local index 2
    // becomes 10.
    const int base = static_cast<int>(piece.firstVertex);
    for (std::size_t t = 0; t + 2 < geometry.indices.size(); t += 3) {
        const int a = geometry.indices[t], b = geometry.indices[t + 1], c = geometry.indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        _batch.indices.insert(_batch.indices.end(), {base + a, base + b, base + c});
    }
    piece.indexCount = _batch.indices.size() - piece.firstIndex;
    // Returning before any vertex is added leaves no trace of this draw in the pending call.
    if (piece.indexCount == 0) return;
    // Vertices that no kept triangle uses are copied too, since leaving them out would shift the
    // indices written above.
    for (const Vertex& v : geometry.vertices) {
        const Vector3 p = toScreen.MultiplyPoint3x4(v.position);
        _batch.vertices.push_back({Vector2(p.x, p.y), ScreenColor(v.color), v.uv});
    }
    piece.vertexCount = geometry.vertices.size();
    _batch.texture = handle;
    _batch.clip = s.clip;
    _batch.pieces.push_back(piece);
    // A draw that joins an unchanged texture can skip this, as the upload was done when the call
    // began. The count saved here is what later draws compare against.
    if (texture != nullptr && (!joins || changed)) {
        EnsureUploaded(*texture);
        _batchApplyCount = texture->applyCount();
    }
}

void DrawContext::Flush() {
    if (_batch.pieces.empty()) return;
    if (_backend != nullptr) _backend->Draw(_batch);
    // The texture and clip keep their old values, but with no pieces left the next draw cannot
    // join on them.
    _batch.Clear();
}

}  // namespace Engine
