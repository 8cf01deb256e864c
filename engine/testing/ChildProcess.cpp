/*
 * Starts a program with its output on a pipe, hands that output out line by line and collects the
 * exit status. Fill is the only reader of the pipe, and both ReadLine and Wait go through it. Once
 * `_status` is set the child has been reaped, and Kill and Wait no longer touch its PID.
 */
#include "engine/testing/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

// Declared outside the namespaces so that it names the C library's variable.
extern char** environ;

namespace Engine::Testing {
namespace {

std::string NameOf(const std::string& variable) { return variable.substr(0, variable.find('=')); }

// With "A=1" inherited and "A=2" added, only "A=2" remains.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& additions) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        bool replaced = false;
        for (const std::string& addition : additions) replaced = replaced || NameOf(addition) == NameOf(variable);
        if (!replaced) merged.push_back(variable);
    }
    merged.insert(merged.end(), additions.begin(), additions.end());
    return merged;
}

// The pointers lead into `strings`, which must stay alive and unchanged while they are used. The
// final null ends the array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    int pipe[2];
    // Close-on-exec, so children started by other threads do not hold the pipe open.
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lack close-on-exec, so they survive into the program while the
    // pipe's own descriptors close.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);

    std::vector<std::string> argv = {program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = MergedEnvironment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);
    const int error = ::posix_spawn(&_pid, program.c_str(), &actions, nullptr, argvPointers.data(), envpPointers.data());
    // The parent's write end is closed next; left open, it would keep reads from ever seeing the
    // end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // posix_spawn returns the error number instead of setting errno.
    if (error != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(error));
    }
    _output = pipe[0];
}

ChildProcess::~ChildProcess() {
    if (!_status) {
        Kill();
        Wait();
    }
    if (_output >= 0) ::close(_output);
}

bool ChildProcess::Fill() {
    char chunk[4096];
    while (true) {
        const ssize_t count = ::read(_output, chunk, sizeof chunk);
        if (count > 0) {
            _buffer.append(chunk, static_cast<std::size_t>(count));
            return true;
        }
        if (count < 0 && errno == EINTR) continue;
        return false;
    }
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::size_t end;
    while ((end = _buffer.find('\n')) == std::string::npos) {
        if (!Fill()) {
            // A last line without a newline still counts: "a\nb" gives "a", "b", then nullopt.
            if (_buffer.empty()) return std::nullopt;
            return std::exchange(_buffer, {});
        }
    }
    std::string line = _buffer.substr(0, end);
    _buffer.erase(0, end + 1);
    return line;
}

void ChildProcess::Kill() {
    if (!_status) ::kill(_pid, SIGKILL);
}

int ChildProcess::Wait() {
    if (_status) return *_status;
    // Draining comes before waitpid, because a child blocked on a full pipe would never exit.
    while (Fill()) {
    }
    _unread += std::exchange(_buffer, {});
    int status = 0;
    while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by signal 9 gives 137.
    _status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return *_status;
}

std::filesystem::path ChildProcess::CurrentExecutable() { return std::filesystem::read_symlink("/proc/self/exe"); }

}  // namespace Engine::Testing
