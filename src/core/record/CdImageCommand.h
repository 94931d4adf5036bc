#pragma once

#include "record/CdImage.h"
#include "ui/Ui.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class Language;
class ProgressScope;

// The open project as Make CD Image sees it.
struct CdImageProject {
    std::string rootName;                 // the project folder, with its final separator
    std::string cdName;
    std::filesystem::path projectFile;    // its time dates the image
};

// Builds the menu into an empty folder, reporting through the work's scope;
// raises std::exception when the build fails.
using CdImageBuild = std::function<void(const std::filesystem::path& folder, ProgressScope& progress)>;

// The program window's Make CD Image: asks where the image goes, builds the
// menu into a private staging folder (so the project folder is left as it is)
// and has xorriso make the image of the project folder with the build laid
// over it, with progress and Cancel.
class CdImageCommand final {
public:
    CdImageCommand(Ui& ui, const Language& language);

    // The xorriso to run (tests point it elsewhere); otherwise the one on
    // PATH at the time of the click, so one installed meanwhile is found.
    void setImage(CdImage image) { m_image = std::move(image); }
    CdImage image() const { return m_image ? *m_image : CdImage(); }

    // Returns whether an image was written. replacedByBuild: the paths below
    // the project folder the build stands for as a whole.
    bool makeImageClick(const CdImageProject& project, const CdImageBuild& build,
                        const std::vector<std::string>& replacedByBuild);

    // The file name the chooser proposes: the CD name with the characters
    // file systems refuse turned into "_", and ".iso".
    static std::string proposedFileName(const std::string& cdName);

    // The message for an image that failed, in the language's words.
    static const char* messageKey(CdImageError::Kind kind);
    static Message errorMessage(const Language& language, const CdImageError& error);

private:
    Ui& m_ui;
    const Language& m_language;
    std::optional<CdImage> m_image;
};

}  // namespace qv
