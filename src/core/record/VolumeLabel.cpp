#include "record/VolumeLabel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

namespace {

constexpr char32_t kInvalid = 0xFFFD;

// Code points of UTF-8 text; a byte that starts no valid sequence counts as one invalid character.
std::vector<char32_t> codePoints(std::string_view s)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int length = 0;
        char32_t c = 0;
        if (b < 0x80) {
            length = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            c = b & 0x07;
        }
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= s.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(kInvalid);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// U+00C0 to U+00FF without their accents; "_" for the two signs among them.
constexpr std::array<const char*, 64> kLatin1{
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O",  "_", "O", "U", "U", "U", "U", "Y", "TH", "SS",
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O",  "_", "O", "U", "U", "U", "U", "Y", "TH", "Y",
};

// Latin Extended-A (U+0100 to U+017F) in runs of one base letter.
struct LatinRun {
    char32_t last;
    const char* letters;
};
constexpr LatinRun kLatinExtendedA[] = {
    {0x0105, "A"},  {0x010D, "C"}, {0x0111, "D"}, {0x011B, "E"}, {0x0123, "G"}, {0x0127, "H"},
    {0x0131, "I"},  {0x0133, "IJ"}, {0x0135, "J"}, {0x0138, "K"}, {0x0142, "L"}, {0x014B, "N"},
    {0x0151, "O"},  {0x0153, "OE"}, {0x0159, "R"}, {0x0161, "S"}, {0x0167, "T"}, {0x0173, "U"},
    {0x0175, "W"},  {0x0178, "Y"}, {0x017E, "Z"}, {0x017F, "S"},
};

// The Russian alphabet U+0410 to U+042F (and its small letters 32 above) in Latin letters.
constexpr std::array<const char*, 32> kCyrillic{
    "A", "B", "V", "G", "D", "E", "ZH", "Z", "I", "Y", "K", "L", "M", "N", "O", "P",
    "R", "S", "T", "U", "F", "KH", "TS", "CH", "SH", "SHCH", "", "Y", "", "E", "YU", "YA",
};

std::string isoLetters(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return std::string(1, static_cast<char>(c - 'a' + 'A'));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return std::string(1, static_cast<char>(c));
    if (c >= 0xC0 && c <= 0xFF)
        return kLatin1[c - 0xC0];
    if (c >= 0x100 && c <= 0x17F) {
        for (const auto& run : kLatinExtendedA)
            if (c <= run.last)
                return run.letters;
    }
    if (c >= 0x410 && c <= 0x44F)
        return kCyrillic[(c - 0x410) % 32];
    if (c == 0x401 || c == 0x451)
        return "E";
    return "_";
}

bool jolietForbidden(char32_t c)
{
    return c < 0x20 || c == 0x7F || c == '*' || c == '/' || c == ':' || c == ';' || c == '?' || c == '\\' ||
           c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF) || c == kInvalid;
}

}  // namespace

std::string VolumeLabel::iso(std::string_view cdName)
{
    std::string mapped;
    for (char32_t c : codePoints(cdName))
        mapped += isoLetters(c);
    std::string out;
    for (char c : mapped) {
        if (c == '_' && (out.empty() || out.back() == '_'))
            continue;
        out += c;
    }
    if (out.size() > kIsoLength)
        out.resize(kIsoLength);
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out.empty() ? std::string(kFallback) : out;
}

std::string VolumeLabel::joliet(std::string_view cdName)
{
    std::vector<char32_t> chars = codePoints(cdName);
    for (char32_t& c : chars)
        if (jolietForbidden(c))
            c = '_';
    std::size_t first = 0;
    while (first < chars.size() && chars[first] == ' ')
        ++first;
    std::size_t end = std::min(chars.size(), first + kJolietLength);
    while (end > first && chars[end - 1] == ' ')
        --end;
    std::string out;
    for (std::size_t i = first; i < end; ++i)
        appendUtf8(out, chars[i]);
    return out.empty() ? std::string(kFallback) : out;
}

std::string VolumeLabel::jolietField(std::string_view cdName)
{
    std::string field;
    std::size_t count = 0;
    for (char32_t c : codePoints(joliet(cdName))) {
        field += static_cast<char>((c >> 8) & 0xFF);
        field += static_cast<char>(c & 0xFF);
        ++count;
    }
    for (; count < kJolietLength; ++count) {
        field += '\0';
        field += ' ';
    }
    return field;
}

}  // namespace qv
