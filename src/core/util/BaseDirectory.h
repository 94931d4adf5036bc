#pragma once

#include <filesystem>
#include <optional>

namespace qv {

// The folder of the running executable, ending in a separator. An explicit
// folder (--base DIR) wins over QUENVAR_BASE, which wins over the executable's folder.
std::filesystem::path executablePath(const char* argv0);
// The base directory of the program at exe: its own folder when that holds
// Files/ (the build tree, an unpacked archive); installed as PREFIX/bin/tovald,
// the shipped folder PREFIX/share/quenvar/ when that holds Files/; else its own folder.
std::filesystem::path baseDirectoryOfProgram(const std::filesystem::path& exe);
std::filesystem::path resolveBaseDirectory(const char* argv0, const std::optional<std::filesystem::path>& explicitBase);

// Makes a folder path end in the native separator.
std::filesystem::path withTrailingSeparator(std::filesystem::path folder);

}  // namespace qv
