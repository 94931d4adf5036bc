// The design's values as the runtime draws them. The authoring program's
// design editor draws its samples through the same look, so what the editor
// shows is what the menu shows.
#include "DesignLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace rnv {

MenuLook::MenuLook()
{
    buttonText.effect = TextEffect::Sunken;
    for (TextLook* t : {&categoryText, &fileText}) {
        t->bold = true;
        t->effect = TextEffect::Sunken;
    }
}

namespace {

TextEffect effectOf(qv::TextEffect e)
{
    switch (e) {
    case qv::TextEffect::None:
        return TextEffect::None;
    case qv::TextEffect::Raised:
        return TextEffect::Raised;
    case qv::TextEffect::Sunken:
        return TextEffect::Sunken;
    case qv::TextEffect::Shadow:
        return TextEffect::Shadow;
    case qv::TextEffect::RaisedShadow:
        return TextEffect::RaisedShadow;
    case qv::TextEffect::SunkenShadow:
        return TextEffect::SunkenShadow;
    }
    return TextEffect::None;
}

BoxPicture boxPictureOf(int value)
{
    return value == qv::kBoxPictureBackground ? BoxPicture::Background
         : value == qv::kBoxPictureButton     ? BoxPicture::Button
                                              : BoxPicture::None;
}

// Sizes outside this range come only from a damaged or hand-edited file.
int fontSize(int size)
{
    return std::clamp(size, 4, 72);
}

std::string faceOr(const std::string& face, const char* fallback)
{
    return face.empty() ? std::string(fallback) : face;
}

TextLook textOf(const qv::TextLook& t, const std::string& face)
{
    TextLook out;
    out.face = faceOr(face, "Arial");
    out.size = fontSize(t.size);
    out.bold = t.bold;
    out.colour = t.colour;
    out.light = t.light;
    out.shadow = t.shadow;
    out.effect = effectOf(t.effect);
    return out;
}

}  // namespace

MenuLook lookOf(const qv::DesignSettings& s)
{

    MenuLook look;
    look.buttonMode = s.buttonMode;
    look.backStart = s.backStart;
    look.backEnd = s.backEnd;
    switch (s.tileMode) {
    case qv::TileMode::Center:
        look.tileMode = TileMode::Center;
        break;
    case qv::TileMode::None:
        look.tileMode = TileMode::None;
        break;
    case qv::TileMode::Stretch:
        look.tileMode = TileMode::Stretch;
        break;
    case qv::TileMode::Tile:
        look.tileMode = TileMode::Tile;
        break;
    }

    look.buttonStart = s.buttonStart;
    look.buttonEnd = s.buttonEnd;
    look.buttonText.face = faceOr(s.fontFaces[static_cast<std::size_t>(qv::DesignFont::Button)], "Arial");
    look.buttonText.size = fontSize(s.buttonSize);
    look.buttonText.bold = s.buttonBold;
    look.buttonText.colour = s.buttonText;
    look.buttonText.light = s.buttonTextLight;
    look.buttonText.shadow = s.buttonTextShadow;
    look.buttonText.effect = effectOf(s.buttonTextEffect);
    look.buttonShadowDepth = s.buttonShadowDepth;
    look.buttonBorderWidth = s.buttonBorderWidth;
    look.buttonBorder = s.buttonBorder;
    look.buttonShadow = s.buttonShadow;
    look.buttonStyle = s.buttonStyle == qv::ButtonStyle::Inset   ? ButtonStyle::Inset
                     : s.buttonStyle == qv::ButtonStyle::Offset ? ButtonStyle::Offset
                                                                : ButtonStyle::Normal;
    look.buttonEffect = s.buttonEffect == qv::ButtonEffect::ThreeD ? ButtonEffect::ThreeD : ButtonEffect::Shadow;

    look.categoryBox = {s.categoryBox, s.categoryBoxText, boxPictureOf(s.categoryBoxPicture),
                        faceOr(s.fontFaces[static_cast<std::size_t>(qv::DesignFont::CategoryBox)], "Arial")};
    look.fileBox = {s.fileBox, s.fileBoxText, boxPictureOf(s.fileBoxPicture),
                    faceOr(s.fontFaces[static_cast<std::size_t>(qv::DesignFont::FileBox)], "Arial")};
    look.categoryText = textOf(s.text(qv::MenuText::Category), s.fontFaces[static_cast<std::size_t>(qv::DesignFont::CategoryText)]);
    look.fileText = textOf(s.text(qv::MenuText::File), s.fontFaces[static_cast<std::size_t>(qv::DesignFont::FileText)]);
    look.detailsText = textOf(s.text(qv::MenuText::Details), s.fontFaces[static_cast<std::size_t>(qv::DesignFont::DetailsText)]);
    // The details box has no text colour of its own: its heading takes the details text's.
    look.detailsBox = {s.detailsBox, s.text(qv::MenuText::Details).colour, boxPictureOf(s.detailsBoxPicture),
                       look.detailsText.face};

    look.language = s.language >= 0 && s.language <= 3 ? s.language : 0;
    look.letterCase = s.letterCase == qv::kLetterCaseNormal ? LetterCase::AsWritten
                    : s.letterCase == qv::kLetterCaseUpper  ? LetterCase::Upper
                                                            : LetterCase::Lower;

    look.backgroundPicture = s.designMode == qv::kFillBitmap;
    look.splashFrame = s.splashFrameColour;
    look.splashFrameWidth = s.splashFrameWidth;
    look.splashSeconds = s.splashDelaySeconds;
    return look;
}

namespace {

int channel(qv::ColourValue c, int shift)
{
    return static_cast<int>((c >> shift) & 0xFF);
}

double luminance(qv::ColourValue c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(channel(c, 0)) + 0.7152 * linear(channel(c, 8)) + 0.0722 * linear(channel(c, 16));
}

qv::ColourValue mix(qv::ColourValue a, qv::ColourValue b, double t)
{
    const auto m = [&](int shift) {
        return static_cast<int>(std::lround(channel(a, shift) + (channel(b, shift) - channel(a, shift)) * t));
    };
    return qv::rgbColour(m(0), m(8), m(16));
}

}  // namespace

std::optional<qv::ColourValue> bmpMeanColour(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string b(54, '\0');
    if (file.empty() || !in.read(b.data(), 54) || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
    };
    const std::uint32_t offset = u32(10);
    const auto width = static_cast<std::int32_t>(u32(18));
    const auto height = static_cast<std::int32_t>(u32(22));
    const int bits = static_cast<unsigned char>(b[28]) | static_cast<unsigned char>(b[29]) << 8;
    if ((bits != 24 && bits != 32) || u32(30) != 0 || width <= 0 || width > 4096 || height == 0 || height > 4096 ||
        height < -4096)
        return std::nullopt;
    const std::size_t bytes = static_cast<std::size_t>(bits / 8);
    const std::size_t stride = (static_cast<std::size_t>(width) * bytes + 3) & ~std::size_t(3);
    const std::size_t rows = static_cast<std::size_t>(height < 0 ? -height : height);
    // A damaged header must not make us allocate for pixels the file doesn't hold.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size < offset || size - offset < stride * rows)
        return std::nullopt;
    std::string pixels(stride * rows, '\0');
    in.seekg(offset);
    if (!in.read(pixels.data(), static_cast<std::streamsize>(pixels.size())))
        return std::nullopt;
    double sum[3] = {0, 0, 0};
    for (std::size_t y = 0; y < rows; ++y)
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
            for (int k = 0; k < 3; ++k)
                sum[k] += static_cast<unsigned char>(pixels[y * stride + x * bytes + static_cast<std::size_t>(k)]);
    const double n = static_cast<double>(rows) * width;
    // Stored blue, green, red.
    return qv::rgbColour(static_cast<int>(sum[2] / n + 0.5), static_cast<int>(sum[1] / n + 0.5),
                         static_cast<int>(sum[0] / n + 0.5));
}

double contrastRatio(qv::ColourValue a, qv::ColourValue b)
{
    const double la = luminance(a & 0xFFFFFF);
    const double lb = luminance(b & 0xFFFFFF);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextLook disabledButtonText(const MenuLook& look)
{
    const bool transparent = look.buttonMode == "trans";
    const bool picture = look.buttonMode == "bmp" && look.buttonPictureColour;
    const qv::ColourValue fill = picture       ? *look.buttonPictureColour
                                 : transparent ? mix(look.backStart & 0xFFFFFF, look.backEnd & 0xFFFFFF, 0.5)
                                               : mix(look.buttonStart & 0xFFFFFF, look.buttonEnd & 0xFFFFFF, 0.5);
    TextLook text = look.buttonText;
    text.effect = TextEffect::None;
    qv::ColourValue colour = mix(look.buttonText.colour & 0xFFFFFF, fill, 0.5);
    const qv::ColourValue away = contrastRatio(fill, qv::rgbColour(0, 0, 0)) >= contrastRatio(fill, qv::rgbColour(255, 255, 255))
                                     ? qv::rgbColour(0, 0, 0)
                                     : qv::rgbColour(255, 255, 255);
    for (int step = 0; step < 20 && contrastRatio(colour, fill) < kDisabledContrast; ++step)
        colour = mix(colour, away, 0.25);
    text.colour = colour;
    return text;
}

TextLook boxHeadingFont(const MenuLook& look, std::size_t box)
{
    const std::array<const BoxLook*, 3> boxes{&look.categoryBox, &look.fileBox, &look.detailsBox};
    const BoxLook& own = *boxes[std::min<std::size_t>(box, 2)];
    TextLook font;
    font.face = look.categoryBox.face;
    font.size = 11;
    font.bold = true;
    font.effect = TextEffect::None;
    const bool shared =
        own.colour == qv::kColourNone || contrastRatio(look.categoryBox.textColour, own.colour) >= kHeadingContrast;
    font.colour = shared ? look.categoryBox.textColour : own.textColour;
    return font;
}

}  // namespace rnv
