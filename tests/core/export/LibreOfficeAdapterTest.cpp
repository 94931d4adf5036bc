#include "export/LibreOfficeAdapter.h"

#include "ExportFixture.h"
#include "FakeUi.h"
#include "LibreOfficeSupport.h"
#include "TempDir.h"
#include "export/ItemListExport.h"
#include "export/TextExport.h"
#include "project/ItemFields.h"
#include "util/Fs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace qv;
using namespace qv::test;
using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

// A stand-in for soffice: logs its arguments one per line, then does what
// the test asks with the --outdir and --convert-to it was given.
fs::path fakeOffice(const TempDir& dir, const std::string& action)
{
    const fs::path program = dir / "bin" / "soffice";
    writeFile(program, "#!/bin/sh\n"
                       ": > \"" + (dir / "args.log").string() + "\"\n"
                       "for a in \"$@\"; do echo \"$a\" >> \"" + (dir / "args.log").string() + "\"; done\n"
                       "prev=\"\"\n"
                       "for a in \"$@\"; do\n"
                       "  case \"$prev\" in --outdir) out=\"$a\";; --convert-to) ext=\"${a%%:*}\";; esac\n"
                       "  prev=\"$a\"; src=\"$a\"\n"
                       "done\n" +
                           action + "\n");
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

constexpr const char* kCopies = "cp \"$src\" \"$out/list.$ext\"";

std::vector<std::string> loggedArguments(const TempDir& dir)
{
    return textLines(readFile(dir / "args.log"));
}

bool hasArgument(const std::vector<std::string>& args, const std::string& arg)
{
    return std::find(args.begin(), args.end(), arg) != args.end();
}

ExportResult convert(LibreOfficeAdapter& office, bool word, const ExportGrid& grid, const fs::path& path,
                     const KeepGoing& keepGoing = {})
{
    return word ? office.writeWord(grid, path, keepGoing) : office.writeExcel(grid, path, keepGoing);
}

ItemTable sampleTable()
{
    return tableWith({
        {{FieldName, "Setup, the installer"}, {FieldFileName, "setup.exe"}, {FieldSerial, "0012"}},
        {{FieldName, "=1+1"}, {FieldFileName, "1/2"}, {FieldSerial, "1e5"}, {FieldDescription, "Привет Ünïcødé <b>"}},
    });
}

TEST(LibreOfficeAdapter, ConvertsTheOfficeTableWithTheFormatTheNameAsksFor)
{
    struct Case {
        bool word;
        std::string file;
        std::string convertTo;
        std::string importFilter;
    };
    const std::vector<Case> cases{
        {true, "list.doc", "doc:MS Word 97", "HTML (StarWriter)"},
        {true, "LIST.DOCX", "docx:MS Word 2007 XML", "HTML (StarWriter)"},
        {true, "list.txt", "doc:MS Word 97", "HTML (StarWriter)"},
        {false, "list.xls", "xls:MS Excel 97", "HTML (StarCalc)"},
        {false, "list.Xlsx", "xlsx:Calc MS Excel 2007 XML", "HTML (StarCalc)"},
        {false, "list", "xls:MS Excel 97", "HTML (StarCalc)"},
    };
    const ItemTable table = sampleTable();
    const ExportGrid grid = ExportGrid::fromTable(table);
    TempDir dir;
    LibreOfficeAdapter office(fakeOffice(dir, kCopies));
    std::string profile;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path target = dir / c.file;
        const ExportResult result = convert(office, c.word, grid, target);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(readFile(target), officeHtmlText(grid));

        const auto args = loggedArguments(dir);
        EXPECT_TRUE(hasArgument(args, "--headless"));
        EXPECT_TRUE(hasArgument(args, "--infilter=" + c.importFilter));
        ASSERT_TRUE(hasArgument(args, "--convert-to"));
        EXPECT_EQ(*(std::find(args.begin(), args.end(), "--convert-to") + 1), c.convertTo);
        // One private profile for all conversions of a run, never the person's own.
        const auto own = std::find_if(args.begin(), args.end(),
                                      [](const std::string& a) { return a.rfind("-env:UserInstallation=", 0) == 0; });
        ASSERT_NE(own, args.end());
        EXPECT_EQ(own->rfind("-env:UserInstallation=file://" + fs::temp_directory_path().string(), 0), 0u) << *own;
        if (profile.empty())
            profile = *own;
        EXPECT_EQ(*own, profile);
    }
}

TEST(LibreOfficeAdapter, AFailedConversionWritesNothing)
{
    struct Case {
        const char* name;
        std::string action;  // empty: no program at all
        std::chrono::milliseconds limit;
        std::string wordError;
        std::string excelError;
    };
    const std::vector<Case> cases{
        {"no soffice", "", 60s, "Word OLE server not found", "Excel OLE server not found"},
        // soffice says so on its output and still exits with 0.
        {"nothing made", "echo 'Error: source file could not be loaded'", 60s,
         "LibreOffice could not make the Word document (Error: source file could not be loaded)",
         "LibreOffice could not make the Excel workbook (Error: source file could not be loaded)"},
        {"empty file", ": > \"$out/list.$ext\"", 60s, "LibreOffice could not make the Word document",
         "LibreOffice could not make the Excel workbook"},
        {"crashed", "exit 134", 60s, "LibreOffice could not make the Word document (exit code 134)",
         "LibreOffice could not make the Excel workbook (exit code 134)"},
        {"hangs", "sleep 30", 300ms,
         "LibreOffice did not make the Word document within 1 second and was stopped; nothing was written",
         "LibreOffice did not make the Excel workbook within 1 second and was stopped; nothing was written"},
    };
    const ExportGrid grid = ExportGrid::fromTable(sampleTable());
    for (const auto& c : cases) {
        for (const bool word : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (word ? " word" : " excel"));
            TempDir dir;
            const fs::path program = c.action.empty() ? dir / "bin" / "soffice" : fakeOffice(dir, c.action);
            LibreOfficeAdapter office(program, c.limit);
            const fs::path fresh = dir / "out" / (word ? "list.doc" : "list.xls");
            const fs::path existing = dir / (word ? "old.doc" : "old.xls");
            writeFile(existing, "the old list");
            fs::create_directories(fresh.parent_path());

            for (const fs::path& target : {fresh, existing}) {
                const ExportResult result = convert(office, word, grid, target);
                EXPECT_FALSE(result.ok);
                EXPECT_FALSE(result.stopped);
                EXPECT_EQ(result.error, word ? c.wordError : c.excelError);
            }
            EXPECT_TRUE(fs::is_empty(fresh.parent_path()));
            EXPECT_EQ(readFile(existing), "the old list");
        }
    }
}

TEST(LibreOfficeAdapter, ATargetThatCannotBeWrittenIsReportedBeforeConverting)
{
    TempDir dir;
    LibreOfficeAdapter office(fakeOffice(dir, kCopies));
    const ExportGrid grid = ExportGrid::fromTable(sampleTable());
    fs::create_directories(dir / "folder.doc");
    for (const fs::path& target : {dir / "missing" / "list.doc", dir / "folder.doc"}) {
        SCOPED_TRACE(target);
        const ExportResult result = office.writeWord(grid, target, {});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "Cannot create " + pathText(target));
        EXPECT_FALSE(fs::exists(dir / "args.log")) << "soffice was not run";
    }
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(LibreOfficeAdapter, CancelInTheProgressStopsTheConversionAndKeepsTheOldFile)
{
    TempDir dir;
    LibreOfficeAdapter office(fakeOffice(dir, "sleep 30"));
    const ItemTable table = sampleTable();
    const fs::path target = dir / "list.doc";
    writeFile(target, "the old list");
    FakeUi ui;
    ui.fileAnswers.push_back(target);
    ui.stopAtProgress = 2;  // while the office program works
    ItemListExport exporter(table, ui, office);

    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(exporter.exportAs(ExportFormat::Word));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(readFile(target), "the old list");
}

// The real LibreOffice: what it wrote reads back with every cell as it was,
// texts that look like numbers, dates or formulas included. Each conversion
// takes a few seconds, so the cases share one run of each kind.
TEST(LibreOfficeAdapter, LibreOfficeReadsBackEveryCell)
{
    const fs::path soffice = findLibreOffice();
    ASSERT_FALSE(soffice.empty()) << "soffice is not on PATH (scripts/setup-debian.sh installs LibreOffice)";
    TempDir dir;
    const ScopedEnvironment home("HOME", dir.path().string());
    ItemTable table = tableWith({
        {{FieldName, "Setup, the installer"}, {FieldFileName, "setup.exe"}, {FieldSerial, "0012"}},
        {{FieldName, "=1+1"}, {FieldFileName, "1/2"}, {FieldSerial, "1e5"}, {FieldDescription, "Привет Ünïcødé <b>"}},
        {{FieldName, "Two lines"}, {FieldDescription, "first line\r\nsecond line"}, {FieldHomepage, "TRUE"}},
    });
    showOnly(table, {FieldName, FieldFileName, FieldSerial, FieldDescription, FieldHomepage});
    const ExportGrid grid = ExportGrid::fromTable(table);
    LibreOfficeAdapter office(soffice);

    const fs::path xls = dir / "list.xls";
    const ExportResult excel = office.writeExcel(grid, xls, {});
    ASSERT_TRUE(excel.ok) << excel.error;
    const auto csv = libreOfficeText(xls, "csv", dir / "readback");
    ASSERT_TRUE(csv);
    const auto cells = csvCells(*csv);
    ASSERT_EQ(static_cast<int>(cells.size()), grid.rowCount()) << *csv;
    for (int r = 0; r < grid.rowCount(); ++r) {
        ASSERT_EQ(static_cast<int>(cells[r].size()), grid.columnCount()) << *csv;
        for (int c = 0; c < grid.columnCount(); ++c) {
            std::string expected = grid.text(r, c);
            if (const auto at = expected.find("\r\n"); at != std::string::npos)
                expected.erase(at, 1);
            EXPECT_EQ(cells[r][c], expected) << "row " << r << ", column " << c;
        }
    }

    const fs::path doc = dir / "list.doc";
    const ExportResult word = office.writeWord(grid, doc, {});
    ASSERT_TRUE(word.ok) << word.error;
    const auto text = libreOfficeText(doc, "txt", dir / "readback");
    ASSERT_TRUE(text);
    // A table reads back as one line per cell, row by row.
    std::vector<std::string> expected;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            for (const auto& line : textLines(grid.text(r, c).empty() ? "\n" : grid.text(r, c)))
                expected.push_back(line);
        }
    }
    std::vector<std::string> lines = textLines(*text);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    EXPECT_EQ(lines, expected) << *text;

    // The newer formats: zip containers of the right kind.
    for (const auto& [name, isWord] : {std::pair{"list.docx", true}, std::pair{"list.xlsx", false}}) {
        const fs::path target = dir / name;
        const ExportResult result = convert(office, isWord, grid, target);
        ASSERT_TRUE(result.ok) << result.error;
        const std::string bytes = readFile(target);
        EXPECT_EQ(bytes.substr(0, 2), "PK") << name;
        EXPECT_NE(bytes.find(isWord ? "word/document.xml" : "xl/workbook.xml"), std::string::npos) << name;
    }
}

}  // namespace
