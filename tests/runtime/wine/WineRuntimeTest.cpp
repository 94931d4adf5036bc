// The Windows runtime's x86_64 twin under Wine, held against the Linux
// runtime on the same CDs. The CD carries the i686 build, which this
// machine's kernel can't run; both are built from the same source.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "CdFixture.h"
#include "Damage.h"
#include "PictureCompare.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using qv::test::TempDir;
using rnv::test::comparePictures;
using rnv::test::Picture;
using rnv::test::PictureDifference;
using rnv::test::readBmp;

std::string quote(const std::string& text)
{
    std::string q = "'";
    for (char c : text)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Result {
    int status = -1;
    std::string output;
};

Result shell(const std::string& command)
{
    Result r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return r;
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.output.append(buffer.data(), got);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

fs::path onPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::error_code ec;
        if (!dir.empty() && fs::is_regular_file(fs::path(dir) / name, ec))
            return fs::path(dir) / name;
    }
    return {};
}

// Debian 12 keeps the 64-bit loader off the PATH.
fs::path wineLoader()
{
    if (fs::exists("/usr/lib/wine/wine64"))
        return "/usr/lib/wine/wine64";
    if (fs::path p = onPath("wine64"); !p.empty())
        return p;
    return onPath("wine");
}

// How the Windows program sees a path of this machine: Wine's Z: is /.
std::string windowsPath(const fs::path& p)
{
    std::string text = "Z:" + p.string();
    for (char& c : text)
        if (c == '/')
            c = '\\';
    return text;
}

// PE32 (32-bit, x86): what every Windows since 7 runs, 32- or 64-bit.
bool isPe32ForX86(const std::string& bytes)
{
    if (bytes.size() < 0x40 || bytes.compare(0, 2, "MZ") != 0)
        return false;
    const auto u8 = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])); };
    const std::size_t pe = u8(0x3C) | u8(0x3D) << 8 | u8(0x3E) << 16 | u8(0x3F) << 24;
    if (pe + 26 > bytes.size() || bytes.compare(pe, 4, std::string("PE\0\0", 4)) != 0)
        return false;
    const unsigned machine = u8(pe + 4) | u8(pe + 5) << 8;
    const unsigned magic = u8(pe + 24) | u8(pe + 25) << 8;
    return machine == 0x14C && magic == 0x10B;
}

// Puts value in place of the short string whose text of length old starts at
// at, over the blanks that pad it.
void putShortString(std::string& record, std::size_t at, std::size_t old, const std::string& value)
{
    ASSERT_GT(at, 0u);
    ASSERT_LT(value.size(), 100u);
    record[at - 1] = static_cast<char>(value.size());
    record.replace(at, std::max(old, value.size()), value + std::string(old > value.size() ? old - value.size() : 0, ' '));
}

// Where the pictures of a failed comparison are kept for a look.
fs::path keepFolder()
{
    const fs::path folder = fs::current_path() / "wine-runtime-pictures";
    fs::create_directories(folder);
    return folder;
}

class WineRuntime : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (std::string(RNV_WINE_TWIN).empty() || !fs::exists(RNV_WINE_TWIN))
            s_skip = "the x86_64 Windows runtime was not built (no MinGW-w64 cross compiler)";
        else if (wineLoader().empty())
            s_skip = "wine64 is not installed";
        else if (!std::getenv("DISPLAY"))
            s_skip = "there is no X display (ctest runs this program under xvfb-run -a)";
        if (!s_skip.empty()) {
            std::cout << "WINE CASES SKIPPED: " << s_skip << "; scripts/setup-debian.sh installs wine64 and xvfb\n";
            return;
        }
        s_dir = std::make_unique<TempDir>();
        // One prefix for the whole program: making one takes a few seconds.
        const Result made = shell(wineEnvironment() + quote(wineLoader().string()) + " wineboot --init");
        ASSERT_EQ(made.status, 0) << made.output;
        const Result demo = shell(quote(TOVALD_EXE) + " demo " + quote((*s_dir / "demo").string()));
        ASSERT_EQ(demo.status, 0) << demo.output;
    }

    static void TearDownTestSuite()
    {
        if (s_dir) {
            // Ends this prefix's server and nothing else.
            shell(wineEnvironment() + "timeout 30 " + quote(wineLoader().string()) + " wineboot --end-session --shutdown");
            const fs::path server = onPath("wineserver").empty() ? fs::path("/usr/lib/wine/wineserver64") : onPath("wineserver");
            shell(wineEnvironment() + quote(server.string()) + " -k");
        }
        s_dir.reset();
    }

    void SetUp() override
    {
        if (!s_skip.empty())
            GTEST_SKIP() << s_skip;
    }

    static std::string wineEnvironment()
    {
        // No Mono or Gecko installer questions while the prefix is made.
        return "WINEPREFIX=" + quote((*s_dir / "prefix").string()) +
               " WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' ";
    }

    static fs::path demoCd() { return *s_dir / "demo" / "cd"; }

    // The twin beside CFG/ of a CD, started the way autorun starts a CD's program.
    static Result runWindows(const fs::path& cd, const std::vector<std::string>& arguments)
    {
        const fs::path program = cd / "rnv-x86_64.exe";
        std::error_code ec;
        fs::copy_file(RNV_WINE_TWIN, program, fs::copy_options::overwrite_existing, ec);
        std::string command = "cd " + quote(cd.string()) + " && " + wineEnvironment() + "timeout 120 " +
                              quote(wineLoader().string()) + " " + quote(windowsPath(program));
        for (const std::string& a : arguments)
            command += " " + quote(a);
        Result r = shell(command);
        fs::remove(program, ec);
        return r;
    }

    static Result runLinux(const fs::path& cd, const std::vector<std::string>& arguments)
    {
        std::string command = "QT_QPA_PLATFORM=offscreen timeout 120 " + quote(RNV_LINUX) + " --cfg " +
                              quote((cd / "CFG").string());
        for (const std::string& a : arguments)
            command += " " + quote(a);
        return shell(command);
    }

    struct Pair {
        std::optional<Picture> windows;
        std::optional<Picture> linux;
    };

    // Both runtimes' screenshots of a CD with the same entry chosen.
    static Pair screenshots(const fs::path& cd, const std::string& select, const std::string& name)
    {
        const fs::path winFile = *s_dir / (name + "-windows.bmp");
        const fs::path linuxFile = *s_dir / (name + "-linux.bmp");
        std::vector<std::string> win{"--screenshot", windowsPath(winFile)};
        std::vector<std::string> lin{"--screenshot", linuxFile.string()};
        if (!select.empty()) {
            win.insert(win.end(), {"--select", select});
            lin.insert(lin.end(), {"--select", select});
        }
        const Result w = runWindows(cd, win);
        EXPECT_EQ(w.status, 0) << name << ": " << w.output;
        const Result l = runLinux(cd, lin);
        EXPECT_EQ(l.status, 0) << name << ": " << l.output;
        return {readBmp(winFile), readBmp(linuxFile)};
    }

    static void expectAlike(const Pair& p, const std::string& name)
    {
        ASSERT_TRUE(p.windows) << name << ": the Windows runtime wrote no picture";
        ASSERT_TRUE(p.linux) << name << ": the Linux runtime wrote no picture";
        const PictureDifference d = comparePictures(*p.windows, *p.linux);
        // QV_KEEP_PICTURES=1 keeps them all, for a look at both runtimes.
        if (!d.withinTolerance() || std::getenv("QV_KEEP_PICTURES")) {
            const fs::path keep = keepFolder();
            rnv::test::writeBmp(keep / (name + "-windows.bmp"), *p.windows);
            rnv::test::writeBmp(keep / (name + "-linux.bmp"), *p.linux);
            rnv::test::writeBmp(keep / (name + "-difference.bmp"), rnv::test::differenceMap(*p.windows, *p.linux));
        }
        EXPECT_TRUE(d.withinTolerance()) << name << ": " << d.describe() << " (pictures in " << keepFolder().string()
                                         << ")";
        std::cout << name << ": " << d.describe() << "\n";
    }

    static std::string s_skip;
    static std::unique_ptr<TempDir> s_dir;
};

std::string WineRuntime::s_skip;
std::unique_ptr<TempDir> WineRuntime::s_dir;

TEST_F(WineRuntime, DemoCdCarriesAWindowsProgram)
{
    const fs::path shipped = fs::path(RNV_BASE) / "Files" / "rnv.exe";
    ASSERT_TRUE(fs::exists(shipped)) << "the build puts the i686 runtime at Files/rnv.exe";
    const std::string bytes = readAll(demoCd() / "rnv.exe");
    EXPECT_TRUE(isPe32ForX86(bytes)) << "the CD's rnv.exe is no 32-bit Windows program";
    EXPECT_EQ(bytes, readAll(shipped));
}

// The demo in its own design and in another shipped one, with a category
// and an item chosen: the same boxes, colours, pictures and texts.
TEST_F(WineRuntime, DemoMenuLooksAsOnLinux)
{
    struct Case {
        std::string design;  // empty: the demo's own, the standard design
        std::string select;
    };
    for (const Case& c : {Case{"", ""}, Case{"", "3-1"}, Case{"Ocean", "1-0"}, Case{"Sunset", "0-0"}}) {
        fs::path cd = demoCd();
        if (!c.design.empty()) {
            // The demo project built again with the shipped design put in.
            const fs::path project = *s_dir / "demo" / "demo.qvp";
            const fs::path other = *s_dir / ("demo-" + c.design + ".qvp");
            std::string text = readAll(project);
            const std::string standard = (fs::path(RNV_BASE) / "Files" / "Standard.qvd").string();
            const std::size_t at = text.find(standard);
            ASSERT_NE(at, std::string::npos) << "the demo project names " << standard;
            // Its fields are short strings: a length byte, then the text padded with blanks.
            const std::size_t bare = text.find("Standard", at + standard.size());
            ASSERT_NE(bare, std::string::npos);
            putShortString(text, bare, 8, c.design);
            putShortString(text, at, standard.size(),
                           (fs::path(RNV_BASE) / "menudesign" / c.design / (c.design + ".qvd")).string());
            std::ofstream(other, std::ios::binary) << text;
            cd = *s_dir / ("cd-" + c.design);
            const Result built = shell(quote(TOVALD_EXE) + " build " + quote(other.string()) + " " + quote(cd.string()));
            ASSERT_EQ(built.status, 0) << built.output;
        }
        const std::string name = "demo-" + (c.design.empty() ? std::string("Standard") : c.design) + "-" +
                                 (c.select.empty() ? std::string("start") : c.select);
        expectAlike(screenshots(cd, c.select, name), name);
    }
}

// A category caption too long for its line takes two in both runtimes, and
// a list longer than its box shows the same scroll bar.
TEST_F(WineRuntime, LongCaptionsAndListsLookAsOnLinux)
{
    std::vector<rnvtest::FixtureCategory> categories{
        {"Programs for the whole family and for the office", {{"Setup", "\\setup.exe", 0}}},
        {"Tools", {}}};
    for (int i = 0; i < 30; ++i)
        categories[1].items.push_back({"Tool " + std::to_string(i), "\\Tools\\t" + std::to_string(i) + ".exe", 0});
    rnvtest::CdFixture cd(categories);
    expectAlike(screenshots(cd.root(), "0-0", "long-caption"), "long-caption");
    expectAlike(screenshots(cd.root(), "1-29", "long-list"), "long-list");
}

// The comparison above must not pass anything: the Linux picture with one
// thing changed is told apart from the Windows one.
TEST_F(WineRuntime, AlteredPictureIsToldApart)
{
    const Pair p = screenshots(demoCd(), "3-1", "altered");
    ASSERT_TRUE(p.windows && p.linux);
    ASSERT_TRUE(comparePictures(*p.windows, *p.linux).withinTolerance());

    struct Alteration {
        const char* what;
        void (*apply)(Picture&);
    };
    const Alteration alterations[] = {
        {"a box of another colour",
         [](Picture& pic) {
             for (int y = 120; y < 360; ++y)
                 for (int x = 300; x < 520; ++x)
                     pic.at(x, y)[2] = static_cast<std::uint8_t>(255 - pic.at(x, y)[2]);
         }},
        {"everything moved down by 12 pixels",
         [](Picture& pic) {
             for (int y = pic.height - 1; y >= 12; --y)
                 for (int x = 0; x < pic.width; ++x)
                     for (int k = 0; k < 3; ++k)
                         pic.at(x, y)[k] = pic.at(x, y - 12)[k];
         }},
        {"the lower half without its picture and texts",
         [](Picture& pic) {
             for (int y = pic.height / 2; y < pic.height; ++y)
                 for (int x = 0; x < pic.width; ++x)
                     for (int k = 0; k < 3; ++k)
                         pic.at(x, y)[k] = pic.at(x, pic.height / 2)[k];
         }},
    };
    for (const Alteration& a : alterations) {
        Picture altered = *p.linux;
        a.apply(altered);
        EXPECT_FALSE(comparePictures(*p.windows, altered).withinTolerance()) << a.what;
    }
}

// Every damaged CFG folder the Linux runtime survives, the Windows one
// survives too, and shows what the Linux one shows.
TEST_F(WineRuntime, SurvivesDamagedCfgFolders)
{
    for (const rnvtest::Damage& damage : rnvtest::damages()) {
        rnvtest::CdFixture cd(rnvtest::sampleCategories());
        damage.apply(cd);
        std::string name = "damage-" + damage.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-')
                ch = '_';
        expectAlike(screenshots(cd.root(), "", name), name);
    }
}

// Run on an item whose CD path leaves the CD starts nothing and says so;
// Windows' own path rules (drives, shares, backslashes) are the ones used.
TEST_F(WineRuntime, RefusesPathsThatLeaveTheCd)
{
    rnvtest::CdFixture cd({{"Tools",
                            {{"Inside", "\\Tools\\ok.exe", 0},
                             {"Parent", "..\\outside.exe", 0},
                             {"Climbing", "\\Tools\\..\\..\\outside.exe", 0},
                             {"Drive", "C:\\windows\\notepad.exe", 0},
                             {"Share", "\\\\server\\share\\setup.exe", 0},
                             {"Drive relative", "C:outside.exe", 0}}}});
    cd.writeCdFile("\\Tools\\ok.exe", "MZ");
    for (int i = 0; i < 6; ++i) {
        const fs::path log = cd.root() / ("run-" + std::to_string(i) + ".log");
        const Result r = runWindows(cd.root(), {"--run-log", windowsPath(log), "--select", "0-" + std::to_string(i)});
        ASSERT_EQ(r.status, 0) << r.output;
        const std::string text = readAll(log);
        if (i == 0) {
            EXPECT_NE(text.find("start\t"), std::string::npos) << text;
            EXPECT_NE(text.find("Tools\\ok.exe"), std::string::npos) << text;
            EXPECT_NE(text.find("ran\tyes"), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("start\t"), std::string::npos) << i << ": " << text;
            EXPECT_EQ(text.find("open\t"), std::string::npos) << i << ": " << text;
            EXPECT_NE(text.find("message\t"), std::string::npos) << i << ": " << text;
            EXPECT_NE(text.find("ran\tno"), std::string::npos) << i << ": " << text;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the fixtures write their icons with Qt
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
