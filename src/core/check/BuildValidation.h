#pragma once

#include "util/DiscMedium.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class FontCatalogue;
class Language;
struct BuildInput;

// What would make the CD or its menu fail, found before the build.
enum class ProblemKind {
    ProjectFolderMissing,  // no project folder: nothing below it can be judged
    ProjectFileMissing,    // the category or design file, or the runtime's own files in Files/
    FileMissing,           // an item's file is not there
    OutsideProject,        // an item's file lies outside the project folder: not on the CD
    CdPathMismatch,        // CD Path and File Name do not lead to the file's place on the CD
    NameTooLong,           // a name longer than Joliet keeps
    PathTooDeep,           // more folder levels than the image allows
    PathTooLong,           // a path longer than the image allows
    CaseCollision,         // two names in one folder that differ only in letter case
    NoCategory,            // a category in no category list: the menu does not show the item
    LinkRefused,           // a hyperlink the menu will not open
    HomepageRefused,       // a homepage the menu will not offer
    JumpFolderMissing,     // a jump point whose folder is not there (or not on the CD)
    DesignFileMissing,     // a picture, sound or icon the design names
    FontMissing,           // a font the design names, neither beside it nor installed
    TooLarge,              // the CD folder does not fit on the chosen medium
};

enum class Severity { Error, Warning };

struct BuildProblem {
    Severity severity = Severity::Error;
    ProblemKind kind = ProblemKind::FileMissing;
    int row = 0;  // item row from 1; 0 for the project as a whole
    std::string text;
};

struct ValidationResult {
    std::vector<BuildProblem> problems;
    // The CD folder's files in whole 2048-byte sectors.
    std::int64_t cdBytes = 0;
    bool stopped = false;

    bool hasErrors() const;
    std::size_t count(Severity severity) const;
};

// Limits of the image: Joliet keeps names of 64 characters (UTF-16 units);
// ISO 9660 nests folders 8 levels deep, the root counted; a path may be 240
// characters long.
inline constexpr std::size_t kJolietNameLength = 64;
inline constexpr std::size_t kMaxFolderLevels = 7;  // below the root
inline constexpr std::size_t kMaxCdPathLength = 240;

// Lists every problem of a project that would make its CD or its menu fail,
// with the project check's rules for items, the runtime's rules for CD paths
// and addresses, and the build's rules for the design's companion files. It
// walks the project folder once (FileTreeIndex) and answers every item from
// that walk, so its cost grows with the items and files, never with their
// product. It reads no file contents but the design file, and writes nothing.
class BuildValidation final {
public:
    // Reports the row being judged (0 during the walk); false when the person asked to stop.
    using Progress = std::function<bool(int row, int rows)>;

    // fonts: the installed fonts, which the menu may use instead of a font
    // file beside the design; without a catalogue every font needs its file.
    BuildValidation(const Language& language, const FontCatalogue* fonts = nullptr);

    ValidationResult run(const BuildInput& input, DiscMedium medium, const Progress& progress = {}) const;

    // Length of a name or path as Joliet counts it: UTF-16 units.
    static std::size_t jolietLength(std::string_view utf8);

private:
    const Language& m_language;
    const FontCatalogue* m_fonts;
};

}  // namespace qv
