#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Testing {

// Kill-and-reload trials of a store: a writer child process saves values in a loop and is killed
// by its PID at a random point of a write; the test then opens the store again and checks that it
// reads a whole value no older than the last write the child finished, and that no temporary file
// of the interrupted write is left. The writer is one of the test executable's own tests, run
// alone in the child:
//
//   TEST(PrefsKill, Writer) {
//       KillAndReload::RunWriter([](const KillAndReload::Child& child, int n) { Save(child.folder, n); });
//   }
//   TEST(Prefs, WritesSurviveKills) {
//       KillAndReload::Run("PrefsKill.Writer", folder.path(), [&](int trial, int completed) { ... });
//   }
class KillAndReload {
public:
    // What the writer of one trial is told.
    struct Child {
        std::filesystem::path folder;
        int trial = 0;
    };

    struct Summary {
        int trials = 0;
        int interruptedWrites = 0;  // trials whose kill left a temporary file behind
    };

    // The writer's body. Outside a trial it skips the test; inside one it calls write(child, n)
    // for n = 1, 2, ... and reports each finished write to the parent, until it is killed (or
    // its parent goes away).
    static void RunWriter(const std::function<void(const Child& child, int n)>& write);

    // Runs the trials: $CUROVA_KILL_TRIALS of them, 200 by default. Each starts the test named
    // `writerTest` ("Suite.Name") on `folder`, lets it finish one to three writes, kills it a
    // random moment later and calls reload(trial, completed): the store must then hold write
    // `completed` of that trial or a later one. Stops at the first trial with a failure.
    static Summary Run(const std::string& writerTest, const std::filesystem::path& folder,
                       const std::function<void(int trial, int completed)>& reload);

    // A value that shows whether it was read whole: "trial:n:size:" and then `size` bytes
    // derived from trial and n.
    static std::string Value(int trial, int n, std::size_t size = 4096);
    // The (trial, n) of a whole value made by Value; nullopt for anything else.
    static std::optional<std::pair<int, int>> Parse(std::string_view text);

    // Names of the files in `folder` that interrupted atomic writes leave (".NAME.tmpPID-N").
    static std::vector<std::string> StrayTemporaries(const std::filesystem::path& folder);
};

}  // namespace Engine::Testing
