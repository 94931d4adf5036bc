#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// Starts program with the given arguments and without waiting, in its own
// folder (the menu runtime finds CFG/ beside itself), by its absolute path
// and without a shell, so no name needs quoting. False when it could not be
// started: missing, not executable, not a program.
bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments = {});

}  // namespace qv
