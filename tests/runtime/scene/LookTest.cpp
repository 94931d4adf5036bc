// What the scene decides about colours and captions so both runtimes show
// every shipped design readably.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DesignLook.h"
#include "design/FontCatalogue.h"
#include "MenuData.h"
#include "MenuScene.h"
#include "TempDir.h"
#include "TestAssets.h"

namespace {

namespace fs = std::filesystem;

class NoInstalledFonts final : public qv::FontCatalogue {
public:
    std::string entry(std::string_view) const override { return {}; }
    bool hasFace(std::string_view) const override { return false; }
    std::vector<std::string> faces() const override { return {}; }
    std::optional<fs::path> installedFile(std::string_view) const override { return std::nullopt; }
};

class FixedMeasure final : public rnv::TextMeasure {
public:
    int width(const rnv::TextLook&, std::string_view utf8) const override
    {
        int characters = 0;
        for (unsigned char c : utf8)
            characters += (c & 0xC0) != 0x80;
        return characters * 7;
    }
    int height(const rnv::TextLook& font) const override { return font.size + 4; }
};

class NoDesktop final : public rnv::Desktop {
public:
    bool startProgram(const fs::path&) override { return false; }
    bool openPath(const fs::path&) override { return false; }
    bool openAddress(const std::string&) override { return false; }
    std::optional<fs::path> chooseFolder(const std::string&) override { return std::nullopt; }
    void message(const std::string&) override {}
};

std::vector<fs::path> shippedDesigns()
{
    const fs::path assets = qv::test::assetsDir();
    return {assets / "Files" / "Standard.qvd", assets / "menudesign" / "Ocean" / "Ocean.qvd",
            assets / "menudesign" / "Sunset" / "Sunset.qvd", assets / "menudesign" / "Forest" / "Forest.qvd"};
}

rnv::MenuLook lookOf(const fs::path& design)
{
    const NoInstalledFonts installed;
    rnv::MenuLook look = rnv::readLook(design, {installed, [](const fs::path&) { return true; }});
    // The build copies the design's button picture as CFG/button.bmp; the shipped ones lie beside the design.
    look.buttonPictureColour = rnv::bmpMeanColour(design.parent_path() / "button.bmp");
    return look;
}

qv::ColourValue mid(qv::ColourValue a, qv::ColourValue b)
{
    const auto c = [&](int s) { return (static_cast<int>((a >> s) & 0xFF) + static_cast<int>((b >> s) & 0xFF) + 1) / 2; };
    return qv::rgbColour(c(0), c(8), c(16));
}

TEST(MenuLook, ContrastRatioAsScreensMeasureIt)
{
    EXPECT_NEAR(rnv::contrastRatio(qv::rgbColour(0, 0, 0), qv::rgbColour(255, 255, 255)), 21.0, 0.01);
    EXPECT_NEAR(rnv::contrastRatio(qv::rgbColour(90, 90, 90), qv::rgbColour(90, 90, 90)), 1.0, 0.001);
    EXPECT_NEAR(rnv::contrastRatio(qv::rgbColour(118, 118, 118), qv::rgbColour(255, 255, 255)), 4.54, 0.02);
}

// Every shipped design's disabled buttons read on their fill, and look
// unlike the enabled ones.
TEST(MenuLook, DisabledButtonsStayReadableInEveryShippedDesign)
{
    for (const fs::path& design : shippedDesigns()) {
        const rnv::MenuLook look = lookOf(design);
        const qv::ColourValue fill = look.buttonMode == "bmp" && look.buttonPictureColour ? *look.buttonPictureColour
                                     : look.buttonMode == "trans"                         ? mid(look.backStart, look.backEnd)
                                                                                          : mid(look.buttonStart, look.buttonEnd);
        const rnv::TextLook disabled = rnv::disabledButtonText(look);
        EXPECT_GE(rnv::contrastRatio(disabled.colour, fill), rnv::kDisabledContrast - 0.05) << design;
        EXPECT_NE(disabled.colour, look.buttonText.colour) << design;
        EXPECT_EQ(disabled.effect, rnv::TextEffect::None) << design;
    }
    // A dark caption on a dark fill, as an old design may have it, is lifted.
    rnv::MenuLook dark;
    dark.buttonStart = dark.buttonEnd = qv::rgbColour(40, 30, 30);
    dark.buttonText.colour = qv::rgbColour(60, 20, 30);
    EXPECT_GE(rnv::contrastRatio(rnv::disabledButtonText(dark).colour, qv::rgbColour(40, 30, 30)), rnv::kDisabledContrast - 0.05);
}

// The scene hands each button its caption's look; the three box headings
// share one face, size and colour where that colour reads on each box.
TEST(MenuLook, ButtonsAndHeadingsTakeTheirLookFromTheScene)
{
    for (const fs::path& design : shippedDesigns()) {
        qv::test::TempDir dir;
        rnv::MenuData data;
        data.root = dir.path();
        data.look = lookOf(design);
        NoDesktop desktop;
        const rnv::MenuScene scene(std::move(data), desktop);
        const rnv::SceneLayout l = scene.layout(840, 560, FixedMeasure());
        for (const rnv::SceneButton& b : l.buttons) {
            const rnv::TextLook expected = b.enabled ? scene.data().look.buttonText : rnv::disabledButtonText(scene.data().look);
            EXPECT_EQ(b.text.colour, expected.colour) << design;
        }
        for (const rnv::SceneBox& box : l.boxes) {
            EXPECT_EQ(box.headingFont.face, l.boxes[0].headingFont.face) << design;
            EXPECT_EQ(box.headingFont.size, 11);
            EXPECT_TRUE(box.headingFont.bold);
            EXPECT_GE(rnv::contrastRatio(box.headingFont.colour, box.look->colour), rnv::kHeadingContrast - 0.05) << design;
        }
        EXPECT_EQ(l.boxes[1].headingFont.colour, l.boxes[0].headingFont.colour) << design;
    }
}

// The mean colour of a button picture, which disabled captions must read on;
// nothing for a file that is no plain BMP or claims more than it holds.
TEST(MenuLook, ButtonPictureMeanColour)
{
    qv::test::TempDir dir;
    // Two pixels, pure red and pure blue, one row padded to four bytes; stored blue, green, red.
    std::string bmp = std::string("BM") + std::string(8, '\0') + std::string("\x36\0\0\0", 4) +
                      std::string("\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0", 16) + std::string(24, '\0') +
                      std::string("\0\0\xff\xff\0\0\0\0", 8);
    qv::test::writeFile(dir / "two.bmp", bmp);
    EXPECT_EQ(rnv::bmpMeanColour(dir / "two.bmp"), qv::rgbColour(128, 0, 128));

    std::string huge = bmp;
    huge[18] = '\0';
    huge[19] = '\x10';  // 4096 pixels wide, in a file of a few bytes
    qv::test::writeFile(dir / "huge.bmp", huge);
    EXPECT_FALSE(rnv::bmpMeanColour(dir / "huge.bmp"));
    qv::test::writeFile(dir / "text.bmp", "not a picture");
    EXPECT_FALSE(rnv::bmpMeanColour(dir / "text.bmp"));
    EXPECT_FALSE(rnv::bmpMeanColour(dir / "missing.bmp"));
}

TEST(MenuLook, LongCategoryCaptionsTakeTwoLines)
{
    const FixedMeasure m;
    const rnv::TextLook font;
    struct Case {
        std::string caption;
        int width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"Games", 70, {"Games"}},
        {"Programs for the office", 70, {"Programs", "for the office"}},
        {"Programs for the office", 140, {"Programs for the", "office"}},
        {"Datenbankprogramme", 70, {"Datenbankp", "rogramme"}},
        {"Программы для офиса", 70, {"Программы", "для офиса"}},
        {"Программыдляофиса", 49, {"Програм", "мыдляофиса"}},  // cut between characters, never inside one
        {"Trailing   ", 56, {"Trailing"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rnv::captionLines(c.caption, font, c.width, m), c.lines) << c.caption;
}

// A list with more rows than its box shows a scroll bar whose thumb follows
// the chosen row; the rows leave room for it.
TEST(MenuSceneLayout, OverfullListsShowAScrollBar)
{
    qv::test::TempDir dir;
    rnv::MenuData data;
    data.root = dir.path();
    data.categories.push_back({"Many", {}, {}});
    for (int i = 0; i < 40; ++i) {
        rnv::MenuItem item;
        item.caption = "Item " + std::to_string(i);
        item.index = i;
        data.categories[0].items.push_back(item);
    }
    data.categories.push_back({"Few", {}, {}});
    NoDesktop desktop;
    rnv::MenuScene scene(std::move(data), desktop);
    const rnv::SceneLayout l = scene.layout(840, 560, FixedMeasure());
    EXPECT_FALSE(scene.scrollBar(rnv::Pane::Categories, l));
    const auto top = scene.scrollBar(rnv::Pane::Items, l);
    ASSERT_TRUE(top);
    const rnv::Rect& content = l.boxes[1].content;
    EXPECT_EQ(top->track, (rnv::Rect{content.right() - rnv::MenuScene::kScrollBarWidth, content.y,
                                     rnv::MenuScene::kScrollBarWidth, content.height}));
    EXPECT_EQ(top->thumb.y, content.y);
    const int visible = content.height / l.itemRowHeight;
    EXPECT_EQ(top->thumb.height, content.height * visible / 40);
    for (const rnv::SceneRow& row : scene.rows(rnv::Pane::Items, l))
        EXPECT_LE(row.rect.right(), top->track.x);

    ASSERT_TRUE(scene.selectItem(39));
    const auto bottom = scene.scrollBar(rnv::Pane::Items, l);
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->thumb.bottom(), content.bottom());
}

}  // namespace
