#include "design/DesignPreview.h"

#include "util/ProjectFiles.h"
#include "design/DesignFonts.h"
#include "design/MenuDesign.h"
#include "util/Fs.h"
#include "util/MenuRuntime.h"
#include "util/UserPlaces.h"

#include <array>
#include <system_error>
#include <utility>

namespace qv {

std::filesystem::path DesignPreview::previewFolder(const std::filesystem::path& baseDir)
{
    return UserPlaces::of(baseDir).workFolder() / "CFG";
}

std::filesystem::path DesignPreview::runtimeProgram(const std::filesystem::path& baseDir)
{
    return nativeMenuRuntime(baseDir);
}

std::filesystem::path DesignPreview::previewProgram(const std::filesystem::path& baseDir)
{
    const UserPlaces places = UserPlaces::of(baseDir);
    const std::filesystem::path shipped = runtimeProgram(baseDir);
    if (!places.separate())
        return shipped;
    const std::filesystem::path copy = places.workFolder() / shipped.filename();
    std::error_code ec;
    const auto shippedTime = std::filesystem::last_write_time(shipped, ec);
    if (ec)
        return shipped;  // nothing to copy; starting it reports the fault
    std::error_code sizeError;
    std::error_code timeError;
    const bool current = std::filesystem::file_size(copy, sizeError) == std::filesystem::file_size(shipped, ec) &&
                         std::filesystem::last_write_time(copy, timeError) == shippedTime && !sizeError && !timeError;
    if (!current) {
        std::filesystem::create_directories(copy.parent_path(), ec);
        if (!copyFileReplace(shipped, copy))
            return shipped;
        std::filesystem::permissions(copy,
                                     std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                         std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::last_write_time(copy, shippedTime, ec);
    }
    return copy;
}

void DesignPreview::writePreviewFolder(const std::filesystem::path& baseDir, MenuDesign& design, int menuLanguage)
{
    const std::filesystem::path folder = previewFolder(baseDir);
    const std::filesystem::path files = baseDir / "Files";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    ProjectFiles& data = design.data();
    const std::filesystem::path designFile = data.menudesign_file.fullPath();
    const bool modified = design.modified();

    const std::array<std::pair<FileReference*, const char*>, 8> targets{{
        {&data.Splash_File, "splash.bmp"}, {&data.BMP_File, "back.bmp"}, {&data.Button_file, "button.bmp"},
        {&data.Sound[0], "Sound1.wav"}, {&data.Sound[1], "Sound2.wav"}, {&data.Sound[2], "Sound3.wav"},
        {&data.Sound[3], "Sound4.wav"}, {&data.Sound[4], "Sound5.wav"},
    }};
    std::array<std::filesystem::path, 8> remembered;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        FileReference& ref = *targets[i].first;
        const std::filesystem::path copy = folder / targets[i].second;
        if (ref.empty()) {
            // A picture or sound the design no longer has must not linger from an earlier preview.
            removeFileQuiet(copy);
            continue;
        }
        remembered[i] = ref.fullPath();
        copyFileReplace(ref.fullPath(), copy);
        ref.assign(copy);
    }

    copyFileReplace(files / ("language" + std::to_string(menuLanguage) + ".dat"), folder / "language.vlx");
    for (int n = 1; n <= 14; ++n) {
        const std::string icon = "m" + std::to_string(n) + ".ico";
        copyFileReplace(files / icon, folder / icon);
    }
    // Fonts registered here are invisible to the runtime's process, which
    // loads the *.ttf files of its CFG folder instead.
    for (int i = 0; i < kDesignFontCount; ++i) {
        const auto& slot = design.fonts().slot(i);
        if (!slot.path.empty())
            copyFileReplace(slot.path, folder / slot.path.filename());
    }

    auto restore = [&] {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (remembered[i].empty())
                targets[i].first->clear();
            else
                targets[i].first->assign(remembered[i]);
        }
        data.menudesign_file.assign(designFile);
        // The design file itself was not written: its edits are still unsaved.
        design.setModified(modified);
    };
    try {
        design.write(folder / "design.cfg");
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

}  // namespace qv
