#include <gtest/gtest.h>

#include <random>

#include "PictureCompare.h"

namespace {

using rnv::test::comparePictures;
using rnv::test::Picture;

Picture blank(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            p.at(x, y)[0] = r;
            p.at(x, y)[1] = g;
            p.at(x, y)[2] = b;
        }
    return p;
}

void fill(Picture& p, int x0, int y0, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            p.at(x, y)[0] = r;
            p.at(x, y)[1] = g;
            p.at(x, y)[2] = b;
        }
}

// A line of "text": dark strokes of a glyph-like density, their pattern
// chosen by seed as another face would draw them.
void text(Picture& p, int x0, int y0, int w, unsigned seed)
{
    std::mt19937 random(seed);
    for (int x = x0; x < x0 + w; x += 5) {
        const int stroke = 1 + static_cast<int>(random() % 2);
        const int top = y0 + static_cast<int>(random() % 3);
        fill(p, x + static_cast<int>(random() % 3), top, stroke, 9, 20, 20, 20);
    }
}

// A menu-like picture: backdrop, three boxes, a line of text in each, buttons.
Picture menu(unsigned glyphs, std::uint8_t boxBlue = 200)
{
    Picture p = blank(840, 560, 30, 60, 120);
    fill(p, 10, 60, 250, 440, 230, 230, boxBlue);
    fill(p, 270, 60, 250, 440, 230, 230, boxBlue);
    fill(p, 530, 60, 300, 440, 230, 230, boxBlue);
    for (int row = 0; row < 6; ++row) {
        text(p, 20, 90 + row * 30, 180, glyphs + row);
        text(p, 280, 90 + row * 30, 160, glyphs + 10 + row);
        text(p, 540, 90 + row * 30, 260, glyphs + 20 + row);
    }
    for (int b = 0; b < 6; ++b)
        fill(p, 20 + b * 135, 515, 120, 30, 90, 90, 160);
    return p;
}

TEST(PictureCompare, GlyphsDrawnByAnotherRasteriserPass)
{
    const Picture a = menu(1);
    EXPECT_TRUE(comparePictures(a, a).withinTolerance());
    const auto d = comparePictures(a, menu(1000));
    EXPECT_TRUE(d.withinTolerance()) << d.describe();
}

TEST(PictureCompare, OtherBoxesColoursOrTextsFail)
{
    const Picture a = menu(1);
    struct Case {
        const char* what;
        Picture b;
    };
    Picture moved = menu(1);
    fill(moved, 10, 60, 250, 440, 30, 60, 120);
    fill(moved, 30, 60, 250, 440, 230, 230, 200);
    Picture noButtons = menu(1);
    fill(noButtons, 0, 510, 840, 40, 30, 60, 120);
    Picture noDetails = menu(1);
    fill(noDetails, 530, 60, 300, 440, 230, 230, 200);
    const Case cases[] = {
        {"boxes of another colour", menu(1, 40)},
        {"a box moved by 20 pixels", moved},
        {"no buttons", noButtons},
        {"the details box without its texts", noDetails},
        {"another size", blank(800, 560, 30, 60, 120)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(comparePictures(a, c.b).withinTolerance()) << c.what << ": " << comparePictures(a, c.b).describe();
}

}  // namespace
