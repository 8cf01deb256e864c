#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "utils/scroll/IContentHolder.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Scroll {

// The items of a scroll, in order. Content may list item transforms in `_contents`; their views
// join the list when the holder wakes and whenever the views are read, after the views added in
// code. A view is held at most once, destroyed views drop out, and a removed view of `_contents`
// leaves that list too (so it does not come back).
class ContentHolder : public Engine::Behaviour, public Interfaces::IContentHolder {
public:
    static void Reflect(Engine::TypeBuilder<ContentHolder>& t);

    void Awake() override { Refresh(); }

    // Appends the view unless it is held already.
    void AddContent(Interfaces::IContentView& view) override;
    void RemoveContent(Interfaces::IContentView& view) override;
    std::vector<Engine::Ref<Interfaces::IContentView>> GetContentViews() override;

protected:
    // Drops destroyed views and appends the views of `_contents` not held yet.
    void Refresh();
    std::vector<Engine::Ref<Engine::Transform>>& contents() { return _contents; }

private:
    bool Holds(const Interfaces::IContentView& view) const;

    std::vector<Engine::Ref<Engine::Transform>> _contents;
    std::vector<Engine::Ref<Interfaces::IContentView>> _contentViewList;
};

}  // namespace Scroll
