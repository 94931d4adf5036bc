#include "util/CdPathRule.h"

#include "util/Text.h"

namespace qv {

std::optional<std::vector<std::string>> cdPathParts(std::string_view pfad)
{
    const std::string_view text = trimmed(pfad);
    // "\\server\share" and "C:\..." name places that are not on this CD.
    if (text.size() >= 2 && (text[0] == '\\' || text[0] == '/') && (text[1] == '\\' || text[1] == '/'))
        return std::nullopt;
    if (text.find(':') != std::string_view::npos)
        return std::nullopt;

    std::vector<std::string> parts;
    std::string part;
    auto endPart = [&]() -> bool {
        if (part.empty() || part == ".") {
            part.clear();
            return true;
        }
        if (part == "..") {
            if (parts.empty())
                return false;
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
        part.clear();
        return true;
    };
    for (char c : text) {
        if (c == '\\' || c == '/') {
            if (!endPart())
                return std::nullopt;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return std::nullopt;  // no file on a CD has such a name; a line break could hide the rest
        } else {
            part += c;
        }
    }
    if (!endPart())
        return std::nullopt;
    return parts;
}

}  // namespace qv
