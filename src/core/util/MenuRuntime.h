#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// A CD carries the Windows menu runtime rnv.exe, which autorun.inf starts.
// This machine shows a CD folder or the design preview with the runtime that
// runs here: on Windows the CD's own rnv.exe, elsewhere the base directory's
// native program Files/rnv told where the CFG folder is.
struct ProgramStart {
    std::filesystem::path program;
    std::vector<std::string> arguments;
};

// Files/rnv.exe on Windows, Files/rnv elsewhere: the runtime of the design
// preview, which reads Files/CFG beside itself.
std::filesystem::path nativeMenuRuntime(const std::filesystem::path& baseDir);

// The start that shows the built CD folder whose root holds rnv.exe and cfg.
ProgramStart menuRuntimeForCd(const std::filesystem::path& baseDir, const std::filesystem::path& root,
                              const std::filesystem::path& cfg);

}  // namespace qv
