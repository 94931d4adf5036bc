#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The menu runtime's rules for addresses, shared with the authoring program so
// that the validation before a build judges a hyperlink exactly as the menu
// on the CD will.

// A pfad (or hyperlink) that the menu opens as an address rather than a path
// on the CD: it begins with http:, https:, ftp:, www. or mailto:.
bool isWebAddress(std::string_view pfad);

// The address to open for a homepage or hyperlink: web and mail addresses,
// with "http://" put before a bare host. Nothing for any other scheme
// (file:, javascript:, a drive letter), which would open something that is
// not a web page.
std::optional<std::string> webAddress(std::string_view text);

// "n/a" and blanks mean an item field (a homepage) has no value.
bool hasFieldValue(std::string_view field);

}  // namespace qv
