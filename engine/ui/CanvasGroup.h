#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
class Transform;
}  // namespace Engine

namespace Engine::UI {

// Applies to every graphic and selectable of its object's tree: alpha multiplies their alpha,
// interactable false makes selectables not interactable, blocksRaycasts false lets pointers pass
// through its graphics. Nested groups combine (alphas multiply, any false wins) up to a group
// that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    static void Reflect(TypeBuilder<CanvasGroup>& t);

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // The combined state of the enabled groups from `transform` up.
    struct Combined {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Combined CombinedFor(const Transform& transform);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI
