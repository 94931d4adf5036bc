#pragma once

#include <filesystem>

#include <windows.h>

namespace rnv::win32 {

// Shows the design's splash picture in its frame, in the middle of the
// screen, for its seconds or until a click or a key; returns when it is
// gone. Nothing when there is no picture or no time for it.
void showSplash(HINSTANCE instance, const std::filesystem::path& picture, COLORREF frame, int frameWidth, int seconds);

}  // namespace rnv::win32
