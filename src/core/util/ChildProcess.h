#pragma once

#include <cstdint>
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

}  // namespace qv
