#include "CliTestSupport.h"
#include "TempDir.h"

#include "util/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

using namespace qv::test;

namespace {

namespace fs = std::filesystem;

std::set<std::string> imageListing(const fs::path& image, bool joliet)
{
    std::vector<std::string> args{"-no_rc", "-local_charset", "UTF-8"};
    if (joliet)
        args.insert(args.end(), {"-read_fs", "norock"});
    args.insert(args.end(), {"-indev", "stdio:" + image.string(), "-find", "/", "-type", "f"});
    qv::ChildProcess xorriso;
    EXPECT_TRUE(xorriso.start(qv::findProgramOnPath("xorriso"), args));
    std::vector<std::string> lines;
    while (xorriso.readLines(lines, 1000)) {
    }
    EXPECT_EQ(xorriso.wait(), 0);
    std::set<std::string> files;
    for (const auto& line : lines)
        if (line.size() > 2 && line.front() == '\'' && line.back() == '\'')
            files.insert(line.substr(1, line.size() - 2));
    return files;
}

// Every file and folder below dir with its size and modification time.
std::vector<std::string> folderState(const fs::path& dir)
{
    std::vector<std::string> state;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        state.push_back(e.path().string() + " " + (e.is_regular_file() ? std::to_string(e.file_size()) : "dir") + " " +
                        std::to_string(e.last_write_time().time_since_epoch().count()));
    std::sort(state.begin(), state.end());
    return state;
}

// The demo below dir, made with a base that ships a menu runtime.
struct IsoDemo {
    TempDir base;
    TempDir dir;
    std::string project;

    IsoDemo()
    {
        fs::copy(testBase(), base.path(), fs::copy_options::recursive);
        if (!fs::exists(base / "Files/rnv.exe"))
            writeFile(base / "Files/rnv.exe", "a stand-in runtime");
        const auto r = runCli({"demo", dir.path().string()}, base.path());
        EXPECT_EQ(r.status, 0) << r.err;
        project = (dir / "demo.qvp").string();
    }
};

}  // namespace

TEST(CliIso, BuildsTheDemoIntoAnImageTwiceTheSameAndLeavesTheProjectAsItWas)
{
    IsoDemo demo;
    TempDir out;
    const auto before = folderState(demo.dir.path());
    const auto r = runCli({"iso", demo.project, (out / "demo.iso").string(), "--build"}, demo.base.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("wrote\t" + (out / "demo.iso").string()), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("volume\tQUENVAR_DEMO"), std::string::npos) << r.out;
    EXPECT_EQ(folderState(demo.dir.path()), before);

    const std::string guide = "/Docs/Erste Schritte – Первые шаги.html";
    const auto files = imageListing(out / "demo.iso", false);
    for (const std::string f : {"/rnv.exe", "/autorun.inf", "/CFG/genre.cfg", "/CFG/design.cfg", "/CFG/members.cfg",
                                "/CFG/membersd/m5-0.dat", "/Docs/readme.txt", "/Pictures/sunset.bmp",
                                "/Music/welcome.wav", "/Tools/setup.exe", guide.c_str()})
        EXPECT_EQ(files.count(f), 1u) << f;
    EXPECT_EQ(imageListing(out / "demo.iso", true), files) << "the Joliet tree keeps every name";

    const auto again = runCli({"iso", demo.project, (out / "again.iso").string(), "--build"}, demo.base.path());
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(readFile(out / "demo.iso") == readFile(out / "again.iso"));
}

TEST(CliIso, WithoutBuildTheFolderMustHoldAMenu)
{
    IsoDemo demo;
    TempDir out;
    const auto built = runCli({"iso", demo.project, (out / "built.iso").string()}, demo.base.path());
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(imageListing(out / "built.iso", false).count("/rnv.exe"), 1u);

    fs::remove(demo.dir / "cd/rnv.exe");
    const auto refused = runCli({"iso", demo.project, (out / "unbuilt.iso").string()}, demo.base.path());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--build"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(out / "unbuilt.iso"));
}

TEST(CliIso, MissingXorrisoNamesThePackage)
{
    IsoDemo demo;
    TempDir out;
    setenv("QUENVAR_XORRISO", (out / "no-such-xorriso").string().c_str(), 1);
    const auto r = runCli({"iso", demo.project, (out / "demo.iso").string(), "--build"}, demo.base.path());
    unsetenv("QUENVAR_XORRISO");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("\"xorriso\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("apt-get install xorriso"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_empty(out.path()));

    const auto help = runCli({"iso", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("iso PROJECT OUT.iso [--build]"), std::string::npos) << help.out;
}
