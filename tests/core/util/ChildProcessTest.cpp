#include "util/ChildProcess.h"

#include "ScopedEnvironment.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using qv::ChildEnd;
using qv::ChildProcessSpec;
using qv::runChildProcess;
using qv::test::readFile;
using qv::test::TempDir;
using qv::test::writeFile;

fs::path script(const TempDir& dir, const std::string& name, const std::string& body)
{
    const fs::path path = dir / name;
    writeFile(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

// Running: a killed process whose parent is gone stays a zombie until init
// reaps it, which may take a while.
bool alive(pid_t pid)
{
    if (pid <= 0 || ::kill(pid, 0) != 0)
        return false;
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t state = stat.rfind(')');
    return state == std::string::npos || state + 2 >= stat.size() || stat[state + 2] != 'Z';
}

TEST(ChildProcess, RunsAProgramWithItsArgumentsAndEnvironmentWithoutAShell)
{
    TempDir dir;
    ChildProcessSpec spec;
    spec.program = script(dir, "echo args", "for a in \"$@\"; do echo \"[$a]\"; done\necho \"$QV_WORD\" >&2\nexit 3\n");
    // Words a shell would split, expand or redirect arrive as they are.
    spec.arguments = {"two words", "$HOME", "*", "a;b > c", ""};
    spec.environment = {{"QV_WORD", "from the spec"}};
    spec.outputFile = dir / "out.log";
    const auto outcome = runChildProcess(spec, 10s);
    EXPECT_EQ(outcome.end, ChildEnd::Finished);
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_EQ(readFile(dir / "out.log"), "[two words]\n[$HOME]\n[*]\n[a;b > c]\n[]\nfrom the spec\n");
    EXPECT_FALSE(fs::exists(dir / "c"));
}

TEST(ChildProcess, ProgramsThatCannotRunAreNotStarted)
{
    TempDir dir;
    writeFile(dir / "plain.txt", "not a program");
    fs::create_directory(dir / "folder");
    for (const fs::path& program : {dir / "missing", dir / "plain.txt", dir / "folder", fs::path()}) {
        ChildProcessSpec spec;
        spec.program = program;
        EXPECT_EQ(runChildProcess(spec, 10s).end, ChildEnd::NotStarted) << program;
    }
}

TEST(ChildProcess, TimeLimitAndStopKillTheProgramAndWhatItStarted)
{
    struct Case {
        const char* name;
        std::chrono::milliseconds limit;
        bool stop;
        ChildEnd end;
    };
    const Case cases[] = {
        {"time limit", 300ms, false, ChildEnd::TimedOut},
        {"stop", 60s, true, ChildEnd::Stopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ChildProcessSpec spec;
        // The grandchild stands for the office binary that soffice's script starts.
        spec.program = script(dir, "slow", "sleep 30 &\necho $! > \"$1\"\nwait\n");
        spec.arguments = {(dir / "grandchild.pid").string()};
        int asked = 0;
        const auto started = std::chrono::steady_clock::now();
        const auto outcome = runChildProcess(spec, c.limit, [&] {
            ++asked;
            return !(c.stop && asked >= 5);
        });
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_LT(took, 20s);
        EXPECT_GE(asked, 1);
        const std::string pidText = readFile(dir / "grandchild.pid");
        ASSERT_FALSE(pidText.empty());
        const pid_t grandchild = static_cast<pid_t>(std::stol(pidText));
        for (int i = 0; i < 100 && alive(grandchild); ++i)
            std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(alive(grandchild));
    }
}

TEST(ChildProcess, ProgramsAreFoundOnPathButNeverInTheCurrentFolder)
{
    TempDir dir;
    fs::create_directories(dir / "bin");
    script(dir, "bin/tool", "exit 0\n");
    writeFile(dir / "bin/notexec", "data");
    script(dir, "here", "exit 0\n");
    const fs::path old = fs::current_path();
    fs::current_path(dir.path());
    {
        const qv::test::ScopedEnvironment path("PATH", "::/nonexistent:" + (dir / "bin").string());
        EXPECT_EQ(qv::findProgramOnPath("tool"), dir / "bin" / "tool");
        EXPECT_EQ(qv::findProgramOnPath("notexec"), fs::path());
        EXPECT_EQ(qv::findProgramOnPath("here"), fs::path());
        EXPECT_EQ(qv::findProgramOnPath("missing"), fs::path());
    }
    fs::current_path(old);
}

}  // namespace
