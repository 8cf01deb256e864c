/*
 * Runs a test of this same executable as a child process that writes values in a loop, kills it
 * shortly after a reported write, and hands what is left on disk to the caller. Run passes the
 * folder and trial number through two environment variables, and RunWriter in the child reads them
 * back. The child's standard output is the only channel in the other direction: a line with the
 * number of each finished write. Value and Parse give writer and reload a text that proves its own
 * completeness.
 */
#include "engine/testing/KillAndReload.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/core/FileSystem.h"
#include "engine/testing/ChildProcess.h"

namespace Engine::Testing {
namespace {

constexpr const char* kFolderVariable = "CUROVA_KILL_WRITER_FOLDER";
constexpr const char* kTrialVariable = "CUROVA_KILL_WRITER_TRIAL";
// Run cuts this prefix off with substr(6), so its length and that number must change together.
constexpr const char* kReport = "wrote ";
constexpr int kDefaultTrials = 200;
constexpr int kMaxWrites = 1'000'000;  // a writer whose parent never kills it stops by itself

int TrialCount() {
    // atoi gives 0 for text that is no number, so such text, zero and negative counts all fall
    // back to the default.
    const char* text = std::getenv("CUROVA_KILL_TRIALS");
    const int trials = text != nullptr ? std::atoi(text) : 0;
    return trials > 0 ? trials : kDefaultTrials;
}

// The whole text must be one int: "12" gives 12, while "12x", an empty text and an overflowing
// number give nullopt. A minus sign is accepted, so Parse tests for negatives itself.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Waits a moment that a write of a few hundred kilobytes with its flushes spans, by the clock
// rather than by sleeping, so the kill lands at a random step of the write.
void SpinFor(std::chrono::microseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
    }
}

// For trial 1, n 2, index 0 the sum is 7 + 26 + 0 = 33, and 33 % 26 = 7 gives 'h'; the following
// bytes run on through the alphabet and wrap after 'z'.
char FillByte(int trial, int n, std::size_t index) { return static_cast<char>('a' + (trial * 7 + n * 13 + index) % 26); }

}  // namespace

void KillAndReload::RunWriter(const std::function<void(const Child& child, int n)>& write) {
    const char* folder = std::getenv(kFolderVariable);
    const char* trial = std::getenv(kTrialVariable);
    // GTEST_SKIP returns from this function, so an ordinary run of the whole suite never enters
    // the loop.
    if (folder == nullptr || trial == nullptr) GTEST_SKIP() << "runs only as the writer child of a kill-and-reload test";
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const Child child{folder, std::atoi(trial)};
    for (int n = 1; n <= kMaxWrites; ++n) {
        write(child, n);
        std::printf("%s%d\n", kReport, n);
        // Standard output to a pipe is buffered in blocks; without the flush the parent would wait
        // for reports still held in the child. The report follows the return of write, so number n
        // means write n is complete.
        std::fflush(stdout);
    }
}

KillAndReload::Summary KillAndReload::Run(const std::string& writerTest, const std::filesystem::path& folder,
                                          const std::function<void(int trial, int completed)>& reload) {
    Summary summary;
    // The fixed seed repeats the same targets and delays in every run, though the step at which
    // the kill lands still depends on scheduling.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> writesBeforeKill(1, 3);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);
    const int trials = TrialCount();
    for (int trial = 1; trial <= trials; ++trial) {
        ChildProcess child(ChildProcess::CurrentExecutable(), {"--gtest_filter=" + writerTest},
                           {std::string(kFolderVariable) + "=" + folder.string(),
                            std::string(kTrialVariable) + "=" + std::to_string(trial)});
        const int target = writesBeforeKill(random);
        int completed = 0;
        while (completed < target) {
            const std::optional<std::string> line = child.ReadLine();
            if (!line) break;
            // The child also prints the test framework's own lines, which are skipped; a report
            // that does not parse keeps the previous count.
            if (line->starts_with(kReport)) completed = ParseNumber(std::string_view(*line).substr(6)).value_or(completed);
        }
        // The child does not wait for the parent, so during this delay it goes on to write
        // completed + 1 or later ones. That is why reload may find a newer value than `completed`.
        SpinFor(std::chrono::microseconds(delayMicroseconds(random)));
        child.Kill();
        const int status = child.Wait();
        // Output ended before the target was reached, so the child stopped by itself. The trial is
        // not counted and reload is not called.
        if (completed < target) {
            ADD_FAILURE() << "the writer ended before it was killed (status " << status << "):\n" << child.unreadOutput();
            break;
        }
        ++summary.trials;
        // Looked at before reload, since opening the store is expected to remove these files; the
        // second look below checks that it did.
        if (!StrayTemporaries(folder).empty()) ++summary.interruptedWrites;
        reload(trial, completed);
        const std::vector<std::string> left = StrayTemporaries(folder);
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty vector.
        EXPECT_TRUE(left.empty()) << "trial " << trial << ": a temporary file is left after reopening: " << left.front();
        if (::testing::Test::HasFailure()) break;
    }
    return summary;
}

// Value(2, 3, 4) is "2:3:4:bcde": 2 * 7 + 3 * 13 = 53, and 53 % 26 = 1 starts the fill at 'b'.
std::string KillAndReload::Value(int trial, int n, std::size_t size) {
    std::string value = std::to_string(trial) + ":" + std::to_string(n) + ":" + std::to_string(size) + ":";
    value.reserve(value.size() + size);
    for (std::size_t i = 0; i < size; ++i) value.push_back(FillByte(trial, n, i));
    return value;
}

std::optional<std::pair<int, int>> KillAndReload::Parse(std::string_view text) {
    int numbers[3];
    std::string_view rest = text;
    for (int& number : numbers) {
        const auto colon = rest.find(':');
        const std::optional<int> parsed = colon != std::string_view::npos ? ParseNumber(rest.substr(0, colon)) : std::nullopt;
        // A negative size must be refused here, because the cast to size_t below would turn it
        // into a huge one.
        if (!parsed || *parsed < 0) return std::nullopt;
        number = *parsed;
        rest.remove_prefix(colon + 1);
    }
    // Rebuilding the text and comparing all of it rejects a cut tail, extra bytes, a changed byte
    // and even a number spelled with leading zeros.
    if (text != Value(numbers[0], numbers[1], static_cast<std::size_t>(numbers[2]))) return std::nullopt;
    return std::pair(numbers[0], numbers[1]);
}

std::vector<std::string> KillAndReload::StrayTemporaries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code overloads a missing folder yields an empty list instead of an exception,
    // and an error on the way ends the walk with the names found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (FileSystem::IsTemporaryFileName(name)) names.push_back(name);
    }
    return names;
}

}  // namespace Engine::Testing
