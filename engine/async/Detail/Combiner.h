#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/async/Detail/TaskState.h"

namespace Engine::Async::Detail {

// Waits for several task states on behalf of WhenAll / WhenAny without keeping them alive: it
// owns itself while any of its continuations is linked, and every input it hears of counts as
// observed (so failures after the outcome is decided are not reported again).
class Combiner {
public:
    Combiner(const Combiner&) = delete;
    Combiner& operator=(const Combiner&) = delete;

    // Hands every input to `arrive` (at once for the completed ones), then lets the combiner
    // go once nothing is linked. `arrive(index, state)` is called once per input; a null state
    // is a default-constructed task (completed successfully).
    template <class ArriveFn>
    static void Run(const std::vector<TaskStateBase*>& inputs, ArriveFn arrive);

private:
    struct Node : Continuation {
        Combiner* owner = nullptr;
        std::size_t index = 0;
        TaskStateBase* input = nullptr;
    };

    virtual ~Combiner() = default;
    explicit Combiner(std::size_t count) : _nodes(new Node[count]) {}
    virtual void Arrive(std::size_t index, TaskStateBase* input) = 0;
    void Unlinked() {
        if (--_linked == 0 && _started) delete this;
    }

    template <class ArriveFn>
    friend class CombinerOf;

    std::unique_ptr<Node[]> _nodes;
    std::size_t _linked = 0;
    bool _started = false;
};

template <class ArriveFn>
class CombinerOf final : public Combiner {
public:
    CombinerOf(std::size_t count, ArriveFn arrive) : Combiner(count), _arrive(std::move(arrive)) {}

protected:
    void Arrive(std::size_t index, TaskStateBase* input) override { _arrive(index, input); }

    ArriveFn _arrive;
};

template <class ArriveFn>
void Combiner::Run(const std::vector<TaskStateBase*>& inputs, ArriveFn arrive) {
    auto* combiner = new CombinerOf<ArriveFn>(inputs.size(), std::move(arrive));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        TaskStateBase* input = inputs[i];
        if (input == nullptr || input->IsCompleted()) continue;
        Node& node = combiner->_nodes[i];
        node.owner = combiner;
        node.index = i;
        node.input = input;
        node.fire = [](Continuation& self) {
            auto& fired = static_cast<Node&>(self);
            fired.input->MarkObserved();
            fired.owner->Arrive(fired.index, fired.input);
            fired.owner->Unlinked();
        };
        node.abandon = [](Continuation& self) { static_cast<Node&>(self).owner->Unlinked(); };
        input->Await(node);
        ++combiner->_linked;
    }
    // Completed inputs arrive after the others are linked, in index order.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        TaskStateBase* input = inputs[i];
        if (input != nullptr && !input->IsCompleted()) continue;
        if (input != nullptr) input->MarkObserved();
        static_cast<Combiner*>(combiner)->Arrive(i, input);
    }
    combiner->_started = true;
    if (combiner->_linked == 0) delete combiner;
}

}  // namespace Engine::Async::Detail
