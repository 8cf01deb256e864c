/*
 * Checks listener order and removal, hash access and the process-wide hub. The first two tests use
 * a local SignalHub, so their listeners vanish with it, while the last shares its hub with the
 * rest of the process and must clean up.
 */
#include "utils/signals/Signals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Signals {
// The namespace matters: Hash() is expected to give the full class name with dots, as in
// "Game.Signals.ScoreChanged".
class ScoreChanged : public Utils::ASignal<int> {};
class LevelEnded : public Utils::ASignal<> {};
class Moved : public Utils::ASignal<float, float, int, std::string> {};
}  // namespace Game::Signals

namespace Utils {
namespace {

using Game::Signals::LevelEnded;
using Game::Signals::ScoreChanged;

class Board {
public:
    void OnScore(int score) { scores.push_back(score); }
    std::vector<int> scores;
};

TEST(Signals, ListenersRunInOrderAndAreRemovedLastFirst) {
    SignalHub hub;
    ScoreChanged& signal = hub.Get<ScoreChanged>();
    EXPECT_EQ(&hub.Get<ScoreChanged>(), &signal) << "one signal per class";
    signal.Dispatch(1);  // no listener: nothing happens

    Board board;
    std::vector<int> seen;
    const auto lambda = ScoreChanged::Handler::Of([&](int s) { seen.push_back(s); });
    signal.AddListener(ScoreChanged::Handler::Of(&board, &Board::OnScore));
    signal.AddListener(lambda);
    signal.AddListener(ScoreChanged::Handler::Of(&board, &Board::OnScore));
    signal.Dispatch(2);
    EXPECT_EQ(board.scores, (std::vector<int>{2, 2})) << "added twice, called twice";

    // A handler built anew from the same object and method matches the stored ones, and one call
    // takes away one of the two. Dispatch(3) therefore reaches the board once, giving 2, 2, 3.
    signal.RemoveListener(ScoreChanged::Handler::Of(&board, &Board::OnScore));
    signal.RemoveListener(ScoreChanged::Handler::Of([](int) {}));  // never added: nothing changes
    signal.Dispatch(3);
    EXPECT_EQ(board.scores, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));

    hub.Get<Game::Signals::Moved>().Dispatch(1.f, 2.f, 3, "four");
}

TEST(Signals, HashKeysReachOnlyParameterlessSignals) {
    SignalHub hub;
    EXPECT_EQ(hub.Get<ScoreChanged>().Hash(), "Game.Signals.ScoreChanged");
    // Creates the signal; without this the hash lookup below would find nothing to add `onEnd` to.
    hub.Get<LevelEnded>();

    int ended = 0;
    int scored = 0;
    // Kept in a variable because removal needs the same handler: one made from another lambda does
    // not match.
    const auto onEnd = LevelEnded::Handler::Of([&] { ++ended; });
    hub.AddListenerToHash("Game.Signals.LevelEnded", onEnd);
    // The signal exists but takes an int, so the handler is dropped here and `scored` stays 0
    // after Dispatch(5).
    hub.AddListenerToHash("Game.Signals.ScoreChanged", LevelEnded::Handler::Of([&] { ++scored; }));
    hub.AddListenerToHash("Game.Signals.Unknown", onEnd);
    hub.Get<LevelEnded>().Dispatch();
    hub.Get<ScoreChanged>().Dispatch(5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scored, 0) << "a one-argument signal gets nothing through its hash";

    hub.RemoveListenerFromHash("Game.Signals.LevelEnded", onEnd);
    hub.Get<LevelEnded>().Dispatch();
    EXPECT_EQ(ended, 1);
}

TEST(Signals, TheProcessHubKeepsItsSignals) {
    EXPECT_EQ(&Signals::Get<LevelEnded>(), &Signals::Get<LevelEnded>());
    int ended = 0;
    const auto onEnd = LevelEnded::Handler::Of([&] { ++ended; });
    Signals::AddListenerToHash(Signals::Get<LevelEnded>().Hash(), onEnd);
    Signals::Get<LevelEnded>().Dispatch();
    // Needed beyond the check: the handler refers to the local `ended`, and the hub outlives this
    // test.
    Signals::RemoveListenerFromHash("Game.Signals.LevelEnded", onEnd);
    Signals::Get<LevelEnded>().Dispatch();
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace Utils
