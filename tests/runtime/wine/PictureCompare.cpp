#include "PictureCompare.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace rnv::test {

namespace {

std::uint32_t le32(const std::string& b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(const std::string& b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

void put32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void put16(std::string& s, std::uint16_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

struct CellMeans {
    int columns = 0;
    int rows = 0;
    std::vector<double> rgb;  // three means per cell
    std::vector<int> spread;  // per cell: the largest span of a channel
};

CellMeans cellMeans(const Picture& p)
{
    constexpr int c = PictureDifference::kCell;
    CellMeans m;
    m.columns = (p.width + c - 1) / c;
    m.rows = (p.height + c - 1) / c;
    m.rgb.assign(static_cast<std::size_t>(m.columns) * m.rows * 3, 0.0);
    std::vector<int> counts(static_cast<std::size_t>(m.columns) * m.rows, 0);
    std::vector<std::uint8_t> low(m.rgb.size(), 255);
    std::vector<std::uint8_t> high(m.rgb.size(), 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const std::size_t cell = static_cast<std::size_t>(y / c) * m.columns + x / c;
            const std::uint8_t* px = p.at(x, y);
            for (int k = 0; k < 3; ++k) {
                m.rgb[cell * 3 + k] += px[k];
                low[cell * 3 + k] = std::min(low[cell * 3 + k], px[k]);
                high[cell * 3 + k] = std::max(high[cell * 3 + k], px[k]);
            }
            ++counts[cell];
        }
    }
    m.spread.assign(counts.size(), 0);
    for (std::size_t cell = 0; cell < counts.size(); ++cell)
        for (int k = 0; k < 3; ++k)
            m.spread[cell] = std::max(m.spread[cell], high[cell * 3 + k] - low[cell * 3 + k]);
    for (std::size_t cell = 0; cell < counts.size(); ++cell)
        for (int k = 0; k < 3; ++k)
            m.rgb[cell * 3 + k] /= std::max(1, counts[cell]);
    return m;
}

int cellDelta(const CellMeans& a, const CellMeans& b, std::size_t cell)
{
    double d = 0;
    for (int k = 0; k < 3; ++k)
        d = std::max(d, std::abs(a.rgb[cell * 3 + k] - b.rgb[cell * 3 + k]));
    return static_cast<int>(d + 0.5);
}

}  // namespace

std::optional<Picture> readBmp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint32_t offset = le32(b, 10);
    const auto width = static_cast<std::int32_t>(le32(b, 18));
    const auto rawHeight = static_cast<std::int32_t>(le32(b, 22));
    const int bits = le16(b, 28);
    const std::uint32_t compression = le32(b, 30);
    // BI_RGB, or BI_BITFIELDS with the usual masks of a 32-bit picture.
    if (width <= 0 || width > 16384 || rawHeight == 0 || std::abs(rawHeight) > 16384 || (bits != 24 && bits != 32) ||
        (compression != 0 && !(compression == 3 && bits == 32)))
        return std::nullopt;
    const int height = std::abs(rawHeight);
    const std::size_t bytes = static_cast<std::size_t>(bits / 8);
    const std::size_t stride = (static_cast<std::size_t>(width) * bytes + 3) & ~std::size_t(3);
    if (offset + stride * height > b.size())
        return std::nullopt;
    Picture p;
    p.width = width;
    p.height = height;
    p.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const int row = rawHeight > 0 ? height - 1 - y : y;  // positive heights are stored bottom-up
        const char* src = b.data() + offset + stride * row;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* dst = p.at(x, y);
            dst[0] = static_cast<std::uint8_t>(src[x * bytes + 2]);
            dst[1] = static_cast<std::uint8_t>(src[x * bytes + 1]);
            dst[2] = static_cast<std::uint8_t>(src[x * bytes + 0]);
        }
    }
    return p;
}

bool writeBmp(const std::filesystem::path& file, const Picture& p)
{
    const std::size_t stride = (static_cast<std::size_t>(p.width) * 3 + 3) & ~std::size_t(3);
    std::string s = "BM";
    put32(s, static_cast<std::uint32_t>(54 + stride * p.height));
    put32(s, 0);
    put32(s, 54);
    put32(s, 40);
    put32(s, static_cast<std::uint32_t>(p.width));
    put32(s, static_cast<std::uint32_t>(p.height));
    put16(s, 1);
    put16(s, 24);
    for (int i = 0; i < 6; ++i)
        put32(s, 0);
    for (int y = p.height - 1; y >= 0; --y) {
        std::string row(stride, '\0');
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* px = p.at(x, y);
            row[x * 3] = static_cast<char>(px[2]);
            row[x * 3 + 1] = static_cast<char>(px[1]);
            row[x * 3 + 2] = static_cast<char>(px[0]);
        }
        s += row;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << s;
    return static_cast<bool>(out);
}

PictureDifference comparePictures(const Picture& a, const Picture& b)
{
    PictureDifference d;
    d.sameSize = a.width == b.width && a.height == b.height && a.width > 0 && a.height > 0;
    if (!d.sameSize)
        return d;
    const CellMeans ma = cellMeans(a);
    const CellMeans mb = cellMeans(b);
    d.cells = ma.columns * ma.rows;
    for (int cell = 0; cell < d.cells; ++cell) {
        const int delta = cellDelta(ma, mb, static_cast<std::size_t>(cell));
        if (delta > PictureDifference::kCellDelta)
            ++d.differingCells;
        const bool flat = ma.spread[cell] <= PictureDifference::kFlat && mb.spread[cell] <= PictureDifference::kFlat;
        if (flat && delta > PictureDifference::kFlatDelta) {
            if (d.flatDifferingCells++ == 0) {
                d.worstFlatCellX = cell % ma.columns * PictureDifference::kCell;
                d.worstFlatCellY = cell / ma.columns * PictureDifference::kCell;
            }
        }
        if (delta > d.largestCellDelta) {
            d.largestCellDelta = delta;
            d.worstCellX = cell % ma.columns * PictureDifference::kCell;
            d.worstCellY = cell / ma.columns * PictureDifference::kCell;
        }
    }
    return d;
}

std::string PictureDifference::describe() const
{
    std::ostringstream s;
    if (!sameSize)
        return "the pictures differ in size";
    s << differingCells << " of " << cells << " cells (" << differingFraction() * 100 << "%, at most "
      << kMaxDifferingCells * 100 << "% allowed) differ by more than " << kCellDelta << "; " << flatDifferingCells
      << " flat cells (" << flatDifferingFraction() * 100 << "%, at most " << kMaxFlatCells * 100
      << "% allowed) by more than " << kFlatDelta;
    if (flatDifferingCells > 0)
        s << ", the first at x " << worstFlatCellX << ", y " << worstFlatCellY;
    s << "; the largest cell difference is " << largestCellDelta << " at x " << worstCellX << ", y " << worstCellY;
    return s.str();
}

Picture differenceMap(const Picture& a, const Picture& b)
{
    Picture map = a;
    if (a.width != b.width || a.height != b.height)
        return map;
    const CellMeans ma = cellMeans(a);
    const CellMeans mb = cellMeans(b);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t cell = static_cast<std::size_t>(y / PictureDifference::kCell) * ma.columns +
                                     x / PictureDifference::kCell;
            std::uint8_t* px = map.at(x, y);
            const int delta = cellDelta(ma, mb, cell);
            const bool flat = ma.spread[cell] <= PictureDifference::kFlat && mb.spread[cell] <= PictureDifference::kFlat;
            const bool differs =
                delta > PictureDifference::kCellDelta || (flat && delta > PictureDifference::kFlatDelta);
            for (int k = 0; k < 3; ++k)
                px[k] = static_cast<std::uint8_t>(differs ? (k == 0 ? 255 : px[k] / 3) : 128 + px[k] / 2);
        }
    }
    return map;
}

}  // namespace rnv::test
