#include "util/MenuRuntime.h"

#include "util/Fs.h"

namespace qv {

std::filesystem::path nativeMenuRuntime(const std::filesystem::path& baseDir)
{
#if defined(_WIN32)
    return baseDir / "Files" / "rnv.exe";
#else
    return baseDir / "Files" / "rnv";
#endif
}

ProgramStart menuRuntimeForCd(const std::filesystem::path& baseDir, const std::filesystem::path& root,
                              const std::filesystem::path& cfg)
{
#if defined(_WIN32)
    (void)baseDir;
    (void)cfg;
    return {root / "rnv.exe", {}};
#else
    (void)root;
    // The runtime takes the CFG folder's parent for the CD, as if it lay there.
    return {nativeMenuRuntime(baseDir), {"--cfg", pathText(cfg)}};
#endif
}

}  // namespace qv
