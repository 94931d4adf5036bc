#include "export/LibreOfficeAdapter.h"

#include "export/TextExport.h"
#include "util/ChildProcess.h"
#include "util/Fs.h"
#include "util/PrivateFolder.h"
#include "util/Text.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace qv {

namespace fs = std::filesystem;

namespace {

struct Target {
    std::string_view extension;  // of the converted file
    std::string_view importFilter;
    std::string_view exportFilter;
    std::string_view what;  // for messages
    const char* missing;
};

// Writer and Calc each need their own HTML import: without one, soffice
// opens an .html file in Writer/Web, which makes no spreadsheet.
Target targetFor(bool word, const fs::path& path)
{
    const std::string extension = pathText(path.extension());
    if (word) {
        if (iequals(extension, ".docx"))
            return {"docx", "HTML (StarWriter)", "MS Word 2007 XML", "Word document", NoOfficeAdapter::kWordMissing};
        return {"doc", "HTML (StarWriter)", "MS Word 97", "Word document", NoOfficeAdapter::kWordMissing};
    }
    if (iequals(extension, ".xlsx"))
        return {"xlsx", "HTML (StarCalc)", "Calc MS Excel 2007 XML", "Excel workbook", NoOfficeAdapter::kExcelMissing};
    return {"xls", "HTML (StarCalc)", "MS Excel 97", "Excel workbook", NoOfficeAdapter::kExcelMissing};
}

// soffice exits with 0 when a conversion fails; what it says is on its
// output, e.g. "Error: source file could not be loaded".
std::string errorLine(const fs::path& output)
{
    const auto text = readFileBytes(output);
    if (!text)
        return {};
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("Error", 0) == 0)
            return line;
    }
    return {};
}

}  // namespace

LibreOfficeAdapter::LibreOfficeAdapter(fs::path soffice, std::chrono::milliseconds timeLimit)
    : m_program(std::move(soffice)), m_timeLimit(timeLimit)
{
}

LibreOfficeAdapter::~LibreOfficeAdapter() = default;

ExportResult LibreOfficeAdapter::writeWord(const ExportGrid& grid, const fs::path& path, const KeepGoing& keepGoing)
{
    return convert(Kind::Word, grid, path, keepGoing);
}

ExportResult LibreOfficeAdapter::writeExcel(const ExportGrid& grid, const fs::path& path, const KeepGoing& keepGoing)
{
    return convert(Kind::Excel, grid, path, keepGoing);
}

ExportResult LibreOfficeAdapter::convert(Kind kind, const ExportGrid& grid, const fs::path& path,
                                         const KeepGoing& keepGoing)
{
    const Target target = targetFor(kind == Kind::Word, path);
    if (!isFile(m_program))
        return {false, target.missing};
    // Known before the seconds the conversion takes.
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec) || fs::is_directory(path, ec))
        return {false, "Cannot create " + pathText(path)};

    const PrivateFolder work;
    if (!m_profile)
        m_profile = std::make_unique<PrivateFolder>();
    if (work.path().empty() || m_profile->path().empty()) {
        m_profile.reset();
        return {false, "Cannot create a temporary folder"};
    }
    const fs::path html = work.path() / "list.html";
    const fs::path outFolder = work.path() / "out";
    const fs::path output = work.path() / "soffice.log";
    fs::create_directory(outFolder, ec);
    if (ec || !writeFileAtomic(html, officeHtmlText(grid), Durability::Unsynced))
        return {false, "Cannot create " + pathText(html)};

    ChildProcessSpec spec;
    spec.program = m_program;
    spec.arguments = {"--headless",
                      "--invisible",
                      "--nologo",
                      "--norestore",
                      "--nolockcheck",
                      "--nodefault",
                      "-env:UserInstallation=" + fileUrl(m_profile->path() / "profile"),
                      "--infilter=" + std::string(target.importFilter),
                      "--convert-to",
                      std::string(target.extension) + ":" + std::string(target.exportFilter),
                      "--outdir",
                      pathText(outFolder),
                      pathText(html)};
    spec.outputFile = output;
    const ChildOutcome outcome = runChildProcess(spec, m_timeLimit, keepGoing);

    ExportResult failed;
    failed.ok = false;
    switch (outcome.end) {
    case ChildEnd::NotStarted:
        return {false, target.missing};
    case ChildEnd::Stopped:
        // A killed LibreOffice may leave its profile locked for the next run.
        m_profile.reset();
        failed.stopped = true;
        return failed;
    case ChildEnd::TimedOut:
        m_profile.reset();
        {
            const auto seconds = std::chrono::ceil<std::chrono::seconds>(m_timeLimit).count();
            failed.error = "LibreOffice did not make the " + std::string(target.what) + " within " +
                           std::to_string(seconds) + (seconds == 1 ? " second" : " seconds") +
                           " and was stopped; nothing was written";
        }
        return failed;
    case ChildEnd::Finished: break;
    }

    const fs::path converted = outFolder / ("list." + std::string(target.extension));
    const auto bytes = readFileBytes(converted);
    if (!bytes || bytes->empty()) {
        m_profile.reset();
        failed.error = "LibreOffice could not make the " + std::string(target.what);
        const std::string said = errorLine(output);
        if (!said.empty())
            failed.error += " (" + said + ")";
        else if (outcome.exitCode != 0)
            failed.error += " (exit code " + std::to_string(outcome.exitCode) + ")";
        return failed;
    }
    if (!writeFileAtomic(path, *bytes))
        return {false, "Cannot create " + pathText(path)};
    return {};
}

fs::path findLibreOffice()
{
    fs::path found = findProgramOnPath("soffice");
#if defined(_WIN32)
    // Its installer does not put the program folder on PATH.
    if (found.empty()) {
        if (const wchar_t* programs = _wgetenv(L"ProgramFiles")) {
            const fs::path installed = fs::path(programs) / L"LibreOffice" / L"program" / L"soffice.exe";
            if (isFile(installed))
                found = installed;
        }
    }
#endif
    return found;
}

std::unique_ptr<OfficeAdapter> systemOfficeAdapter()
{
    fs::path soffice = findLibreOffice();
    if (soffice.empty())
        return std::make_unique<NoOfficeAdapter>();
    return std::make_unique<LibreOfficeAdapter>(std::move(soffice));
}

std::string fileUrl(const fs::path& folder)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    std::string text = pathText(ec ? folder : absolute);
#if defined(_WIN32)
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
    text.insert(text.begin(), '/');
#endif
    std::string url = "file://";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/' ||
                           c == ':';
        if (plain) {
            url += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            url += escaped;
        }
    }
    return url;
}

}  // namespace qv
