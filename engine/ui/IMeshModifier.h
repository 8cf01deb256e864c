#pragma once

namespace Engine {
struct Geometry;
}

namespace Engine::UI {

// A component beside a graphic that changes its geometry after the graphic builds it (for
// effects on text characters: each character is four vertices in text order). The graphic calls
// every enabled modifier on its object, in component order, when it rebuilds; a modifier whose
// result changes calls the graphic's SetVerticesDirty.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(Geometry& geometry) = 0;
};

}  // namespace Engine::UI
