#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class Behaviour;
}

namespace Engine::Detail {

// Behaviours ordered by execution order, then by insertion. An entry is live while the behaviour's
// list token still equals the token it was added with; bumping the token removes the behaviour
// from every list at once. Entries added while the list is being iterated join after the pass.
class BehaviourList {
public:
    void Add(Behaviour& behaviour);

    // Calls visit(Behaviour&) for each live entry, in order.
    template <class Visit>
    void ForEach(const Visit& visit) {
        _iterating = true;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (IsLive(_entries[i])) visit(*_entries[i].behaviour);
        }
        _iterating = false;
        MergePending();
    }

    // Removes and returns the live entries, in order (for one-shot queues).
    std::vector<Behaviour*> TakeAll();
    // Drops entries that are no longer live. Must run before any listed behaviour is freed.
    void Compact();
    bool iterating() const { return _iterating; }

private:
    struct Entry {
        Behaviour* behaviour;
        std::uint32_t token;
        int order;
    };

    static bool IsLive(const Entry& entry);
    void Insert(const Entry& entry);
    void MergePending();

    std::vector<Entry> _entries;
    std::vector<Entry> _pending;
    bool _iterating = false;
};

}  // namespace Engine::Detail
