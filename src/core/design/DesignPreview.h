#pragma once

#include <filesystem>

namespace qv {

class MenuDesign;

// The full preview: the design being edited, its pictures and sounds, the
// menu's language file and the item type icons go into Files/CFG/ of the
// base directory, where Files/rnv.exe finds them as its own CFG folder.
// Where the base directory is shared (UserPlaces), both live in the person's
// own Files/ folder instead.
class DesignPreview final {
public:
    static std::filesystem::path previewFolder(const std::filesystem::path& baseDir);
    static std::filesystem::path runtimeProgram(const std::filesystem::path& baseDir);
    // The program the preview starts: the shipped runtime, or where the base
    // directory is shared, a copy of it beside the person's preview folder,
    // kept up to date with the shipped one. The runtime reads the CFG folder
    // beside itself.
    static std::filesystem::path previewProgram(const std::filesystem::path& baseDir);

    // Fills the preview folder (creating it when missing) and leaves the
    // design as it found it: its references, its design file and its
    // unsaved-changes flag. Raises ProfileWriteError when design.cfg can't be
    // written; the references are restored first.
    static void writePreviewFolder(const std::filesystem::path& baseDir, MenuDesign& design, int menuLanguage);
};

}  // namespace qv
