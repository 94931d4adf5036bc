#include "record/CdImage.h"

#include "i18n/Language.h"
#include "record/CdImageCommand.h"
#include "record/VolumeLabel.h"
#include "util/ChildProcess.h"
#include "util/Fs.h"

#include "FakeUi.h"
#include "TempDir.h"
#include "TestAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>

using namespace qv;
using qv::test::FakeUi;
using qv::test::readFile;
using qv::test::TempDir;
using qv::test::writeFile;

namespace {

namespace fs = std::filesystem;

// A long item name that plain ISO 9660 can't hold, kept by the Joliet tree (64 characters at most).
const std::string kLongName = "Überblick – Обзор für Einsteiger und Fortgeschrittene.txt";

std::vector<std::string> runXorriso(const std::vector<std::string>& args)
{
    ChildProcess xorriso;
    EXPECT_TRUE(xorriso.start(findProgramOnPath("xorriso"), args)) << xorriso.error();
    std::vector<std::string> lines;
    while (xorriso.readLines(lines, 1000)) {
    }
    EXPECT_EQ(xorriso.wait(), 0);
    return lines;
}

// The paths in an image as xorriso -find prints them, from the Rock Ridge tree or the Joliet one.
std::set<std::string> listing(const fs::path& image, bool joliet = false)
{
    std::vector<std::string> args{"-no_rc", "-local_charset", "UTF-8"};
    if (joliet)
        args.insert(args.end(), {"-read_fs", "norock"});
    args.insert(args.end(), {"-indev", "stdio:" + pathText(image), "-find", "/"});
    std::set<std::string> paths;
    for (const auto& line : runXorriso(args)) {
        if (line.size() <= 2 || line.front() != '\'' || line.back() != '\'')
            continue;
        // xorriso quotes a ' inside a name as a shell would: '"'"'
        std::string path = line.substr(1, line.size() - 2);
        for (std::size_t at = path.find("'\"'\"'"); at != std::string::npos; at = path.find("'\"'\"'", at + 1))
            path.replace(at, 5, "'");
        paths.insert(path);
    }
    return paths;
}

std::string extract(const fs::path& image, const std::string& isoPath, const fs::path& to)
{
    runXorriso({"-no_rc", "-osirrox", "on", "-indev", "stdio:" + pathText(image), "-extract", isoPath, pathText(to)});
    return readFile(to);
}

// Every file and folder below dir, hidden ones too, with size and modification time.
std::vector<std::string> folderState(const fs::path& dir)
{
    std::vector<std::string> state;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const auto time = e.last_write_time().time_since_epoch().count();
        state.push_back(pathText(e.path().lexically_relative(dir)) + " " +
                        (e.is_regular_file() ? std::to_string(e.file_size()) : std::string("dir")) + " " +
                        std::to_string(time));
    }
    std::sort(state.begin(), state.end());
    return state;
}

std::string sectorBytes(const fs::path& image, std::size_t sector, std::size_t offset, std::size_t count)
{
    return readFile(image).substr(sector * 2048 + offset, count);
}

std::vector<std::string> filesBeside(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(pathText(e.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// A built project folder with its items, hidden files that stay off the CD,
// and leftovers of an earlier build that a new build replaces.
struct ImageFixture {
    TempDir dir;
    fs::path root = dir / "cd";
    fs::path out = dir / "out";
    fs::path projectFile = dir / "demo.qvp";

    ImageFixture()
    {
        writeFile(root / "rnv.exe", "old runtime");
        writeFile(root / "autorun.inf", "[autorun]\r\nopen=rnv.exe\r\n");
        writeFile(root / "CFG" / "genre.cfg", "old categories");
        writeFile(root / "CFG" / "splash.bmp", "old splash");
        writeFile(root / "CFG" / "membersd" / "m0-0.dat", "old item");
        writeFile(root / "Docs" / kLongName, "guide");
        writeFile(root / "Tools" / "setup.exe", "setup");
        writeFile(root / ".hidden", "x");
        writeFile(root / ".git" / "config", "x");
        fs::create_directories(out);
        writeFile(projectFile, "project");
    }

    CdImageSource source() const
    {
        CdImageSource s;
        s.projectFolder = root;
        s.cdName = "Meine Spiele – Коллекция 2024";
        s.timestamp = 1700000000;
        return s;
    }

    // What the build would write: a new runtime, categories and item files,
    // no splash; written in either order, so the folders list differently.
    fs::path stagedBuild(bool reversed = false) const
    {
        const fs::path staged = dir / "staged";
        std::vector<std::pair<fs::path, std::string>> files{
            {staged / "rnv.exe", "new runtime"},
            {staged / "CFG" / "genre.cfg", "new categories"},
            {staged / "CFG" / "membersd" / "m0-1.dat", "new item"},
            {staged / "CFG" / "membersd" / "m1-0.dat", "another item"},
            {staged / "CFG" / "membersd" / "m1-1.dat", "a third item"},
        };
        if (reversed)
            std::reverse(files.begin(), files.end());
        for (const auto& [path, bytes] : files)
            writeFile(path, bytes);
        return staged;
    }
};

const std::set<std::string> kBuiltFolder{
    "/", "/CFG", "/CFG/genre.cfg", "/CFG/membersd", "/CFG/membersd/m0-0.dat", "/CFG/splash.bmp", "/Docs",
    "/Docs/" + kLongName, "/Tools", "/Tools/setup.exe", "/autorun.inf", "/rnv.exe",
};

// A stand-in for xorriso: a shell script that writes into the image file it is given.
fs::path fakeXorriso(const fs::path& dir, const std::string& body)
{
    const fs::path script = dir / "fake-xorriso";
    writeFile(script, "#!/bin/sh\n"
                      "for a in \"$@\"; do case \"$a\" in stdio:*) out=\"${a#stdio:}\";; esac; done\n"
                      "echo partial > \"$out\"\n" +
                          body);
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

}  // namespace

TEST(VolumeLabel, IsoLabelKeepsOnlyWhatIso9660Allows)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Quenvar Demo", "QUENVAR_DEMO"},
        {"Meine Lieblingsspiele für 2024!", "MEINE_LIEBLINGSSPIELE_FUR_2024"},
        {"Straße & Café", "STRASSE_CAFE"},
        {"Œuvres de Łódź", "OEUVRES_DE_LODZ"},
        {"Привет, мир", "PRIVET_MIR"},
        {"Щука и Ёжик", "SHCHUKA_I_EZHIK"},
        {"  --leading and trailing--  ", "LEADING_AND_TRAILING"},
        {"a___b", "A_B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ_01234"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123 x", "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123"},
        {"日本語", "CDROM"},
        {"", "CDROM"},
        {"\xff\xfe", "CDROM"},
    };
    for (const auto& [name, label] : cases) {
        EXPECT_EQ(VolumeLabel::iso(name), label) << name;
        EXPECT_LE(VolumeLabel::iso(name).size(), VolumeLabel::kIsoLength);
    }
}

TEST(VolumeLabel, JolietLabelKeepsSixteenCharactersOfUnicode)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Quenvar Demo", "Quenvar Demo"},
        {"Моя коллекция игр 2024", "Моя коллекция иг"},
        {"Meine Spiele – Коллекция", "Meine Spiele – К"},
        {"a/b:c*d?e;f\\g", "a_b_c_d_e_f_g"},
        {"  padded  ", "padded"},
        {"fifteen chars  x", "fifteen chars  x"},
        {"fifteen chars   x", "fifteen chars"},
        {"😀 smile", "_ smile"},
        {"   ", "CDROM"},
    };
    for (const auto& [name, label] : cases)
        EXPECT_EQ(VolumeLabel::joliet(name), label) << name;

    const std::string field = VolumeLabel::jolietField("Ab Я");
    ASSERT_EQ(field.size(), 32u);
    EXPECT_EQ(field.substr(0, 8), std::string("\0A\0b\0 \x04\x2F", 8));
    for (std::size_t i = 8; i < 32; i += 2)
        EXPECT_EQ(field.substr(i, 2), std::string("\0 ", 2)) << "padded with blanks at " << i;
}

TEST(CdImage, ReadsXorrisoReportLines)
{
    const std::pair<std::string, std::optional<int>> progress[] = {
        {"I:1: xorriso : UPDATE : Writing:        185s  100.0%   fifo   0%  buf  50%", 1000},
        {"I:1: xorriso : UPDATE : Writing:      12345s   12.3%   fifo  96%  buf  50%", 123},
        {"xorriso : UPDATE : Writing:  7s  7%", 70},
        {"I:1: xorriso : UPDATE :       3 files added in 1 seconds", std::nullopt},
        {"I:1: Writing to 'stdio:out.iso' completed successfully.", std::nullopt},
    };
    for (const auto& [line, expected] : progress)
        EXPECT_EQ(CdImage::writingProgress(line), expected) << line;

    const std::pair<std::string, std::optional<std::string>> problems[] = {
        {"I:1: xorriso : FAILURE : Cannot open file", "Cannot open file"},
        {"I:1: libisofs: SORRY : Cannot read /x", "Cannot read /x"},
        {"I:1: xorriso : WARNING : -volid text problematic", std::nullopt},
        {"I:1: xorriso : NOTE : Local character set is now assumed as: 'UTF-8'", std::nullopt},
    };
    for (const auto& [line, expected] : problems)
        EXPECT_EQ(CdImage::problem(line), expected) << line;
}

TEST(CdImage, TimeComesFromSourceDateEpochElseTheProjectFile)
{
    TempDir dir;
    const fs::path project = dir / "p.qvp";
    writeFile(project, "x");
    const auto fileTime = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1234567890)));
    fs::last_write_time(project, fileTime);

    const char* saved = std::getenv("SOURCE_DATE_EPOCH");
    const std::string restore = saved ? saved : "";
    const std::pair<std::optional<std::string>, std::int64_t> cases[] = {
        {std::nullopt, 1234567890}, {"1700000000", 1700000000}, {"soon", 1234567890}, {"-5", 1234567890}, {"", 1234567890},
    };
    for (const auto& [epoch, expected] : cases) {
        if (epoch)
            setenv("SOURCE_DATE_EPOCH", epoch->c_str(), 1);
        else
            unsetenv("SOURCE_DATE_EPOCH");
        EXPECT_EQ(CdImage::imageTime(project), expected) << epoch.value_or("(unset)");
    }
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(CdImage::imageTime(dir / "missing.qvp"), 0);
    if (saved)
        setenv("SOURCE_DATE_EPOCH", restore.c_str(), 1);
}

TEST(CdImage, ListsTheBuiltFolderWithoutHiddenFilesAndKeepsLongUnicodeNamesInJoliet)
{
    ImageFixture f;
    const fs::path image = f.out / "cd.iso";
    ASSERT_TRUE(CdImage().make(f.source(), image));

    EXPECT_EQ(listing(image), kBuiltFolder);
    EXPECT_EQ(listing(image, true), kBuiltFolder) << "the Joliet tree has the same names";

    // Primary descriptor: the mapped label; Joliet descriptor: the first 16 characters.
    EXPECT_EQ(sectorBytes(image, 16, 40, 32), "MEINE_SPIELE_KOLLEKTSIYA_2024   ");
    EXPECT_EQ(sectorBytes(image, 17, 40, 32), VolumeLabel::jolietField("Meine Spiele – Коллекция 2024"));
    EXPECT_EQ(filesBeside(f.out), std::vector<std::string>{"cd.iso"}) << "no unfinished file left";
}

TEST(CdImage, BuildLaidOverTheFolderWinsAndLeavesTheFolderAsItWas)
{
    ImageFixture f;
    CdImageSource source = f.source();
    source.overlay = f.stagedBuild();
    source.replacedByOverlay = {"CFG/membersd", "CFG/splash.bmp", "CFG/back.bmp"};
    const auto before = folderState(f.root);
    const fs::path image = f.out / "cd.iso";
    ASSERT_TRUE(CdImage().make(source, image));
    EXPECT_EQ(folderState(f.root), before);

    std::set<std::string> expected = kBuiltFolder;
    expected.erase("/CFG/membersd/m0-0.dat");
    expected.erase("/CFG/splash.bmp");
    expected.insert({"/CFG/membersd/m0-1.dat", "/CFG/membersd/m1-0.dat", "/CFG/membersd/m1-1.dat"});
    EXPECT_EQ(listing(image), expected);
    EXPECT_EQ(extract(image, "/rnv.exe", f.dir / "rnv.exe"), "new runtime");
    EXPECT_EQ(extract(image, "/CFG/genre.cfg", f.dir / "genre.cfg"), "new categories");
    EXPECT_EQ(extract(image, "/autorun.inf", f.dir / "autorun.inf"), "[autorun]\r\nopen=rnv.exe\r\n");
}

TEST(CdImage, SameInputsGiveTheSameBytes)
{
    ImageFixture f;
    CdImageSource source = f.source();
    source.overlay = f.stagedBuild();
    ASSERT_TRUE(CdImage().make(source, f.out / "first.iso"));
    // Touched files and a rebuilt staging folder carry other times on disk.
    fs::last_write_time(f.root / "Tools" / "setup.exe", fs::file_time_type::clock::now() + std::chrono::hours(1));
    fs::remove_all(source.overlay);
    source.overlay = f.stagedBuild(true);
    ASSERT_TRUE(CdImage().make(source, f.out / "second.iso"));
    const std::string first = readFile(f.out / "first.iso");
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == readFile(f.out / "second.iso"));

    source.timestamp += 1;
    ASSERT_TRUE(CdImage().make(source, f.out / "third.iso"));
    EXPECT_FALSE(first == readFile(f.out / "third.iso")) << "the time is in the image";
}

TEST(CdImage, ImageInsideTheProjectFolderLeavesItselfOut)
{
    ImageFixture f;
    const fs::path image = f.root / "cd.iso";
    writeFile(image, "an earlier image");
    ASSERT_TRUE(CdImage().make(f.source(), image));
    EXPECT_EQ(listing(image), kBuiltFolder);
}

TEST(CdImage, StoppedRunKillsXorrisoAndLeavesNoFile)
{
    ImageFixture f;
    const fs::path image = f.out / "cd.iso";
    writeFile(image, "the earlier image");
    const fs::path slow = fakeXorriso(f.dir.path(), "echo 'I:1: xorriso : UPDATE : Writing:  10s  10.0%'\nexec sleep 60\n");
    FakeUi ui;
    ui.stopAtProgress = 100;
    const auto started = std::chrono::steady_clock::now();
    {
        auto work = ui.beginWork("image", 0, Stopping::Offered);
        EXPECT_FALSE(CdImage(slow).make(f.source(), image, &work));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30)) << "xorriso was killed";
    EXPECT_EQ(readFile(image), "the earlier image");
    EXPECT_EQ(filesBeside(f.out), std::vector<std::string>{"cd.iso"});

    // A real run stopped at once writes nothing either.
    fs::remove(image);
    ui.stopAtProgress = 0;
    auto work = ui.beginWork("image", 0, Stopping::Offered);
    EXPECT_FALSE(CdImage().make(f.source(), image, &work));
    EXPECT_TRUE(filesBeside(f.out).empty());
}

TEST(CdImage, FailuresRaiseTheirKindAndLeaveNoFile)
{
    ImageFixture f;
    const fs::path image = f.out / "cd.iso";
    const fs::path failing = fakeXorriso(f.dir.path(), "echo 'I:1: xorriso : FAILURE : Cannot write the image'\nexit 5\n");
    struct Case {
        const char* what;
        CdImage maker;
        CdImageSource source;
        fs::path target;
        CdImageError::Kind kind;
        std::string detail;
    };
    CdImageSource noFolder = f.source();
    noFolder.projectFolder = f.dir / "gone";
    const Case cases[] = {
        {"missing xorriso", CdImage(f.dir / "no" / "xorriso"), f.source(), image, CdImageError::Kind::ProgramMissing,
         "xorriso"},
        {"xorriso not on PATH", CdImage(fs::path()), f.source(), image, CdImageError::Kind::ProgramMissing, "xorriso"},
        {"xorriso fails", CdImage(failing), f.source(), image, CdImageError::Kind::Failed, "Cannot write the image"},
        {"no project folder", CdImage(), noFolder, image, CdImageError::Kind::FolderMissing, "gone"},
        {"no target folder", CdImage(), f.source(), f.dir / "nowhere" / "cd.iso", CdImageError::Kind::NotWritten,
         "nowhere"},
    };
    for (const Case& c : cases) {
        try {
            c.maker.make(c.source, c.target);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const CdImageError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.detail), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_TRUE(filesBeside(f.out).empty()) << c.what;
    }
}

TEST(CdImageCommand, BuildsIntoStagingAndWritesTheChosenImage)
{
    ImageFixture f;
    Language language;
    FakeUi ui;
    CdImageCommand command(ui, language);
    ui.fileAnswers.push_back(f.out / "chosen");  // the chooser adds no extension here
    const auto before = folderState(f.root);
    std::vector<fs::path> builtInto;
    const bool written = command.makeImageClick(
        {folderText(f.root), "Quenvar Demo", f.projectFile},
        [&](const fs::path& folder, ProgressScope& progress) {
            builtInto.push_back(folder);
            progress.step(1, 2);
            writeFile(folder / "rnv.exe", "built runtime");
            writeFile(folder / "CFG" / "membersd" / "m0-1.dat", "built item");
        },
        {"CFG/membersd"});
    ASSERT_TRUE(written);
    const fs::path image = f.out / "chosen.iso";
    EXPECT_EQ(ui.messageKeys(), std::vector<std::string>{"M82"});
    EXPECT_NE(ui.messages[0].message.text.find(pathText(image)), std::string::npos);
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].defaultExt, "iso");
    EXPECT_EQ(ui.fileDialogs[0].fileName, "Quenvar Demo.iso");
    EXPECT_EQ(ui.fileDialogs[0].initialDir, f.dir.path());
    EXPECT_FALSE(ui.fileDialogs[0].mustExist);
    EXPECT_EQ(ui.work, std::vector<std::string>{"image"});
    EXPECT_EQ(ui.lastProgressDone, 1000);

    ASSERT_EQ(builtInto.size(), 1u);
    EXPECT_FALSE(fs::exists(builtInto[0])) << "the staging folder is gone";
    EXPECT_FALSE(builtInto[0].string().starts_with(f.root.string()));
    EXPECT_EQ(folderState(f.root), before);
    EXPECT_EQ(extract(image, "/rnv.exe", f.dir / "rnv.exe"), "built runtime");
    EXPECT_EQ(listing(image).count("/CFG/membersd/m0-0.dat"), 0u);
}

TEST(CdImageCommand, TellsWhatStoppedIt)
{
    ImageFixture f;
    Language language;
    for (const char* key : {"M80", "M81", "M84", "M85"})
        language.setMessage(key, std::string(key) + " %s");
    const auto noBuild = [](const fs::path&, ProgressScope&) {};
    const CdImageProject project{folderText(f.root), "Demo", f.projectFile};
    {
        FakeUi ui;
        CdImageCommand command(ui, language);
        command.setImage(CdImage(f.dir / "no" / "xorriso"));
        EXPECT_FALSE(command.makeImageClick(project, noBuild, {}));
        EXPECT_EQ(ui.messageKeys(), std::vector<std::string>{"M80"});
        EXPECT_TRUE(ui.fileDialogs.empty()) << "nothing asked when xorriso is missing";
    }
    {
        FakeUi ui;
        CdImageCommand command(ui, language);
        EXPECT_FALSE(command.makeImageClick({folderText(f.dir / "gone"), "Demo", f.projectFile}, noBuild, {}));
        EXPECT_EQ(ui.messageKeys(), std::vector<std::string>{"M84"});
    }
    {
        FakeUi ui;
        ui.fileAnswers.push_back(std::nullopt);
        CdImageCommand command(ui, language);
        EXPECT_FALSE(command.makeImageClick(project, noBuild, {}));
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(ui.work.empty()) << "a cancelled chooser builds nothing";
    }
    {
        FakeUi ui;
        ui.fileAnswers.push_back(f.out / "cd.iso");
        CdImageCommand command(ui, language);
        EXPECT_FALSE(command.makeImageClick(
            project, [](const fs::path&, ProgressScope&) { throw std::runtime_error("disk full"); }, {}));
        EXPECT_EQ(ui.messageKeys(), std::vector<std::string>{"M85"});
        EXPECT_EQ(ui.messages[0].message.text, "M85 disk full");
    }
    {
        FakeUi ui;
        ui.fileAnswers.push_back(f.out / "cd.iso");
        CdImageCommand command(ui, language);
        command.setImage(CdImage(fakeXorriso(f.dir.path(), "echo 'I:1: xorriso : FAILURE : no space'\nexit 5\n")));
        EXPECT_FALSE(command.makeImageClick(project, noBuild, {}));
        EXPECT_EQ(ui.messageKeys(), std::vector<std::string>{"M81"});
        EXPECT_EQ(ui.messages[0].message.text, "M81 no space");
    }
    {
        FakeUi ui;
        ui.fileAnswers.push_back(f.out / "cd.iso");
        ui.stopAtProgress = 0;
        CdImageCommand command(ui, language);
        EXPECT_FALSE(command.makeImageClick(project, noBuild, {}));
        EXPECT_TRUE(ui.messages.empty()) << "a stop needs no message";
    }
    EXPECT_TRUE(filesBeside(f.out).empty());
}

TEST(CdImageCommand, AsksBeforeReplacingAnImage)
{
    ImageFixture f;
    Language language;
    const fs::path image = f.out / "cd.iso";
    writeFile(image, "the earlier image");
    const auto noBuild = [](const fs::path&, ProgressScope&) {};
    const CdImageProject project{folderText(f.root), "Demo", f.projectFile};
    {
        FakeUi ui;
        ui.fileAnswers.push_back(image);
        ui.messageAnswers.push_back(MsgResult::No);
        CdImageCommand command(ui, language);
        EXPECT_FALSE(command.makeImageClick(project, noBuild, {}));
        EXPECT_EQ(ui.messageKeys(), std::vector<std::string>{"M86"});
        EXPECT_EQ(ui.messages[0].kind, MsgKind::Confirmation);
        EXPECT_TRUE(ui.work.empty());
        EXPECT_EQ(readFile(image), "the earlier image");
    }
    {
        FakeUi ui;
        ui.fileAnswers.push_back(image);
        ui.messageAnswers.push_back(MsgResult::Yes);
        CdImageCommand command(ui, language);
        EXPECT_TRUE(command.makeImageClick(project, noBuild, {}));
        EXPECT_EQ(ui.messageKeys(), (std::vector<std::string>{"M86", "M82"}));
        EXPECT_EQ(listing(image), kBuiltFolder);
    }
}

TEST(CdImageCommand, ProposesTheCdNameAsFileName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Quenvar Demo", "Quenvar Demo.iso"},
        {"Spiele: Teil 1/2?", "Spiele_ Teil 1_2_.iso"},
        {"Коллекция", "Коллекция.iso"},
        {"", "cd.iso"},
        {"...", "cd.iso"},
        {".hidden", "cd.hidden.iso"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(CdImageCommand::proposedFileName(name), file) << name;
}

TEST(CdImage, PathsWithPatternCharactersAreTakenAsTheyAre)
{
    TempDir dir;
    const fs::path root = dir / "my cd *?[1]";
    writeFile(root / "a*b?.txt", "star");
    writeFile(root / "[x] 'quoted' \"too\".txt", "quote");
    writeFile(dir / "my cd other" / "not on the cd.txt", "other");
    CdImageSource source;
    source.projectFolder = root;
    source.cdName = "Odd";
    const fs::path image = root / "image *.iso";
    ASSERT_TRUE(CdImage().make(source, image));
    EXPECT_EQ(listing(image), (std::set<std::string>{"/", "/a*b?.txt", "/[x] 'quoted' \"too\".txt"}));
}
