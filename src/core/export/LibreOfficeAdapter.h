#pragma once

#include "export/OfficeAdapter.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace qv {

class PrivateFolder;

// Word and Excel files made by LibreOffice: the table is written as the HTML
// export's table and converted by `soffice --headless --convert-to`, run as a
// separate process in a profile folder of our own (so a LibreOffice the
// person has open is neither used nor disturbed) and killed when it runs
// past the time limit. The result is written under the chosen name only
// when the conversion made a non-empty file, so a failure writes nothing.
// A name ending in .docx or .xlsx (ASCII case ignored) gets the newer format.
class LibreOfficeAdapter final : public OfficeAdapter {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeLimit{std::chrono::seconds(120)};

    // soffice: the program to run; when it is not there the exports end
    // with the "not found" texts.
    explicit LibreOfficeAdapter(std::filesystem::path soffice,
                                std::chrono::milliseconds timeLimit = kDefaultTimeLimit);
    ~LibreOfficeAdapter() override;
    LibreOfficeAdapter(const LibreOfficeAdapter&) = delete;
    LibreOfficeAdapter& operator=(const LibreOfficeAdapter&) = delete;

    ExportResult writeWord(const ExportGrid& grid, const std::filesystem::path& path,
                           const KeepGoing& keepGoing) override;
    ExportResult writeExcel(const ExportGrid& grid, const std::filesystem::path& path,
                            const KeepGoing& keepGoing) override;

    const std::filesystem::path& program() const { return m_program; }

private:
    enum class Kind { Word, Excel };
    ExportResult convert(Kind kind, const ExportGrid& grid, const std::filesystem::path& path,
                         const KeepGoing& keepGoing);

    std::filesystem::path m_program;
    std::chrono::milliseconds m_timeLimit;
    // Kept from one conversion to the next: LibreOffice's first start in a
    // new profile takes seconds longer than the ones after it.
    std::unique_ptr<PrivateFolder> m_profile;
};

// LibreOffice's soffice on this system (found on PATH), or empty.
std::filesystem::path findLibreOffice();

// The office adapter of this system, chosen when the program starts:
// LibreOffice where soffice is found, otherwise one that reports "not found".
std::unique_ptr<OfficeAdapter> systemOfficeAdapter();

// A folder as the file: URL LibreOffice takes for -env:UserInstallation.
std::string fileUrl(const std::filesystem::path& folder);

}  // namespace qv
