#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ProgressScope;

// An image that could not be made; kind says which message the person gets,
// what() the details (xorriso's own words where it said something).
class CdImageError final : public std::runtime_error {
public:
    enum class Kind {
        ProgramMissing,  // xorriso is not installed (or not where it was looked for)
        FolderMissing,   // the project folder is not there
        Failed,          // xorriso ended with an error
        NotWritten,      // the image file could not be put in place
    };
    CdImageError(Kind kind, const std::string& detail)
        : std::runtime_error(detail)
        , m_kind(kind)
    {
    }
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// What goes on the CD.
struct CdImageSource {
    std::filesystem::path projectFolder;  // the CD root: the items, rnv.exe, autorun.inf, CFG/
    std::string cdName;                   // gives the volume labels
    // A folder laid over the project folder in the image (a build made
    // elsewhere); its files win over the project folder's. Empty for none.
    std::filesystem::path overlay;
    // Paths below the project folder ("CFG/membersd") that the overlay
    // stands for as a whole: left out of the image when there is an overlay,
    // as a build into the project folder would have replaced or deleted them.
    std::vector<std::string> replacedByOverlay;
    // Every file and folder in the image, and the volume, carries this time
    // (seconds since 1970), so the same inputs give the same bytes.
    std::int64_t timestamp = 0;
};

// An ISO 9660 image with Joliet names and Rock Ridge of a CD folder, made by
// xorriso running as a separate program. Hidden files (names beginning with a
// dot) stay out, as they do from the recording project.
class CdImage final {
public:
    static constexpr std::string_view kProgram = "xorriso";
    static constexpr std::string_view kPackage = "xorriso";

    // xorriso found on PATH.
    CdImage();
    // The program at the given path (tests point it elsewhere).
    explicit CdImage(std::filesystem::path program);

    const std::filesystem::path& program() const { return m_program; }
    bool available() const;

    // SOURCE_DATE_EPOCH when it holds a number, otherwise the project file's
    // modification time (0 when it has none).
    static std::int64_t imageTime(const std::filesystem::path& projectFile);

    // The arguments xorriso is given to write the image into file.
    static std::vector<std::string> arguments(const CdImageSource& source, const std::filesystem::path& file,
                                              const std::filesystem::path& target);

    // Writes the image to target, through a hidden file beside it that takes
    // target's place only when the image is complete, so an existing image is
    // replaced whole or not at all. Progress runs to 1000 while xorriso
    // writes; a stop kills xorriso, removes the unfinished file and returns
    // false. Raises CdImageError.
    bool make(const CdImageSource& source, const std::filesystem::path& target, ProgressScope* progress = nullptr) const;

    // xorriso's report lines, as -pkt_output prints them: the write's progress
    // in thousandths, and the text of a problem that ends the run.
    static std::optional<int> writingProgress(std::string_view line);
    static std::optional<std::string> problem(std::string_view line);

    // Puts the Joliet volume label into the image's Joliet volume
    // descriptor: xorriso takes one label for both trees, and the plain ISO
    // one allows far fewer characters. False when the image holds none.
    static bool setJolietLabel(const std::filesystem::path& image, std::string_view cdName);

private:
    std::filesystem::path m_program;
};

}  // namespace qv
