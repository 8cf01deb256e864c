#pragma once

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Engine {

// Handles to the components a per-world service keeps (animators, particle systems, sprite
// masks, render overlays), in the order they were added. Add keeps one entry per component. ForEach walks the entries as they were when it began (a step may add or remove
// some), skips components that are gone, and logs what a step throws with the component as
// context, so one bad component does not stop the others.
template <class T>
class ComponentList {
public:
    void Add(T& item) {
        if (std::find(_items.begin(), _items.end(), Ref<T>(&item)) == _items.end()) _items.emplace_back(&item);
    }
    void Remove(const T& item) {
        std::erase_if(_items, [&](const Ref<T>& entry) { return !entry || entry.Get() == &item; });
    }
    // Forgets components that are gone and those for which drop(item) is true.
    template <class Drop>
    void RemoveIf(const Drop& drop) {
        std::erase_if(_items, [&](const Ref<T>& entry) { return !entry || drop(*entry); });
    }

    // Calls visit(item) for each component still alive, in order; visit must not change the list.
    template <class Visit>
    void ForEachLive(const Visit& visit) const {
        for (const Ref<T>& entry : _items) {
            if (T* item = entry.Get()) visit(*item);
        }
    }

    template <class Step>
    void ForEach(const Step& step) {
        std::vector<Ref<T>> snapshot;
        snapshot.swap(_snapshot);  // reuses one buffer from frame to frame
        snapshot.assign(_items.begin(), _items.end());
        for (const Ref<T>& entry : snapshot) {
            T* item = entry.Get();
            if (item == nullptr) continue;
            try {
                step(*item);
            } catch (...) {
                Log::Exception(std::current_exception(), item);
            }
        }
        snapshot.clear();
        snapshot.swap(_snapshot);
    }

private:
    std::vector<Ref<T>> _items;
    std::vector<Ref<T>> _snapshot;
};

}  // namespace Engine
