#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// The names a CD image carries for the volume, made from the CD name.
class VolumeLabel final {
public:
    static constexpr std::size_t kIsoLength = 32;     // d-characters of the primary volume descriptor
    static constexpr std::size_t kJolietLength = 16;  // UCS-2 characters of the Joliet descriptor
    static constexpr std::string_view kFallback = "CDROM";

    // The ISO 9660 volume identifier: only A-Z, 0-9 and "_". Letters are
    // upper-cased, accented Latin letters lose their accents, Cyrillic is
    // written in Latin letters; everything else becomes "_", runs of "_" are
    // one, none leads or ends; cut to 32. A name with nothing left gives "CDROM".
    static std::string iso(std::string_view cdName);

    // The Joliet volume identifier as UTF-8: the CD name's first 16
    // characters, with control characters and the ones Joliet forbids
    // (* / : ; ? \) turned into "_" and characters outside UCS-2 into "_";
    // ending blanks dropped. A name with nothing left gives "CDROM".
    static std::string joliet(std::string_view cdName);

    // The Joliet identifier in the descriptor's form: 16 UCS-2 big-endian
    // characters padded with blanks, 32 bytes.
    static std::string jolietField(std::string_view cdName);
};

}  // namespace qv
