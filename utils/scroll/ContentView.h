#pragma once

#include "engine/core/Behaviour.h"
#include "utils/scroll/IContentView.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Scroll {

// The default item view: it only logs what happens to it and never starts a scroll itself. Real
// item views are components of the using code that implement IContentView.
class ContentView : public Engine::Behaviour, public Interfaces::IContentView {
public:
    static void Reflect(Engine::TypeBuilder<ContentView>& t);

    void SetIdOfObject(int id) override;
    void OnStartScroll() override;
    void OnEndScroll() override;
    void OnCenterPosition() override;
    // Logs "On Tap" and keeps nothing.
    void SubscribeToTap(Interfaces::ScrollToTargetCallback callback) override;
    Engine::Transform& GetTransform() override { return transform(); }

private:
    int _objectIdentifier = 0;
};

}  // namespace Scroll
