#include "util/DiscMedium.h"

#include "util/Text.h"

#include <array>

namespace qv {

namespace {

struct MediumRow {
    DiscMedium medium;
    std::int64_t sectors;
    std::string_view label;
    std::string_view name;
};

constexpr std::array<MediumRow, 3> kMedia{{
    {DiscMedium::Cd650, 333000, "CD 650 MB", "cd650"},
    {DiscMedium::Cd700, 360000, "CD 700 MB", "cd700"},
    {DiscMedium::Dvd, 2295104, "DVD 4.7 GB", "dvd"},
}};

const MediumRow& rowOf(DiscMedium medium)
{
    for (const MediumRow& row : kMedia) {
        if (row.medium == medium)
            return row;
    }
    return kMedia[1];
}

}  // namespace

std::int64_t discCapacity(DiscMedium medium)
{
    return rowOf(medium).sectors * 2048;
}

std::string_view discLabel(DiscMedium medium)
{
    return rowOf(medium).label;
}

std::string_view discMediumName(DiscMedium medium)
{
    return rowOf(medium).name;
}

std::optional<DiscMedium> discMediumFromName(std::string_view name)
{
    for (const MediumRow& row : kMedia) {
        if (iequals(trimmed(name), row.name))
            return row.medium;
    }
    return std::nullopt;
}

}  // namespace qv
