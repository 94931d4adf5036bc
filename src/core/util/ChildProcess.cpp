#include "util/ChildProcess.h"

#include "util/Fs.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>

#if defined(_WIN32)
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace qv {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
// How often a running program is looked at: short enough that a progress
// dialog stays responsive, long enough to cost nothing.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

// Why the wait for a running program ends early, if it does.
class Watch {
public:
    Watch(std::chrono::milliseconds limit, const std::function<bool()>& keepGoing)
        : m_deadline(Clock::now() + limit), m_keepGoing(keepGoing)
    {
    }
    // Finished while the program still runs: TimedOut or Stopped.
    ChildEnd verdict() const
    {
        if (Clock::now() >= m_deadline)
            return ChildEnd::TimedOut;
        if (m_keepGoing && !m_keepGoing())
            return ChildEnd::Stopped;
        return ChildEnd::Finished;
    }

private:
    Clock::time_point m_deadline;
    const std::function<bool()>& m_keepGoing;
};

}  // namespace

#if defined(_WIN32)

namespace {

// One argument as CommandLineToArgvW reads it back.
std::wstring quoteArgument(const std::wstring& arg)
{
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos)
        return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            out.append(backslashes * 2 + 1, L'\\');
        else
            out.append(backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}

std::wstring wide(const std::string& utf8)
{
    return pathFromText(utf8).wstring();
}

// This process's environment with the spec's variables set, as the block
// CreateProcessW takes (names compare without case on Windows).
std::wstring environmentBlock(const ChildProcessSpec& spec)
{
    std::vector<std::wstring> entries;
    if (wchar_t* own = GetEnvironmentStringsW()) {
        for (const wchar_t* p = own; *p; p += wcslen(p) + 1)
            entries.emplace_back(p);
        FreeEnvironmentStringsW(own);
    }
    for (const auto& [name, value] : spec.environment) {
        const std::wstring key = wide(name) + L"=";
        std::erase_if(entries, [&key](const std::wstring& e) {
            return e.size() >= key.size() && _wcsnicmp(e.c_str(), key.c_str(), key.size()) == 0;
        });
        entries.push_back(key + wide(value));
    }
    std::wstring block;
    for (const auto& e : entries) {
        block += e;
        block += L'\0';
    }
    block += L'\0';
    return block;
}

}  // namespace

ChildOutcome runChildProcess(const ChildProcessSpec& spec, std::chrono::milliseconds timeLimit,
                             const std::function<bool()>& keepGoing)
{
    ChildOutcome outcome;
    if (!isFile(spec.program))
        return outcome;
    std::wstring commandLine = quoteArgument(spec.program.wstring());
    for (const auto& arg : spec.arguments)
        commandLine += L" " + quoteArgument(wide(arg));
    std::wstring environment = environmentBlock(spec);

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE output = CreateFileW(spec.outputFile.empty() ? L"NUL" : spec.outputFile.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    // The job takes every process the program starts, so a kill leaves none behind.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION info{};
    const bool started = output != INVALID_HANDLE_VALUE && input != INVALID_HANDLE_VALUE && job &&
                         CreateProcessW(spec.program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_SUSPENDED | CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT,
                                        environment.data(), nullptr, &startup, &info);
    if (output != INVALID_HANDLE_VALUE)
        CloseHandle(output);
    if (input != INVALID_HANDLE_VALUE)
        CloseHandle(input);
    if (!started) {
        if (job)
            CloseHandle(job);
        return outcome;
    }
    AssignProcessToJobObject(job, info.hProcess);
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);

    const Watch watch(timeLimit, keepGoing);
    for (;;) {
        if (WaitForSingleObject(info.hProcess, static_cast<DWORD>(kPollInterval.count())) == WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(info.hProcess, &code);
            outcome.end = ChildEnd::Finished;
            outcome.exitCode = static_cast<int>(code);
            break;
        }
        const ChildEnd verdict = watch.verdict();
        if (verdict != ChildEnd::Finished) {
            TerminateJobObject(job, 1);
            WaitForSingleObject(info.hProcess, INFINITE);
            outcome.end = verdict;
            break;
        }
    }
    CloseHandle(info.hProcess);
    CloseHandle(job);
    return outcome;
}

fs::path findProgramOnPath(std::string_view name)
{
    const wchar_t* path = _wgetenv(L"PATH");
    if (!path)
        return {};
    const std::wstring folders(path);
    const fs::path file = pathFromText(name);
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(L';', start), folders.size());
        const std::wstring folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            for (const fs::path& candidate : {fs::path(folder) / file, fs::path(folder) / (file.wstring() + L".exe")}) {
                if (isFile(candidate))
                    return candidate;
            }
        }
        start = end + 1;
    }
    return {};
}

#else

namespace {

// This process's environment with the spec's variables set.
std::vector<std::string> environmentEntries(const ChildProcessSpec& spec)
{
    std::vector<std::string> entries;
    for (char** e = environ; e && *e; ++e)
        entries.emplace_back(*e);
    for (const auto& [name, value] : spec.environment) {
        const std::string key = name + "=";
        std::erase_if(entries, [&key](const std::string& e) { return e.rfind(key, 0) == 0; });
        entries.push_back(key + value);
    }
    return entries;
}

pid_t waitFor(pid_t pid, int& status, int options)
{
    pid_t got = 0;
    do {
        got = waitpid(pid, &status, options);
    } while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

ChildOutcome runChildProcess(const ChildProcessSpec& spec, std::chrono::milliseconds timeLimit,
                             const std::function<bool()>& keepGoing)
{
    ChildOutcome outcome;
    if (!isFile(spec.program) || access(spec.program.c_str(), X_OK) != 0)
        return outcome;

    const std::string program = spec.program.string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : spec.arguments)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> entries = environmentEntries(spec);
    std::vector<char*> envp;
    for (auto& e : entries)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    const std::string output = spec.outputFile.empty() ? std::string("/dev/null") : spec.outputFile.string();
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // A process group of its own: a kill reaches whatever the program started
    // (soffice is a script that starts the office binary).
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return outcome;

    const Watch watch(timeLimit, keepGoing);
    int status = 0;
    for (;;) {
        const pid_t got = waitFor(pid, status, WNOHANG);
        if (got == pid || got < 0)
            break;
        const ChildEnd verdict = watch.verdict();
        if (verdict != ChildEnd::Finished) {
            kill(-pid, SIGKILL);
            waitFor(pid, status, 0);
            outcome.end = verdict;
            return outcome;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    outcome.end = ChildEnd::Finished;
    if (WIFEXITED(status))
        outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

fs::path findProgramOnPath(std::string_view name)
{
    const char* path = std::getenv("PATH");
    if (!path || name.empty())
        return {};
    const std::string_view folders(path);
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string_view folder = folders.substr(start, end - start);
        // An empty entry means the current folder, which a program we start
        // by name must never be taken from.
        if (!folder.empty()) {
            const fs::path candidate = fs::path(folder) / name;
            if (isFile(candidate) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

#endif

}  // namespace qv
