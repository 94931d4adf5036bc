#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// Another program run to its end while this one watches: started by its path
// with a list of arguments and no shell (nothing needs quoting), its standard
// output and error read as lines through one pipe, its standard input empty.
// A running child is killed when the object goes, so no way out of the
// caller leaves it behind.
class ChildProcess final {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts program with args (not counting the program itself); env entries
    // are set in the child's environment on top of this process's. False when
    // it could not be started; error() then says why.
    bool start(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::vector<std::pair<std::string, std::string>>& env = {});

    // Waits at most timeoutMs for output and appends every complete line that
    // arrived (without its line end) to lines. False once the output has ended
    // and every line has been handed out; a last line without a line end comes
    // with the end.
    bool readLines(std::vector<std::string>& lines, int timeoutMs);

    // Ends the child at once.
    void kill();
    // Waits for the child to end: its exit status, or -1 when a signal ended it
    // or it was never started.
    int wait();

    bool running() const { return m_running; }
    const std::string& error() const { return m_error; }

private:
    void closeOutput();

    bool m_running = false;
    bool m_outputEnded = false;
    std::string m_pending;
    std::string m_error;
#if defined(_WIN32)
    void* m_process = nullptr;
    void* m_output = nullptr;
#else
    int m_pid = -1;
    int m_output = -1;
#endif
};

// The program's full path when a file of that name is found in one of the
// folders of PATH (with the usual endings on Windows); empty otherwise.
std::filesystem::path findProgramOnPath(std::string_view name);

// Whether path names a file that can be run.
bool isExecutableFile(const std::filesystem::path& path);

// A program run to its end in one call, for work that needs only its outcome.
struct ChildProcessSpec {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    // Variables set for the program on top of this process's environment.
    std::vector<std::pair<std::string, std::string>> environment;
    // Standard output and error both go to this file; empty: they are dropped.
    std::filesystem::path outputFile;
};

enum class ChildEnd {
    Finished,    // it ended by itself; exitCode says how
    NotStarted,  // missing, not executable, or no process could be made
    TimedOut,    // it ran past the time limit and was killed
    Stopped,     // keepGoing said no and it was killed
};

struct ChildOutcome {
    ChildEnd end = ChildEnd::NotStarted;
    int exitCode = -1;  // -1 unless it finished with an exit code of its own
};

// Runs the program and waits for it. keepGoing is asked a few times a second
// while it runs (the caller's progress and stop button); a false answer, or
// the time limit passing, kills the program (with the processes it started,
// where the system allows) before this returns.
ChildOutcome runChildProcess(const ChildProcessSpec& spec, std::chrono::milliseconds timeLimit,
                             const std::function<bool()>& keepGoing = {});

#if defined(_WIN32)
// One argument of a Windows command line, quoted (where it needs to be) as
// the C runtime and CommandLineToArgvW split the line apart again.
std::wstring quotedArgument(const std::wstring& arg);
#endif

}  // namespace qv
