#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace Detail {
class ComponentListCore;
}

// Where a component stands in one ComponentList: a member of the component, one for each list
// it can join. While the component is listed the slot holds its place, which makes adding,
// finding and removing it constant-time; when the slot goes with the component's memory, the
// component leaves the list, so a list never holds a component that is gone.
class ComponentListSlot {
public:
    ComponentListSlot() = default;
    ~ComponentListSlot();
    ComponentListSlot(const ComponentListSlot&) = delete;
    ComponentListSlot& operator=(const ComponentListSlot&) = delete;

    bool listed() const { return _list != nullptr; }

private:
    friend class Detail::ComponentListCore;

    Detail::ComponentListCore* _list = nullptr;
    std::uint32_t _place = 0;
};

namespace Detail {

// What every ComponentList does whatever its component type: the entries in the order added,
// with a hole where a component left, closed up once holes are the larger part and no walk is
// under way (so removals cost constant time, amortised, and walks need no copy).
class ComponentListCore {
public:
    ComponentListCore() = default;
    ~ComponentListCore();
    ComponentListCore(const ComponentListCore&) = delete;
    ComponentListCore& operator=(const ComponentListCore&) = delete;

    // The number of listed components.
    std::size_t size() const { return _items.size() - _holes; }
    bool empty() const { return size() == 0; }

    void Remove(ComponentListSlot& slot);

protected:
    void Add(void* item, ComponentListSlot& slot);
    void RemoveAt(std::size_t place);

    // Calls visit(item, place) for the entries there were when the walk began, skipping those
    // removed meanwhile; entries added meanwhile wait for the next walk.
    template <class Visit>
    void Walk(const Visit& visit) const {
        ++_walks;
        struct End {
            const ComponentListCore& list;
            ~End() {
                if (--list._walks == 0) list.CloseHolesIfSparse();
            }
        } end{*this};
        const std::size_t count = _items.size();
        for (std::size_t place = 0; place < count; ++place) {
            if (void* item = _items[place]) visit(item, place);
        }
    }

private:
    void CloseHolesIfSparse() const;

    // Mutable so that a const walk may close the holes that removals made during it.
    mutable std::vector<void*> _items;  // null where a component left
    mutable std::vector<ComponentListSlot*> _slots;
    mutable std::size_t _holes = 0;
    mutable int _walks = 0;
};

}  // namespace Detail

// The components a per-world service keeps (renderers, animators, particle systems, sprite
// masks, render overlays), in the order they were added. Each component keeps a
// ComponentListSlot for the list, which makes Add (once per component), Remove and the test of
// membership constant-time. A component leaves the list when removed or when its memory goes;
// its service removes it when it is disabled or destroyed, so walks read no handles.
//
// A walk visits the components listed when it began, in order. The visit may add and remove
// components: one removed is not visited from then on, one added (also one removed and added
// again) waits for the next walk.
template <class T>
class ComponentList : public Detail::ComponentListCore {
public:
    // Adds `item` at the end, with `slot` its slot for this list; nothing when already listed.
    void Add(T& item, ComponentListSlot& slot) { ComponentListCore::Add(&item, slot); }

    // Removes the components for which drop(item) is true.
    template <class Drop>
    void RemoveIf(const Drop& drop) {
        Walk([&](void* item, std::size_t place) {
            if (drop(*static_cast<T*>(item))) RemoveAt(place);
        });
    }

    // Calls visit(item) for each component, in order; what it throws goes to the caller.
    template <class Fn>
    void Visit(const Fn& visit) const {
        Walk([&](void* item, std::size_t) { visit(*static_cast<T*>(item)); });
    }

    // Calls step(item) for each component, in order, and logs what a step throws with the
    // component as context, so one bad component does not stop the others.
    template <class Step>
    void ForEach(const Step& step) {
        Walk([&](void* item, std::size_t) {
            T& component = *static_cast<T*>(item);
            try {
                step(component);
            } catch (...) {
                Log::Exception(std::current_exception(), &component);
            }
        });
    }
};

}  // namespace Engine
