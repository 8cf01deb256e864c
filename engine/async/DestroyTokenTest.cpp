/*
 * Checks how destroying a component reaches the coroutines tied to it, by running small coroutines
 * on a Blinker inside a fresh TestWorld. The tests take a token or start tasks, request the
 * destroy, and then let it happen through Step or FlushDestroyed, because Destroy alone only
 * queues it. They then read task states and the flags set behind an await, which show whether
 * coroutine code went on running on the destroyed owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/DestroyToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Scheduler.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Async {
namespace {

class Blinker : public Behaviour {
public:
    // A member coroutine: tied to this component.
    Task<> BlinkAsync(int times) {
        for (int i = 0; i < times; ++i) {
            co_await Delay(0.1f);
            ++blinks;
        }
        finished = true;
    }

    Task<> AwaitSignalAsync(Task<> signal) {
        try {
            co_await signal;
            ++blinks;
        } catch (const OperationCanceledException&) {
            sawCancellation = true;
            // Rethrowing is what makes the task end canceled; returning from the handler would end
            // it as a success, as in SwallowCancellationAsync.
            throw;
        }
    }

    // Ends successfully when its wait is cancelled.
    Task<> SwallowCancellationAsync(Task<> signal) {
        try {
            co_await signal;
        } catch (const OperationCanceledException&) {
        }
    }

    int blinks = 0;
    bool finished = false;
    bool sawCancellation = false;
};

TEST(DestroyToken, CancelledWhenTheDestroyIsCarriedOut) {
    Testing::TestWorld world;
    GameObject* object = GameObject::Create("blinker");
    auto* blinker = object->AddComponent<Blinker>();
    CancellationToken token = GetDestroyCancellationToken(*blinker);
    EXPECT_TRUE(token == GetDestroyCancellationToken(*blinker));
    bool canceledAtRegistration = false;
    // The callback captures a local by reference, which works because the destroy that runs it is
    // carried out by the Step below, inside this scope.
    token.Register([&] { canceledAtRegistration = true; });

    World::Current().Destroy(object);
    EXPECT_FALSE(token.IsCancellationRequested()) << "the destroy happens at the end of the frame";
    world.Step();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(canceledAtRegistration);
}

TEST(DestroyToken, AMemberCoroutinePinsItsComponentAndEndsCanceledWhenItIsDestroyed) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    GameObject* object = GameObject::Create("blinker");
    auto* blinker = object->AddComponent<Blinker>();
    // The raw pointer must not be read once the destroy is carried out, so the check after it goes
    // through this handle.
    Ref<Blinker> handle(blinker);
    Task<> blinking = blinker->BlinkAsync(100);
    TaskCompletionSource<> signal;
    Task<> waiting = blinker->AwaitSignalAsync(signal.task());
    // 0.35 s covers the waits ending near 0.1, 0.2 and 0.3 s but not the fourth near 0.4 s, so
    // blinks is 3 and the loop is still suspended when the destroy comes.
    world.StepSeconds(0.35f);
    EXPECT_EQ(blinker->blinks, 3);
    EXPECT_TRUE(blinker->IsPinned());

    World::Current().Destroy(object);
    world.Step();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(blinking.IsCanceled());
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(Scheduler::Current().liveFrameCount(), 0u) << "both frames are gone";
    EXPECT_EQ(World::Current().pinnedDestroyedCount(), 0u) << "and so are their pins";

    // The cancelled wait has already left the signal's continuations, so completing it now resumes
    // nobody. The log must stay empty too: a task that ends canceled is not reported, even if
    // nobody awaited it.
    signal.TrySetResult();
    world.StepSeconds(1.f);
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

// Tied to the blinker because that is its first parameter, just as a member coroutine is tied
// through its object.
Task<> AwaitOnOwner(Blinker& blinker, Task<> awaited, bool* ranAfterAwait) {
    co_await awaited;
    *ranAfterAwait = true;
    ++blinker.blinks;
}

TEST(DestroyToken, ACoroutineOfADestroyedOwnerUnwindsEvenWhenWhatItAwaitsSucceeds) {
    Testing::TestWorld world;
    GameObject* object = GameObject::Create("blinker");
    auto* blinker = object->AddComponent<Blinker>();
    TaskCompletionSource<> never;
    Task<> swallowing = blinker->SwallowCancellationAsync(never.task());
    bool ranAfterAwait = false;
    // The destroy token fires in registration order, so swallowing is cancelled first, ends
    // successfully and resumes this task before its own link has fired. Its ownerDestroyed flag is
    // still false then; Waiter::Resume notices the destroyed owner by asking the object itself and
    // turns the success into a cancellation.
    Task<> waiting = AwaitOnOwner(*blinker, swallowing, &ranAfterAwait);  // told of the destroy after it

    World::Current().Destroy(object);
    world.Step();
    EXPECT_TRUE(swallowing.IsCompletedSuccessfully());
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(ranAfterAwait) << "nothing after the await runs on the destroyed owner";
}

Task<> OnDestroyedOwner(Blinker& blinker, bool* ranAfterAwait) {
    co_await NextFrame();
    *ranAfterAwait = true;
    ++blinker.blinks;
}

TEST(DestroyToken, ACoroutineTakingAComponentFirstIsTiedToIt) {
    Testing::TestWorld world;
    GameObject* object = GameObject::Create("blinker");
    auto* blinker = object->AddComponent<Blinker>();
    bool ranAfterAwait = false;
    Task<> task = OnDestroyedOwner(*blinker, &ranAfterAwait);
    // Nothing is queued for destruction yet, so this leaves the blinker alive; the Destroy after
    // it waits for the end of the stepped frame, by which time NextFrame has resumed the task.
    World::Current().FlushDestroyed();
    World::Current().Destroy(object);
    world.Step();  // the destroy is carried out after this frame's continuations
    EXPECT_TRUE(ranAfterAwait);

    ranAfterAwait = false;
    GameObject* second = GameObject::Create("second");
    auto* other = second->AddComponent<Blinker>();
    Task<> cut = OnDestroyedOwner(*other, &ranAfterAwait);
    World::Current().Destroy(second);
    // Carries out the destroy at once, while the task is still suspended on NextFrame, so the wait
    // ends in cancellation instead of resuming normally in the following Step.
    World::Current().FlushDestroyed();
    world.Step();
    EXPECT_FALSE(ranAfterAwait) << "destroyed before its wait ended: nothing after the await runs";
    EXPECT_TRUE(cut.IsCanceled());
}

}  // namespace
}  // namespace Engine::Async
