#include "categories/CategoryFile.h"
#include "categories/IconPack.h"
#include "i18n/Settings.h"
#include "project/ProjectFile.h"
#include "project/ProjectLoader.h"
#include "util/Fs.h"
#include "util/UserPlaces.h"

#include "ScopedEnv.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempDir;
using test::writeFile;

// A system-wide install below a temporary folder, and the person's home.
class SharedInstall : public testing::Test {
protected:
    SharedInstall()
        : m_env{{"HOME", pathText(m_home.path())}, {"XDG_CONFIG_HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}}
    {
        writeFile(base() / "Files" / UserPlaces::kInstallMarker, "");
    }
    fs::path base() const { return m_base.path(); }
    fs::path own() const { return m_home / ".local/share/quenvar"; }
    void setHome(const fs::path& home) { m_env.set("HOME", pathText(home)); }

private:
    TempDir m_base;
    TempDir m_home;
    ScopedEnv m_env;
};

ProjectHeader headerNaming(const std::string& stored, const std::string& bare, const std::string& ext)
{
    ProjectHeader h;
    h.categoryPath = stored;
    h.categoryBareName = bare;
    h.categoryExtension = ext;
    h.designPath = stored;
    h.designBareName = bare;
    h.designExtension = ext;
    return h;
}

TEST_F(SharedInstall, ACategoryOrDesignIsFoundInThePersonsFoldersBeforeTheShippedOnes)
{
    struct Case {
        ProjectCompanion companion;
        const char* folder;
        const char* ext;
    };
    for (const Case& c : {Case{ProjectCompanion::Categories, "genre", ".qvc"},
                          Case{ProjectCompanion::Design, "menudesign", ".qvd"}}) {
        SCOPED_TRACE(c.folder);
        const std::string name = std::string("Games") + c.ext;
        const ProjectHeader header = headerNaming("/gone/" + name, "Games", c.ext);
        const fs::path shippedNested = base() / c.folder / "Games" / name;
        const fs::path shippedFlat = base() / c.folder / name;
        const fs::path ownNested = own() / c.folder / "Games" / name;
        const fs::path ownFlat = own() / c.folder / name;

        const std::vector<fs::path> order{"/gone/" + name, ownFlat, ownNested, shippedFlat, shippedNested};
        EXPECT_EQ(companionCandidates(base(), header, c.companion), order);

        // Each file in turn takes the lead when the ones before it are missing.
        for (const auto& file : {shippedNested, shippedFlat, ownNested, ownFlat}) {
            writeFile(file, "[general]\r\n");
            EXPECT_EQ(findCompanion(base(), header, c.companion), file);
        }
    }
}

TEST_F(SharedInstall, NothingIsLookedForBeyondWhatTheHeaderNames)
{
    const auto candidates = companionCandidates(base(), headerNaming("", "", ""), ProjectCompanion::Categories);
    for (const auto& candidate : candidates)
        EXPECT_TRUE(candidate.empty()) << candidate;
    EXPECT_FALSE(findCompanion(base(), headerNaming("", "", ""), ProjectCompanion::Design));
}

TEST_F(SharedInstall, IconPacksOfThePersonJoinTheShippedOnesAndWinOnTheSameNumber)
{
    writeFile(base() / "ip/ip01.cfg", "[general]\r\nanz_icons=2\r\n");
    writeFile(base() / "ip/ip03.cfg", "[general]\r\nanz_icons=4\r\n");
    writeFile(own() / "ip/ip03.cfg", "[general]\r\nanz_icons=1\r\n");
    writeFile(own() / "ip/ip07.cfg", "[general]\r\nanz_icons=5\r\n");

    EXPECT_EQ(IconPack::scan(base()), (std::vector<std::string>{"01", "03", "07"}));
    EXPECT_EQ(IconPack::iconCount(base(), "01"), 2);
    EXPECT_EQ(IconPack::iconCount(base(), "03"), 1);
    EXPECT_EQ(IconPack::iconCount(base(), "07"), 5);
    EXPECT_EQ(IconPack::iconPath(base(), "03", "01"), own() / "ip/ip03/ip03i01.ico");
    EXPECT_EQ(IconPack::iconPath(base(), "01", "02"), base() / "ip/ip01/ip01i02.ico");
}

TEST_F(SharedInstall, DialogsStartInThePersonsFoldersAndTheDefaultFilesStayShipped)
{
    EXPECT_EQ(CategoryFile::genreFolder(base()), own() / "genre" / "");
    EXPECT_TRUE(fs::is_directory(own() / "genre"));
    EXPECT_EQ(CategoryFile::defaultFile(base()), base() / "Files/Standard.qvc");
    EXPECT_TRUE(CategoryFile::isDefaultFile(base() / "Files/Standard.qvc", base()));
}

TEST_F(SharedInstall, TwoPeopleSharingTheInstallKeepTheirOwnSettings)
{
    TempDir other;
    const fs::path first = settingsFile(base());
    Settings a;
    a.language = 2;
    saveSettings(first, a);

    setHome(other.path());
    const fs::path second = settingsFile(base());
    EXPECT_EQ(second, other / ".config/quenvar/quenvar.dat");
    EXPECT_EQ(loadLanguageNumber(second), 1);
    Settings b;
    b.language = 3;
    saveSettings(second, b);

    EXPECT_EQ(loadLanguageNumber(first), 2);
    EXPECT_EQ(loadLanguageNumber(second), 3);
    EXPECT_FALSE(fs::exists(base() / "quenvar.dat"));
}

TEST(UserPlacesSearch, AWritableBaseDirectoryKeepsEverythingBesideTheProgram)
{
    TempDir base;
    TempDir home;
    ScopedEnv env{{"HOME", pathText(home.path())}, {"XDG_CONFIG_HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}};
    writeFile(base / "genre/Games.qvc", "[general]\r\n");
    EXPECT_EQ(settingsFile(base.path()), base / "quenvar.dat");
    EXPECT_EQ(CategoryFile::genreFolder(base.path()), base / "genre" / "");
    EXPECT_EQ(findCompanion(base.path(), headerNaming("", "Games", ".qvc"), ProjectCompanion::Categories),
              base / "genre/Games.qvc");
    saveSettings(settingsFile(base.path()), Settings{});
    EXPECT_TRUE(isFile(base / "quenvar.dat"));
    EXPECT_FALSE(fs::exists(home / ".config"));
    EXPECT_FALSE(fs::exists(home / ".local"));
}

}  // namespace
}  // namespace qv
