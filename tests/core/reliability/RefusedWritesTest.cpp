// Every writer run against a full disk (a file size limit on the process)
// and into a write-protected folder: it must say so with its message, and
// the file it would have replaced must be whole and unchanged.
#include "WriterFixtures.h"

#include "categories/CategoryFile.h"
#include "design/DesignFonts.h"
#include "design/FontCatalogue.h"
#include "design/MenuDesign.h"
#include "i18n/Settings.h"
#include "profile/ProfileFile.h"
#include "record/RecordingProject.h"
#include "util/ProjectFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

enum class Refusal { FullDisk, WriteProtectedFolder };

const char* nameOf(Refusal how)
{
    return how == Refusal::FullDisk ? "full disk" : "write-protected folder";
}

// Runs write in a child process under the refusal and returns what it
// reported: empty when it claimed success. Root writes anywhere, so for a
// write-protected folder the child gives up root first.
std::string reportedUnder(Refusal how, const fs::path& folder, const std::function<std::string()>& write)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    std::error_code ec;
    if (how == Refusal::WriteProtectedFolder)
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                        ec);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (how == Refusal::FullDisk) {
            // A write past the limit fails with EFBIG, as on a full disk,
            // instead of ending the process.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16, 16};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        } else if (::geteuid() == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
        }
        std::string said;
        try {
            said = write();
        } catch (const std::exception& e) {
            said = e.what();
        }
        if (said.empty())
            said = "\x01";  // claimed success
        [[maybe_unused]] const auto n = ::write(pipeFds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    if (said == "\x01")
        return {};
    return said.empty() ? "child ended without a word (status " + std::to_string(status) + ")" : said;
}

// Folders a child without root must pass through and files it must read.
void openToEveryone(const fs::path& top)
{
    std::error_code ec;
    const auto all = fs::perms::others_read | fs::perms::group_read;
    fs::permissions(top, all | fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(top, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const bool folder = it->is_directory(ec);
        fs::permissions(it->path(), folder ? all | fs::perms::others_exec | fs::perms::group_exec : all,
                        fs::perm_options::add, ec);
    }
}

class RefusedWrite : public ::testing::TestWithParam<Refusal> {};

INSTANTIATE_TEST_SUITE_P(BothRefusals, RefusedWrite,
                         ::testing::Values(Refusal::FullDisk, Refusal::WriteProtectedFolder),
                         [](const auto& refusal) {
                             return std::string(refusal.param == Refusal::FullDisk ? "FullDisk" : "WriteProtected");
                         });

void expectRefusedAndUnchanged(Refusal how, const fs::path& folder, const std::function<std::string()>& write,
                               const std::string& expected)
{
    const auto before = test::treeBytes(folder);
    const std::string said = reportedUnder(how, folder, write);
    EXPECT_NE(said, "") << nameOf(how) << ": reported success";
    EXPECT_NE(said.find(expected), std::string::npos) << nameOf(how) << ": said \"" << said << "\"";
    const auto after = test::treeBytes(folder);
    for (const auto& [name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end())
            ADD_FAILURE() << nameOf(how) << ": left behind " << name;
        else
            EXPECT_EQ(old->second, bytes) << nameOf(how) << ": changed " << name;
    }
    EXPECT_EQ(after.size(), before.size()) << nameOf(how) << ": a file went missing";
}

TEST_P(RefusedWrite, SettingsFile)
{
    TempDir dir;
    const fs::path file = dir.path() / "conf" / "quenvar.dat";
    fs::create_directories(file.parent_path());
    Settings a;
    saveSettings(file, a);
    openToEveryone(dir.path());
    Settings b;
    b.language = 3;
    expectRefusedAndUnchanged(GetParam(), file.parent_path(), [&] {
        saveSettings(file, b);
        return std::string();
    }, "kann nicht geschrieben werden");
}

TEST_P(RefusedWrite, DesignFile)
{
    TempDir dir;
    const fs::path file = dir.path() / "look" / "look.qvd";
    fs::create_directories(file.parent_path());
    FolderFontCatalogue catalogue(dir.path() / "fonts");
    test::NoFonts registrar;
    ProjectFiles files;
    DesignFonts fonts(catalogue, registrar);
    MenuDesign design(files, fonts);
    design.write(file);
    openToEveryone(dir.path());
    expectRefusedAndUnchanged(GetParam(), file.parent_path(), [&] {
        design.settings().buttonStart = 0x123456;
        design.write(file);
        return std::string();
    }, "look.qvd");
}

TEST_P(RefusedWrite, CategoryFileWithItsIcons)
{
    TempDir dir;
    const fs::path folder = dir.path() / "genre" / "Two";
    const fs::path file = folder / "Two.qvc";
    const fs::path icons = test::assetsDir() / "Files";
    fs::create_directories(folder);
    CategoryFile::write(file, {{"Games", icons / "0.ico"}, {"Tools", icons / "1.ico"}});
    openToEveryone(dir.path());
    expectRefusedAndUnchanged(GetParam(), folder, [&] {
        CategoryFile::write(file, {{"Tools", icons / "1.ico"}, {"Games", icons / "0.ico"}, {"New", icons / "2.ico"}});
        return std::string();
    }, "Two.qvc");
}

TEST_P(RefusedWrite, RecordingProject)
{
    TempDir dir;
    const fs::path base = dir.path() / "base";
    fs::create_directories(base / "Files");
    fs::copy_file(test::assetsDir() / "Files" / "cq3_6.bot", base / "Files" / "cq3_6.bot");
    const fs::path cd = dir.path() / "cd";
    writeFile(cd / "readme.txt", "x");
    const RecordingProject recording(base);
    recording.write(cd, "First CD");
    openToEveryone(dir.path());
    expectRefusedAndUnchanged(GetParam(), base / "Files", [&] {
        recording.write(cd, "Second CD");
        return std::string();
    }, "Cannot create file");
}

TEST_P(RefusedWrite, ProjectSave)
{
    TempDir dir;
    test::ProjectFixture fx(dir.path(), 50);
    ASSERT_TRUE(fx.saveVersion(false));
    openToEveryone(dir.path());
    const std::string expected = fx.language.message("M95");
    ASSERT_FALSE(expected.empty());
    expectRefusedAndUnchanged(GetParam(), fx.folder, [&]() -> std::string {
        if (fx.saveVersion(true))
            return {};
        const auto keys = fx.ui.messageKeys();
        if (keys.empty())
            return "nothing said";
        return keys.back() == "M95" ? fx.language.message("M95") : "said " + keys.back();
    }, expected);
}

TEST_P(RefusedWrite, Build)
{
    TempDir dir;
    const test::BuildFixture fx(dir.path());
    const fs::path cd = dir.path() / "cd";
    BuildPipeline::buildInto(fx.input(false), cd);
    openToEveryone(dir.path());
    // A write-protected CFG folder; the full disk refuses the whole CD folder.
    const fs::path refused = GetParam() == Refusal::FullDisk ? cd : cd / "CFG";
    const auto before = test::treeBytes(cd);
    const std::string said = reportedUnder(GetParam(), refused, [&] {
        BuildPipeline::buildInto(fx.input(true), cd);
        return std::string();
    });
    EXPECT_NE(said.find("kann nicht geschrieben werden"), std::string::npos) << "said \"" << said << "\"";
    // Files small enough for the limit may be new; none may be cut.
    const fs::path second = dir.path() / "second";
    BuildPipeline::buildInto(fx.input(true), second);
    EXPECT_EQ(test::treeIsOldOrNew(cd, before, test::treeBytes(second)), "");
}

}  // namespace
}  // namespace qv
