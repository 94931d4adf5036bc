#include "util/ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace qv {

namespace fs = std::filesystem;

namespace {

// Splits complete lines off the front of pending; CR LF and LF both end a line.
void takeLines(std::string& pending, std::vector<std::string>& lines)
{
    std::size_t start = 0;
    for (std::size_t nl = pending.find('\n'); nl != std::string::npos; nl = pending.find('\n', start)) {
        std::size_t end = nl;
        if (end > start && pending[end - 1] == '\r')
            --end;
        lines.emplace_back(pending, start, end - start);
        start = nl + 1;
    }
    pending.erase(0, start);
}

}  // namespace

ChildProcess::~ChildProcess()
{
    if (m_running) {
        kill();
        wait();
    }
    closeOutput();
}

#if defined(_WIN32)

namespace {

std::wstring widen(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

}  // namespace

std::wstring quotedArgument(const std::wstring& arg)
{
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos)
        return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

bool ChildProcess::start(const fs::path& program, const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env)
{
    m_error.clear();
    std::wstring commandLine = quotedArgument(program.wstring());
    for (const auto& a : args)
        commandLine += L" " + quotedArgument(widen(a));

    // The environment block: this process's entries with the given ones replaced.
    std::map<std::wstring, std::wstring> vars;
    if (wchar_t* block = GetEnvironmentStringsW()) {
        for (const wchar_t* p = block; *p; p += wcslen(p) + 1) {
            const std::wstring entry = p;
            const auto eq = entry.find(L'=', 1);
            if (eq != std::wstring::npos)
                vars[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        FreeEnvironmentStringsW(block);
    }
    for (const auto& [name, value] : env)
        vars[widen(name)] = widen(value);
    std::wstring envBlock;
    for (const auto& [name, value] : vars)
        envBlock += name + L"=" + value + L'\0';
    envBlock += L'\0';

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        m_error = "no pipe";
        return false;
    }
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION info{};
    const BOOL ok = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                   CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, envBlock.data(), nullptr, &startup,
                                   &info);
    CloseHandle(writeEnd);
    if (nul != INVALID_HANDLE_VALUE)
        CloseHandle(nul);
    if (!ok) {
        CloseHandle(readEnd);
        m_error = "error " + std::to_string(GetLastError());
        return false;
    }
    CloseHandle(info.hThread);
    m_process = info.hProcess;
    m_output = readEnd;
    m_running = true;
    m_outputEnded = false;
    return true;
}

bool ChildProcess::readLines(std::vector<std::string>& lines, int timeoutMs)
{
    if (m_outputEnded || !m_output)
        return false;
    const DWORD until = GetTickCount() + static_cast<DWORD>(timeoutMs);
    for (;;) {
        DWORD available = 0;
        if (!PeekNamedPipe(m_output, nullptr, 0, nullptr, &available, nullptr)) {
            m_outputEnded = true;
            break;
        }
        if (available > 0) {
            char buffer[4096];
            DWORD got = 0;
            if (!ReadFile(m_output, buffer, available < sizeof(buffer) ? available : sizeof(buffer), &got, nullptr) ||
                got == 0) {
                m_outputEnded = true;
                break;
            }
            m_pending.append(buffer, got);
            break;
        }
        if (static_cast<int>(until - GetTickCount()) <= 0)
            break;
        Sleep(20);
    }
    takeLines(m_pending, lines);
    if (m_outputEnded) {
        if (!m_pending.empty())
            lines.push_back(std::move(m_pending));
        m_pending.clear();
        closeOutput();
    }
    return !m_outputEnded;
}

void ChildProcess::kill()
{
    if (m_running && m_process)
        TerminateProcess(static_cast<HANDLE>(m_process), 1);
}

int ChildProcess::wait()
{
    if (!m_process)
        return -1;
    WaitForSingleObject(static_cast<HANDLE>(m_process), INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(static_cast<HANDLE>(m_process), &code);
    CloseHandle(static_cast<HANDLE>(m_process));
    m_process = nullptr;
    m_running = false;
    return static_cast<int>(code);
}

void ChildProcess::closeOutput()
{
    if (m_output)
        CloseHandle(static_cast<HANDLE>(m_output));
    m_output = nullptr;
}

bool isExecutableFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

fs::path findProgramOnPath(std::string_view name)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return {};
    const std::string list = path;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string folder = list.substr(start, end - start);
        if (!folder.empty()) {
            for (const char* ext : {".exe", ".com", ""}) {
                const fs::path candidate = fs::path(folder) / (std::string(name) + ext);
                if (isExecutableFile(candidate))
                    return candidate;
            }
        }
        start = end + 1;
    }
    return {};
}

#else

bool ChildProcess::start(const fs::path& program, const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env)
{
    m_error.clear();
    const std::string path = program.string();
    std::vector<std::string> argStrings;
    argStrings.reserve(args.size() + 1);
    argStrings.push_back(path);
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStrings;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry = *e;
        bool replaced = false;
        for (const auto& [name, value] : env)
            replaced = replaced || (entry.size() > name.size() && entry.substr(0, name.size()) == name &&
                                    entry[name.size()] == '=');
        if (!replaced)
            envStrings.emplace_back(entry);
    }
    for (const auto& [name, value] : env)
        envStrings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_error = std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    // A process group of its own, so a kill reaches every process the child
    // started too (LibreOffice's launcher runs the office as its child).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        m_error = std::strerror(rc);
        return false;
    }
    m_pid = pid;
    m_output = pipeFds[0];
    m_running = true;
    m_outputEnded = false;
    return true;
}

bool ChildProcess::readLines(std::vector<std::string>& lines, int timeoutMs)
{
    if (m_outputEnded || m_output < 0)
        return false;
    pollfd p{m_output, POLLIN, 0};
    const int ready = poll(&p, 1, timeoutMs);
    if (ready > 0) {
        char buffer[8192];
        const ssize_t got = read(m_output, buffer, sizeof(buffer));
        if (got > 0)
            m_pending.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || (errno != EINTR && errno != EAGAIN))
            m_outputEnded = true;
    } else if (ready < 0 && errno != EINTR) {
        m_outputEnded = true;
    }
    takeLines(m_pending, lines);
    if (m_outputEnded) {
        if (!m_pending.empty())
            lines.push_back(std::move(m_pending));
        m_pending.clear();
        closeOutput();
    }
    return !m_outputEnded;
}

void ChildProcess::kill()
{
    if (m_running && m_pid > 0) {
        ::kill(-m_pid, SIGKILL);
        ::kill(m_pid, SIGKILL);
    }
}

int ChildProcess::wait()
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    m_running = false;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::closeOutput()
{
    if (m_output >= 0)
        close(m_output);
    m_output = -1;
}

bool isExecutableFile(const fs::path& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

fs::path findProgramOnPath(std::string_view name)
{
    const char* path = std::getenv("PATH");
    const std::string list = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string folder = list.substr(start, end - start);
        if (!folder.empty()) {
            const fs::path candidate = fs::path(folder) / std::string(name);
            if (isExecutableFile(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

#endif

ChildOutcome runChildProcess(const ChildProcessSpec& spec, std::chrono::milliseconds timeLimit,
                             const std::function<bool()>& keepGoing)
{
    ChildOutcome outcome;
    std::ofstream output;
    if (!spec.outputFile.empty()) {
        output.open(spec.outputFile, std::ios::binary | std::ios::trunc);
        if (!output)
            return outcome;
    }
    ChildProcess child;
    if (!child.start(spec.program, spec.arguments, spec.environment))
        return outcome;
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    std::vector<std::string> lines;
    bool more = true;
    while (more) {
        lines.clear();
        more = child.readLines(lines, 50);
        for (const auto& line : lines)
            output << line << '\n';
        if (!more)
            break;
        const bool late = std::chrono::steady_clock::now() >= deadline;
        if (late || (keepGoing && !keepGoing())) {
            child.kill();
            child.wait();
            outcome.end = late ? ChildEnd::TimedOut : ChildEnd::Stopped;
            return outcome;
        }
    }
    outcome.end = ChildEnd::Finished;
    outcome.exitCode = child.wait();
    return outcome;
}

}  // namespace qv
