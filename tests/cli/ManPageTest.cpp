#include "CliContext.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::cli {
namespace {

// The man page is written by hand; a command or option added to the program
// must not be missing from it.
TEST(ManPageTest, DescribesEveryCommandAndEveryOption)
{
    const std::string page = test::readFile(std::filesystem::path(QUENVAR_SOURCE_DIR) / "packaging/linux/tovald.1");
    ASSERT_FALSE(page.empty());
    for (const auto& c : commands()) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(page.find(std::string("\n.TP\n.BI ") + c.name + " "), std::string::npos) << "no entry";
        for (const char* flag : c.allowedFlags)
            EXPECT_NE(page.find("\\-\\-" + std::string(flag + 2)), std::string::npos) << flag;
        for (const char* option : c.valueOptions)
            EXPECT_NE(page.find("\\-\\-" + std::string(option + 2)), std::string::npos) << option;
    }
    for (const char* option : {"base", "language", "progress", "screenshot", "list", "help", "version"})
        EXPECT_NE(page.find(std::string("\\-\\-") + option), std::string::npos) << option;
}

}  // namespace
}  // namespace qv::cli
