#pragma once

#include <filesystem>
#include <string>

#include <windows.h>

namespace rnv::win32 {

// An item's info text, read-only in a fixed font, with a Close button.
// Returns when the window is closed; the owner is disabled meanwhile.
void showInfoText(HWND owner, const std::string& title, const std::string& closeWord, const std::string& text);

// An item's screenshot (JPEG, or any picture GDI+ reads), fitted into most
// of the screen, with a Close button. False when the picture can't be read.
bool showPicture(HWND owner, const std::string& title, const std::string& closeWord, const std::filesystem::path& file);

}  // namespace rnv::win32
