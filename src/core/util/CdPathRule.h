#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The menu runtime's rule for a CD path (a pfad: backslashes, relative to the
// folder that holds the runtime), shared with the authoring program's
// validation: the names it leads through from the CD root, "." and empty
// parts dropped and ".." taken back. Nothing when the runtime refuses the
// path without looking at the disk: ".." above the root, a drive or other
// colon, a server share ("\\server"), a NUL.
std::optional<std::vector<std::string>> cdPathParts(std::string_view pfad);

}  // namespace qv
