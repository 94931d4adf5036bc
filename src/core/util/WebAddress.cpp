#include "util/WebAddress.h"

#include "util/Text.h"

#include <cctype>

namespace qv {

bool isWebAddress(std::string_view pfad)
{
    const std::string_view t = trimmed(pfad);
    for (std::string_view prefix : {"http:", "https:", "ftp:", "www.", "mailto:"}) {
        if (istartsWith(t, prefix))
            return true;
    }
    return false;
}

std::optional<std::string> webAddress(std::string_view text)
{
    const std::string t(trimmed(text));
    // No browser needs more; a control character or blank would cut the
    // address where the shell passes it on, and "\\server" or "/path" is a
    // place on some disk, not on the web.
    constexpr std::size_t kLongestAddress = 2048;
    if (t.empty() || t.size() > kLongestAddress || t[0] == '\\' || t[0] == '/')
        return std::nullopt;
    for (char c : t) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return std::nullopt;
    }
    const auto colon = t.find(':');
    std::size_t schemeEnd = 0;
    while (schemeEnd < t.size() && (std::isalnum(static_cast<unsigned char>(t[schemeEnd])) || t[schemeEnd] == '+' ||
                                    t[schemeEnd] == '-' || t[schemeEnd] == '.'))
        ++schemeEnd;
    // "example.org:8080/x" is a host with a port, not a scheme.
    const bool hasScheme = colon != std::string::npos && colon == schemeEnd && colon > 0 &&
                           !(colon + 1 < t.size() && std::isdigit(static_cast<unsigned char>(t[colon + 1])));
    if (!hasScheme)
        return colon == 1 ? std::nullopt : std::optional<std::string>("http://" + t);  // "C:..." is a drive
    const std::string scheme = asciiLower(t.substr(0, colon));
    for (const char* allowed : {"http", "https", "ftp", "mailto"}) {
        if (scheme == allowed)
            return t;
    }
    return std::nullopt;
}

bool hasFieldValue(std::string_view field)
{
    const std::string_view t = trimmed(field);
    return !t.empty() && !iequals(t, "n/a");
}

}  // namespace qv
