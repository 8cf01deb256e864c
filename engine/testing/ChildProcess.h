#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Testing {

// A program a test starts and watches: its standard output and standard error arrive merged on
// one pipe that the test reads line by line. The destructor kills a child still running and
// reaps it, so a failing test leaves no process behind.
class ChildProcess {
public:
    // Starts `program` with `arguments`, in this process's environment with `environment`
    // ("NAME=value", replacing a variable of the same name) added. Throws std::runtime_error
    // when the program cannot be started.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of output without its newline; nullopt once the child closed its output.
    // Blocks until a whole line or the end arrives.
    std::optional<std::string> ReadLine();
    // Sends SIGKILL to the child's PID; harmless once it has ended.
    void Kill();
    // Reads the output up to its end (kept in `unreadOutput()`), then waits for the child: its
    // exit status, or 128 + the signal's number when a signal ended it.
    int Wait();
    // What Wait read that ReadLine had not taken.
    const std::string& unreadOutput() const { return _unread; }
    pid_t pid() const { return _pid; }

    // The running executable, for a test that runs one of its own tests as the child.
    static std::filesystem::path CurrentExecutable();

private:
    // Reads more output into `_buffer`; false at the end of the output.
    bool Fill();

    pid_t _pid = -1;
    int _output = -1;  // read end of the pipe
    std::string _buffer;
    std::string _unread;
    std::optional<int> _status;
};

}  // namespace Engine::Testing
