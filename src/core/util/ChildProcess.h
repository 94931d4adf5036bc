#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// A program run to its end as a separate process: started by its path with
// a list of arguments and no shell, so no argument needs quoting.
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
// the time limit passing, kills the program together with every process it
// started (its own process group, or job on Windows) before this returns.
ChildOutcome runChildProcess(const ChildProcessSpec& spec, std::chrono::milliseconds timeLimit,
                             const std::function<bool()>& keepGoing = {});

// The executable file of that name in a folder of PATH (on Windows also with
// ".exe"); empty when there is none.
std::filesystem::path findProgramOnPath(std::string_view name);

}  // namespace qv
