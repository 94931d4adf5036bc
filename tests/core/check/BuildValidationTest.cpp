#include "check/BuildValidation.h"
#include "check/BuildValidationCommand.h"

#include "build/BuildPipeline.h"
#include "design/FontCatalogue.h"
#include "i18n/Language.h"
#include "util/Fs.h"

#include "FakeUi.h"
#include "TempDir.h"
#include "TestAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace qv;
using qv::test::FakeUi;
using qv::test::TempDir;
using qv::test::writeFile;

namespace {

namespace fs = std::filesystem;

const std::string kSep(1, static_cast<char>(fs::path::preferred_separator));

// A small project: cd/Tools/setup.exe and cd/Docs/readme.txt as items, a
// hyperlink and a jump point, categories "Tools" and "Docs", and a design
// that names a sound and a font it has beside it. As made, nothing is wrong.
struct Project {
    TempDir dir;
    std::string root = folderText(dir / "cd");
    BuildInput input;
    FolderFontCatalogue fonts{dir / "fonts"};

    Project()
    {
        file("Tools/setup.exe");
        file("Docs/readme.txt");
        writeFile(dir / "genre" / "cats.qvc", "[general]\r\nanz_items=2\r\n");
        writeFile(dir / "design" / "Own.ttf", "font");
        writeFile(dir / "design" / "start.wav", "RIFF");
        design("");
        input.baseDir = dir / "base";
        for (const char* name : {"rnv.exe", "autorun.inf", "language0.dat"})
            writeFile(dir / "base" / "Files" / name, "x");
        input.categoryFile = dir / "genre" / "cats.qvc";
        input.items.rootName = root;
        input.items.categories = {"Tools", "Docs"};
        input.sounds[0] = dir / "design" / "start.wav";
        item("Setup", "setup.exe", "\\Tools\\", at("Tools/setup.exe"));
        item("Read Me", "readme.txt", "\\Docs\\", at("Docs/readme.txt"), "Docs", "https://example.org/readme");
        item("Home", "https://example.org", "", "n/a");
        item("Browse", "Jump Point", "\\Tools\\", "n/a");
    }

    void file(const std::string& relative) { writeFile(dir / "cd" / relative, "x"); }
    std::string at(std::string relative) const
    {
        for (char& c : relative)
            if (c == '/')
                c = kSep[0];
        return root + relative;
    }
    // The design file with the fonts and sounds every case shares, and more keys.
    void design(const std::string& more)
    {
        writeFile(dir / "design" / "look.qvd", "[Sound]\r\nsound1=\r\nsound1alone=start.wav\r\n[Fonts]\r\n"
                                                "Font_name_cbi=Own.ttf\r\nFont_fname_cbi=Own Sans\r\n" + more);
        input.designFile = dir / "design" / "look.qvd";
    }
    int item(std::string name, std::string fileName, std::string cdPath, std::string source,
             std::string category = "Tools", std::string homepage = "n/a")
    {
        input.items.items.push_back({std::move(name), std::move(fileName), std::move(cdPath), "n/a", "n/a", "n/a", "",
                                     std::move(category), "yes", std::move(source), std::move(homepage), "yes"});
        return static_cast<int>(input.items.items.size());
    }
    ItemFieldTexts& row(int r) { return input.items.items.at(static_cast<std::size_t>(r - 1)); }

    ValidationResult run(DiscMedium medium = DiscMedium::Cd700) const
    {
        return BuildValidation(Language(), &fonts).run(input, medium);
    }
};

using Found = std::tuple<ProblemKind, Severity, int>;

std::vector<Found> found(const ValidationResult& result)
{
    std::vector<Found> list;
    for (const BuildProblem& p : result.problems)
        list.emplace_back(p.kind, p.severity, p.row);
    return list;
}

constexpr auto E = Severity::Error;
constexpr auto W = Severity::Warning;

TEST(BuildValidation, TheSmallProjectAsMadeHasNoProblem)
{
    Project p;
    const ValidationResult result = p.run();
    EXPECT_TRUE(result.problems.empty()) << result.problems.front().text;
    EXPECT_FALSE(result.hasErrors());
    // Two files of one byte, a sector each.
    EXPECT_EQ(result.cdBytes, 2 * 2048);
}

// Each case spoils the small project in one way (a row added is row 5) and
// names everything the validation must find then: no more, no less.
TEST(BuildValidation, FindsEachProblemWithItsRowAndSeverity)
{
    struct Case {
        const char* what;
        std::function<void(Project&)> spoil;
        std::vector<Found> expected;
    };
    const std::string longName(65, 'n');
    const std::string longFolder(60, 'f');
    const Case cases[] = {
        {"item file gone", [](Project& p) { p.item("Gone", "gone.exe", "\\Tools\\", p.at("Tools/gone.exe")); },
         {{ProblemKind::FileMissing, E, 5}}},
        {"item without a source", [](Project& p) { p.item("None", "x.exe", "\\Tools\\", ""); },
         {{ProblemKind::FileMissing, E, 5}}},
        {"item outside the project folder",
         [](Project& p) {
             writeFile(p.dir / "elsewhere" / "x.txt", "x");
             p.item("Far", "x.txt", "\\", pathText(p.dir / "elsewhere" / "x.txt"));
         },
         {{ProblemKind::OutsideProject, E, 5}}},
        {"CD path of another folder", [](Project& p) { p.row(2)[FieldCdPath - 1] = "\\Tools\\"; },
         {{ProblemKind::CdPathMismatch, E, 2}}},
        {"CD path without its final backslash", [](Project& p) { p.row(2)[FieldCdPath - 1] = "\\Docs"; },
         {{ProblemKind::CdPathMismatch, E, 2}}},
        {"CD path the runtime refuses", [](Project& p) { p.row(2)[FieldCdPath - 1] = "C:\\Docs\\"; },
         {{ProblemKind::CdPathMismatch, E, 2}}},
        {"File Name of another file", [](Project& p) { p.row(2)[FieldFileName - 1] = "guide.txt"; },
         {{ProblemKind::CdPathMismatch, E, 2}}},
        {"CD path in other letter case is found on the CD", [](Project& p) { p.row(2)[FieldCdPath - 1] = "docs\\"; },
         {}},
        {"name of 65 characters",
         [&](Project& p) {
             p.file("Docs/" + longName);
             p.item("Long", longName, "\\Docs\\", p.at("Docs/" + longName), "Docs");
         },
         {{ProblemKind::NameTooLong, E, 5}}},
        {"name of 64 characters", [&](Project& p) {
             const std::string name(64, 'n');
             p.file("Docs/" + name);
             p.item("Long", name, "\\Docs\\", p.at("Docs/" + name), "Docs");
         },
         {}},
        {"33 characters beyond the BMP are 66 Joliet characters",
         [](Project& p) {
             std::string name;
             for (int i = 0; i < 33; ++i)
                 name += "\xF0\x9F\x8E\xB5";
             p.file("Docs/" + name);
             p.item("Tunes", name, "\\Docs\\", p.at("Docs/" + name), "Docs");
         },
         {{ProblemKind::NameTooLong, E, 5}}},
        {"eight folders below the root",
         [](Project& p) {
             p.file("a/b/c/d/e/f/g/h/deep.txt");
             p.item("Deep", "deep.txt", "\\a\\b\\c\\d\\e\\f\\g\\h\\", p.at("a/b/c/d/e/f/g/h/deep.txt"));
         },
         {{ProblemKind::PathTooDeep, E, 5}}},
        {"seven folders below the root",
         [](Project& p) {
             p.file("a/b/c/d/e/f/g/deep.txt");
             p.item("Deep", "deep.txt", "\\a\\b\\c\\d\\e\\f\\g\\", p.at("a/b/c/d/e/f/g/deep.txt"));
         },
         {}},
        {"path of more than 240 characters",
         [&](Project& p) {
             const std::string rel = longFolder + "/" + longFolder + "/" + longFolder + "/" + longFolder + "/x.txt";
             std::string cd = "\\" + longFolder + "\\" + longFolder + "\\" + longFolder + "\\" + longFolder + "\\";
             p.file(rel);
             p.item("Far down", "x.txt", cd, p.at(rel));
         },
         {{ProblemKind::PathTooLong, E, 5}}},
        {"two file names that differ in case",
         [](Project& p) { p.file("Docs/README.TXT"); }, {{ProblemKind::CaseCollision, E, 2}}},
        {"a folder name that differs in case from another",
         [](Project& p) { p.file("tools/other.txt"); }, {{ProblemKind::CaseCollision, E, 1}}},
        {"category in no list", [](Project& p) { p.row(1)[FieldCategory - 1] = "tools"; },
         {{ProblemKind::NoCategory, W, 1}}},
        {"hyperlink to a local file", [](Project& p) { p.row(3)[FieldFileName - 1] = "file:///etc/passwd"; },
         {{ProblemKind::LinkRefused, E, 3}}},
        {"hyperlink with a script", [](Project& p) { p.row(3)[FieldFileName - 1] = "javascript:alert(1)"; },
         {{ProblemKind::LinkRefused, E, 3}}},
        {"hyperlink without a scheme the menu takes for a path",
         [](Project& p) { p.row(3)[FieldFileName - 1] = "example.org"; }, {{ProblemKind::LinkRefused, E, 3}}},
        {"hyperlinks the menu opens",
         [](Project& p) {
             p.row(3)[FieldFileName - 1] = "www.example.org";
             p.item("Mail", "mailto:a@example.org", "", "n/a");
             p.item("Files", "ftp://ftp.example.org/pub", "", "n/a");
         },
         {}},
        {"homepage with a script", [](Project& p) { p.row(2)[FieldHomepage - 1] = "javascript:alert(1)"; },
         {{ProblemKind::HomepageRefused, W, 2}}},
        {"jump point to a folder that is not there", [](Project& p) { p.row(4)[FieldCdPath - 1] = "\\Games\\"; },
         {{ProblemKind::JumpFolderMissing, E, 4}}},
        {"jump point above the CD root", [](Project& p) { p.row(4)[FieldCdPath - 1] = "\\..\\"; },
         {{ProblemKind::JumpFolderMissing, E, 4}}},
        {"jump point of another language to the root", [](Project& p) {
             p.row(4)[FieldFileName - 1] = "Sprungpunkt";
             p.row(4)[FieldCdPath - 1] = "\\";
         },
         {}},
        {"design picture gone", [](Project& p) { p.design("[Splash]\r\nbmp=\r\nbmpalone=splash.bmp\r\n"); },
         {{ProblemKind::DesignFileMissing, W, 0}}},
        {"design sound gone", [](Project& p) { p.input.sounds[0].clear(); }, {{ProblemKind::DesignFileMissing, W, 0}}},
        {"design font neither beside it nor installed",
         [](Project& p) { p.design("Font_name_fbi=Gone.ttf\r\nFont_fname_fbi=Gone Sans\r\n"); },
         {{ProblemKind::FontMissing, W, 0}}},
        {"design font installed",
         [](Project& p) {
             p.fonts.addEntry("Installed Sans (TrueType)", "inst.ttf");
             p.design("Font_name_fbi=inst.ttf\r\nFont_fname_fbi=Installed Sans\r\n");
         },
         {}},
        {"category file gone", [](Project& p) { fs::remove(p.dir / "genre" / "cats.qvc"); },
         {{ProblemKind::ProjectFileMissing, E, 0}}},
        {"menu runtime not in the program's files", [](Project& p) { fs::remove(p.dir / "base" / "Files" / "rnv.exe"); },
         {{ProblemKind::ProjectFileMissing, E, 0}}},
        {"no runtime language file for the design's language", [](Project& p) { p.input.designLanguage = 2; },
         {{ProblemKind::ProjectFileMissing, E, 0}}},
        {"project folder gone",
         [](Project& p) { p.input.items.rootName = folderText(p.dir / "nowhere"); },
         {{ProblemKind::ProjectFolderMissing, E, 0}}},
    };
    for (const Case& c : cases) {
        Project p;
        c.spoil(p);
        const ValidationResult result = p.run();
        EXPECT_EQ(found(result), c.expected) << c.what << (result.problems.empty() ? "" : ": " + result.problems[0].text);
        EXPECT_EQ(result.hasErrors(), std::any_of(c.expected.begin(), c.expected.end(),
                                                  [](const Found& f) { return std::get<1>(f) == E; }))
            << c.what;
    }
}

TEST(BuildValidation, MeasuresTheCdFolderAgainstTheChosenMedium)
{
    Project p;
    // Sparse: 690,000,000 bytes that take no room here, more than a CD of 650 MB holds.
    const fs::path big = p.dir / "cd" / "Video" / "film.avi";
    writeFile(big, "");
    fs::resize_file(big, 690000000);
    const struct {
        DiscMedium medium;
        std::vector<Found> expected;
    } cases[] = {
        {DiscMedium::Cd650, {{ProblemKind::TooLarge, E, 0}}},
        {DiscMedium::Cd700, {}},
        {DiscMedium::Dvd, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(p.run(c.medium)), c.expected) << discLabel(c.medium);
}

TEST(BuildValidation, SentencesComeFromTheLanguageAndNameWhatIsWrong)
{
    Project p;
    p.row(2)[FieldCdPath - 1] = "\\Tools\\";
    for (int number : {1, 2, 3, 4}) {
        const Language language = Language::load(qv::test::assetsDir(), number);
        const ValidationResult result = BuildValidation(language, &p.fonts).run(p.input, DiscMedium::Cd700);
        ASSERT_EQ(result.problems.size(), 1u);
        const std::string& text = result.problems[0].text;
        EXPECT_NE(text.find("\\Tools\\readme.txt"), std::string::npos) << text;
        EXPECT_NE(text.find("\\Docs\\readme.txt"), std::string::npos) << text;
        EXPECT_EQ(text.find("%s"), std::string::npos) << text;
    }
}

TEST(BuildValidation, AStopDuringTheWalkEndsWithoutAVerdict)
{
    Project p;
    for (int i = 0; i < 40; ++i)
        p.file("many/f" + std::to_string(i) + "/x.txt");
    p.item("Gone", "gone.exe", "\\Tools\\", p.at("Tools/gone.exe"));
    const ValidationResult result =
        BuildValidation(Language(), &p.fonts).run(p.input, DiscMedium::Cd700, [](int, int) { return false; });
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(result.problems.empty());
}

// The Build command asks first: nothing found builds at once; with a list,
// Build Anyway goes on and Cancel (or closing the window) ends the command
// before the folder chooser.
TEST(BuildValidationCommand, BuildAnywayGoesOnCancelStops)
{
    const Language language;
    const DiscMedium medium = DiscMedium::Cd700;
    struct Case {
        const char* what;
        bool spoil;
        std::function<void(ValidationWindow&)> person;  // empty: no window expected
        bool goesOn;
    };
    const Case cases[] = {
        {"nothing found", false, {}, true},
        {"Build Anyway", true, [](ValidationWindow& w) { w.buildAnywayClick(); }, true},
        {"Cancel", true, [](ValidationWindow& w) { w.cancelClick(); }, false},
        {"window closed", true, [](ValidationWindow&) {}, false},
    };
    for (const Case& c : cases) {
        Project p;
        if (c.spoil)
            p.row(3)[FieldFileName - 1] = "javascript:alert(1)";
        FakeUi ui;
        BuildValidationCommand command(ui, language, &p.fonts, medium);
        std::vector<ValidationWindow::Row> shown;
        if (c.person)
            ui.on<ValidationWindow>([&](ValidationWindow& w) {
                shown = w.rows();
                c.person(w);
            });
        EXPECT_EQ(command.confirm(p.input), c.goesOn) << c.what;
        EXPECT_EQ(ui.modalShown.size(), c.person ? 1u : 0u) << c.what;
        if (c.person) {
            ASSERT_EQ(shown.size(), 1u) << c.what;
            EXPECT_EQ(shown[0][1], "3") << c.what;
        }
        EXPECT_EQ(ui.waitShown, ui.waitClosed) << c.what;
    }
}

TEST(BuildValidationCommand, TheBuildRunsOnlyAfterTheListWasAnswered)
{
    Project p;
    p.row(3)[FieldFileName - 1] = "javascript:alert(1)";
    const Language language;
    for (const bool anyway : {false, true}) {
        FakeUi ui;
        BuildValidationCommand validation(ui, language, &p.fonts, kDefaultDiscMedium);
        BuildPipeline build(ui, language);
        build.setBeforeBuild([&validation](const BuildInput& input) { return validation.confirm(input); });
        ui.on<ValidationWindow>([anyway](ValidationWindow& w) { anyway ? w.buildAnywayClick() : w.cancelClick(); });
        // The folder chooser is cancelled: the build asked for it only when it went on.
        if (anyway)
            ui.folderAnswers.push_back(std::nullopt);
        EXPECT_FALSE(build.buildClick(p.input));
        EXPECT_EQ(ui.folderStarts.size(), anyway ? 1u : 0u);
        EXPECT_EQ(ui.clicks, 1);
    }
}

TEST(ValidationWindow, ListsErrorsBeforeWarningsEachInRowOrder)
{
    Language language;
    ValidationWindow window(language);
    ValidationResult result;
    result.problems = {{W, ProblemKind::NoCategory, 2, "w2"},
                       {E, ProblemKind::FileMissing, 5, "e5"},
                       {E, ProblemKind::ProjectFileMissing, 0, "e0"},
                       {W, ProblemKind::FontMissing, 0, "w0"},
                       {E, ProblemKind::LinkRefused, 3, "e3"}};
    window.setResult(result);
    std::vector<std::string> order;
    std::vector<std::string> rows;
    for (const auto& r : window.rows()) {
        order.push_back(r[2]);
        rows.push_back(r[1]);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"e0", "e3", "e5", "w0", "w2"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"", "3", "5", "", "2"}));
    EXPECT_TRUE(window.isError(2));
    EXPECT_FALSE(window.isError(3));
}

}  // namespace
