#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// The disc a project is meant for, a setting ("medium"): what the validation
// before a build measures the CD folder against.
enum class DiscMedium { Cd650, Cd700, Dvd };

inline constexpr DiscMedium kDefaultDiscMedium = DiscMedium::Cd700;

// Bytes the disc holds: its 2048-byte sectors (333,000, 360,000 and
// 2,295,104), the figures recording programs use.
std::int64_t discCapacity(DiscMedium medium);
// "CD 650 MB", "CD 700 MB", "DVD 4.7 GB": as the discs are labelled.
std::string_view discLabel(DiscMedium medium);
// The settings file's words: "cd650", "cd700", "dvd".
std::string_view discMediumName(DiscMedium medium);
// The other way round, ignoring ASCII case; nothing for another text.
std::optional<DiscMedium> discMediumFromName(std::string_view name);

}  // namespace qv
