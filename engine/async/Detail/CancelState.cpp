/*
 * Implements the shared cancellation state: a list of nodes that fire once when the state is
 * cancelled, plus links that pass a parent's cancellation on to a child. Nodes with an id of zero
 * belong to whoever embeds them, while those with an id are heap objects that this state deletes.
 * Cancel sets the flag before it empties the list, so registrations made from a running callback
 * are refused or run at once.
 */
#include "engine/async/Detail/CancelState.h"

#include <cassert>
#include <exception>
#include <functional>

#include "engine/core/Log.h"

namespace Engine::Async::Detail {
namespace {

// Runs a registration; one that throws is logged, so the caller and the other registrations go on.
template <class Run>
void RunLogged(const Run& run) {
    try {
        run();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

CancelState::~CancelState() {
    DropParents();
    // Only public registrations can outlive every token: internal nodes hold a reference.
    while (ListNode* node = _nodes.PopFront()) {
        auto* cancelNode = static_cast<CancelNode*>(node);
        assert(cancelNode->id != 0 && "a cancellation registration outlived its token");
        if (cancelNode->id != 0) delete static_cast<CallbackNode*>(cancelNode);
    }
}

void CancelState::Cancel() {
    if (_canceled.exchange(true, std::memory_order_acq_rel)) return;
    AddRef();  // a callback may release the last outside reference
    // When a parent's link brought us here, this deletes the very link whose fire function is
    // running, so that function must not touch its node after calling Cancel. The parent survives
    // the release because its own Cancel holds a reference.
    DropParents();
    // Each node is popped before it fires, so a callback may unlink or unregister others without
    // upsetting the loop.
    while (ListNode* node = _nodes.PopFront()) {
        auto* cancelNode = static_cast<CancelNode*>(node);
        RunLogged([cancelNode] { cancelNode->fire(*cancelNode); });
    }
    Release();
}

bool CancelState::Register(CancelNode& node) {
    if (IsCanceled()) return false;
    _nodes.PushBack(node);
    return true;
}

std::uint64_t CancelState::RegisterCallback(std::function<void()> callback) {
    if (IsCanceled()) {
        RunLogged(callback);
        return 0;
    }
    auto* node = new CallbackNode();
    node->id = ++_lastRegistrationId;
    node->callback = std::move(callback);
    node->fire = [](CancelNode& fired) {
        // Takes ownership before the call, so the node is freed even when the callback throws.
        std::unique_ptr<CallbackNode> owned(static_cast<CallbackNode*>(&fired));
        owned->callback();
    };
    _nodes.PushBack(*node);
    return node->id;
}

void CancelState::Unregister(std::uint64_t id) {
    CancelNode* found = nullptr;
    _nodes.ForEach([&](ListNode& node) {
        auto& cancelNode = static_cast<CancelNode&>(node);
        if (found == nullptr && cancelNode.id == id) found = &cancelNode;
    });
    if (found == nullptr) return;
    // Unlinking waits until the walk is over, because ForEach reads the node's next pointer after
    // each visit.
    found->Unlink();
    delete static_cast<CallbackNode*>(found);
}

void CancelState::LinkTo(const std::vector<CancelState*>& parents) {
    for (CancelState* parent : parents) {
        if (parent == nullptr) continue;
        if (parent->IsCanceled()) {
            // Cancel also drops the links made so far: with parents A and B where only B is
            // cancelled, A is linked first and then released again.
            Cancel();
            return;
        }
        auto link = std::make_unique<ParentLink>();
        link->child = this;
        link->parent = parent;
        link->fire = [](CancelNode& node) { static_cast<ParentLink&>(node).child->Cancel(); };
        parent->AddRef();
        parent->Register(*link);
        _parents.push_back(std::move(link));
    }
}

void CancelState::Dispose() {
    _disposed = true;
    DropParents();
}

void CancelState::DropParents() {
    auto parents = std::move(_parents);
    for (auto& link : parents) {
        // Unlink must come before Release, which may delete the parent and the list that holds
        // this link.
        link->Unlink();
        link->parent->Release();
    }
}

}  // namespace Engine::Async::Detail
