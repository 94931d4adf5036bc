#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rnv::test {

// An RGB picture, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    const std::uint8_t* at(int x, int y) const { return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
    std::uint8_t* at(int x, int y) { return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
};

// Uncompressed 24- or 32-bit BMP files, as both runtimes write them.
std::optional<Picture> readBmp(const std::filesystem::path& file);
bool writeBmp(const std::filesystem::path& file, const Picture& picture);

// How far the Windows runtime's picture of a menu is from the Linux one's.
//
// The two paint the same scene with different text rasterisers (GDI under
// Wine and Qt with fontconfig pick different faces for the same name, hint
// and smooth differently), so glyphs never match pixel for pixel, while
// boxes, fills, pictures, buttons and the places of texts must. The pictures
// are cut into cells of kCell x kCell pixels and each cell's mean colour
// compared (deltas are of 0..255, in the channel that differs most):
//  - a cell without text is flat in both pictures (its pixels span at most
//    kFlat): fills, gradients, box insides, selection bars. There nothing
//    but rounding may differ: at most kMaxFlatCells of all cells may have
//    means more than kFlatDelta apart. A box, fill or bar of another colour,
//    or one moved by a few pixels, fails here.
//  - glyphs of other faces change the mean of the cells a text covers a
//    little: cells that differ by more than kCellDelta count as differing,
//    and at most kMaxDifferingCells of all cells may. Texts of a menu cover
//    about a tenth of its cells, and the two rasterisers' glyphs make about
//    a fifth of those differ; a missing or extra block of text, picture or
//    icon makes all of its cells differ.
struct PictureDifference {
    static constexpr int kCell = 8;
    static constexpr int kFlat = 12;
    static constexpr int kFlatDelta = 10;
    static constexpr double kMaxFlatCells = 0.002;
    static constexpr int kCellDelta = 24;
    static constexpr double kMaxDifferingCells = 0.03;

    bool sameSize = false;
    int cells = 0;
    int flatDifferingCells = 0;  // flat in both, means more than kFlatDelta apart
    int differingCells = 0;      // any cell, means more than kCellDelta apart
    int largestCellDelta = 0;
    int worstCellX = 0;  // pixel position of the cell with the largest delta
    int worstCellY = 0;
    int worstFlatCellX = -1;
    int worstFlatCellY = -1;

    double differingFraction() const { return cells ? static_cast<double>(differingCells) / cells : 1.0; }
    double flatDifferingFraction() const { return cells ? static_cast<double>(flatDifferingCells) / cells : 1.0; }
    bool withinTolerance() const
    {
        return sameSize && differingFraction() <= kMaxDifferingCells && flatDifferingFraction() <= kMaxFlatCells;
    }
    std::string describe() const;
};

PictureDifference comparePictures(const Picture& a, const Picture& b);

// A picture of the cells that differ (red: beyond kCellDelta), over a pale a.
Picture differenceMap(const Picture& a, const Picture& b);

}  // namespace rnv::test
