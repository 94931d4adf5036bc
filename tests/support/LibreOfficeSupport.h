#pragma once

#include "export/LibreOfficeAdapter.h"
#include "ScopedEnvironment.h"
#include "util/ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// A file made by LibreOffice turned back into text by LibreOffice itself:
// convertTo "csv" gives a spreadsheet's cells as UTF-8 comma-separated lines,
// "txt" a document's text as UTF-8 (a table: one line per cell). Runs in the
// given profile folder; nullopt when nothing came out.
inline std::optional<std::string> libreOfficeText(const std::filesystem::path& file, std::string_view convertTo,
                                                  const std::filesystem::path& profile)
{
    const std::filesystem::path soffice = findLibreOffice();
    if (soffice.empty())
        return std::nullopt;
    const std::filesystem::path out = profile / "readback";
    std::filesystem::create_directories(out);
    const std::string target = convertTo == "csv" ? "csv:Text - txt - csv (StarCalc):44,34,76"
                                                  : "txt:Text (encoded):UTF8";
    ChildProcessSpec spec;
    spec.program = soffice;
    spec.arguments = {"--headless", "--norestore", "-env:UserInstallation=" + fileUrl(profile / "user"),
                      "--convert-to", target, "--outdir", out.string(), file.string()};
    const ChildOutcome outcome = runChildProcess(spec, std::chrono::minutes(2));
    if (outcome.end != ChildEnd::Finished)
        return std::nullopt;
    std::ifstream in(out / (file.stem().string() + "." + std::string(convertTo)), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    return text;
}

// The lines of a text, without their CR LF or LF.
inline std::vector<std::string> textLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The cells of comma-separated text as LibreOffice (and the cvs export)
// writes it: quoted cells may hold commas, doubled quotes and line breaks.
inline std::vector<std::vector<std::string>> csvCells(const std::string& text)
{
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            rows.back().push_back(std::move(cell));
            cell.clear();
            rows.emplace_back();
        } else {
            cell += c;
        }
    }
    if (!cell.empty() || !rows.back().empty())
        rows.back().push_back(std::move(cell));
    if (rows.back().empty())
        rows.pop_back();
    return rows;
}

}  // namespace qv::test
