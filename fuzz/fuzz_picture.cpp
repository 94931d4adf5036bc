// The screenshot pictures a person hands to an item: BMP, JPEG and PNG,
// recognised by their first bytes. What is read is written again as the
// JPEG the CD carries, so the encoder sees every shape the readers let by.
#include "FuzzSupport.h"
#include "items/PictureCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto picture = qv::PictureCodecs::readPicture(qv::fuzz::asText(data, size));
    if (picture && static_cast<std::int64_t>(picture->width) * picture->height <= 4096)
        (void)qv::PictureCodecs::encodeJpeg(*picture);
    return 0;
}
