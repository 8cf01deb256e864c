#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Detail/EffectTextures.h"
#include "engine/render/DrawCommand.h"

namespace Engine {

class IRenderBackend;
class Material;
class MaterialPropertyBlock;
class Object;
class Sprite;
class Texture2D;

// How one piece of geometry is drawn.
struct DrawSettings {
    const Material* material = nullptr;            // null: "Sprites/Default"
    const MaterialPropertyBlock* block = nullptr;  // overrides the material's values; may be null
    Texture2D* texture = nullptr;                  // used when neither sets the effect's texture (a sprite's)
    Color tint = Color::white;                     // multiplies every vertex colour
    std::optional<Rect> clip;                      // screen pixels
    const Object* source = nullptr;                // who draws: named in the commands, keys the caches
};

// What renderers and overlays draw through during a frame: applies the material's effect to the
// geometry, places it on the screen, splits repeating textures into whole-texture pieces, uploads
// textures that changed and hands the result to the backend, consecutive draws with the same
// texture and clip as one call. Owned by the render system; lives across frames so uploads,
// effect textures and the call's buffers are reused.
class DrawContext {
public:
    DrawContext();
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // Starts a frame on `backend`; the sprite masks apply to sprites that interact with masks.
    void Begin(IRenderBackend& backend, int width, int height, std::span<const Detail::MaskView> masks);
    // Ends the frame: drops effect textures not used in it and releases textures that are gone.
    void End();

    int width() const { return _width; }
    int height() const { return _height; }
    IRenderBackend* backend() const { return _backend; }

    // An empty geometry to fill and hand to Draw, reused from draw to draw (valid until the next
    // call).
    Geometry& NewGeometry() {
        _input.Clear();
        return _input;
    }
    // Draws `geometry`, whose positions `toScreen` maps to screen pixels.
    void Draw(const Geometry& geometry, const Matrix4x4& toScreen, const DrawSettings& settings);
    void Clear(Color color);

    // The sprite's pixels cut by this frame's sprite masks (inside or outside them), for a sprite
    // placed by `spriteToWorld`; remade only when an input changes. Owned by the context; valid
    // for this frame.
    Texture2D* MaskedSprite(const Object& source, const Sprite& sprite, const Matrix4x4& spriteToWorld, bool inside);

    // Uploads the texture when it was applied since its last upload (at most once per Apply).
    void EnsureUploaded(const Texture2D& texture);

private:
    struct Cached;
    template <class Fill>
    Texture2D* CachedTexture(const Object* source, int kind, int width, int height, std::vector<std::uint64_t> key,
                             const Fill& fill);
    Texture2D* TransitionTexture(const DrawSettings& settings);
    void Emit(const Geometry& geometry, const Matrix4x4& toScreen, const Texture2D* texture, const DrawSettings& settings);
    // Hands the pending call to the backend.
    void Flush();
    bool NeedsUpload(const Texture2D& texture) const;

    IRenderBackend* _backend = nullptr;
    int _width = 0;
    int _height = 0;
    int _frame = 0;
    std::vector<Detail::MaskView> _masks;
    std::unordered_map<InstanceHandle, std::uint64_t> _uploaded;  // texture -> apply count uploaded
    std::unordered_map<std::uint64_t, Cached> _cache;
    Geometry _input;
    Geometry _work;
    Geometry _scratch;
    DrawCommand _batch;  // the pending call: draws that share its texture and clip join it
    std::uint64_t _batchApplyCount = 0;  // the apply count of its texture at its upload
};

}  // namespace Engine
