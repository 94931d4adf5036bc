#include "util/UserPlaces.h"

#include "util/BaseDirectory.h"
#include "util/Fs.h"

#include "ScopedEnv.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempDir;
using test::writeFile;

const XdgHomes kHomes{"/home/a/.config", "/home/a/.local/share"};

TEST(UserPlacesTest, PersonalFoldersOnlyWhereTheBaseIsSharedAndAHomeIsKnown)
{
    struct Case {
        bool writable;
        bool marker;
        XdgHomes homes;
        bool separate;
    };
    const Case cases[] = {
        {true, false, kHomes, false},     // build tree, unpacked archive, --base DIR
        {false, false, kHomes, true},     // /usr/share/quenvar for a person
        {true, true, kHomes, true},       // the same install run by root
        {false, true, kHomes, true},
        {false, false, XdgHomes{}, false},  // nowhere else to go
        {true, true, XdgHomes{"/c", ""}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "writable " << c.writable << " marker " << c.marker << " config "
                                        << c.homes.configHome << " data " << c.homes.dataHome);
        EXPECT_EQ(UserPlaces::chooseSeparate(c.writable, c.marker, c.homes), c.separate);
        EXPECT_EQ(UserPlaces("/b", c.separate, c.homes).separate(), c.separate);
    }
}

TEST(UserPlacesTest, XdgFoldersFromTheEnvironmentWithTheirDefaults)
{
    struct Case {
        std::optional<std::string> home, config, data;
        fs::path wantConfig, wantData;
    };
    const Case cases[] = {
        {"/home/a", std::nullopt, std::nullopt, "/home/a/.config", "/home/a/.local/share"},
        {"/home/a", "/x/conf", "/x/data", "/x/conf", "/x/data"},
        {"/home/a", "", "", "/home/a/.config", "/home/a/.local/share"},
        // Relative values are not to be used.
        {"/home/a", "conf", "data", "/home/a/.config", "/home/a/.local/share"},
        {std::nullopt, "/x/conf", std::nullopt, "/x/conf", ""},
        {std::nullopt, std::nullopt, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        ScopedEnv env{{"HOME", c.home}, {"XDG_CONFIG_HOME", c.config}, {"XDG_DATA_HOME", c.data}};
        const XdgHomes homes = XdgHomes::fromEnvironment();
        SCOPED_TRACE(c.home.value_or("(no HOME)") + " " + c.config.value_or("-") + " " + c.data.value_or("-"));
        EXPECT_EQ(homes.configHome, c.wantConfig);
        EXPECT_EQ(homes.dataHome, c.wantData);
        EXPECT_EQ(homes.usable(), !c.wantConfig.empty() && !c.wantData.empty());
    }
}

TEST(UserPlacesTest, WhereEachFileLivesAndTheOrderOfTheSearch)
{
    const UserPlaces together("/opt/q", false, kHomes);
    EXPECT_EQ(together.settingsFile(), fs::path("/opt/q/quenvar.dat"));
    EXPECT_EQ(together.workFolder(), fs::path("/opt/q/Files/"));

    const UserPlaces apart("/usr/share/quenvar", true, kHomes);
    EXPECT_EQ(apart.settingsFile(), fs::path("/home/a/.config/quenvar/quenvar.dat"));
    EXPECT_EQ(apart.workFolder(), fs::path("/home/a/.local/share/quenvar/Files/"));

    const std::pair<OwnFolder, const char*> folders[] = {{OwnFolder::Categories, "genre"},
                                                         {OwnFolder::Designs, "menudesign"},
                                                         {OwnFolder::IconPacks, "ip"},
                                                         {OwnFolder::Projects, "projects"}};
    for (const auto& [folder, name] : folders) {
        SCOPED_TRACE(name);
        EXPECT_EQ(together.ownFolder(folder), fs::path("/opt/q") / name);
        EXPECT_EQ(together.searchFolders(folder), std::vector<fs::path>{fs::path("/opt/q") / name});
        EXPECT_EQ(apart.ownFolder(folder), fs::path("/home/a/.local/share/quenvar") / name);
        const std::vector<fs::path> order{fs::path("/home/a/.local/share/quenvar") / name,
                                          fs::path("/usr/share/quenvar") / name};
        EXPECT_EQ(apart.searchFolders(folder), order);
    }
}

TEST(UserPlacesTest, TheProcessChoosesByTheBaseDirectoryItRunsFrom)
{
    TempDir home;
    ScopedEnv env{{"HOME", pathText(home.path())}, {"XDG_CONFIG_HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}};

    TempDir tree;  // a build tree or an unpacked archive
    EXPECT_FALSE(UserPlaces::of(tree.path()).separate());
    EXPECT_EQ(UserPlaces::of(tree.path()).settingsFile(), tree / "quenvar.dat");

    TempDir installed;
    writeFile(installed / "Files" / UserPlaces::kInstallMarker, "");
    const UserPlaces places = UserPlaces::of(installed.path());
    EXPECT_TRUE(places.separate());
    EXPECT_EQ(places.settingsFile(), home / ".config/quenvar/quenvar.dat");
    // Only the person's own folder is made, when a dialog is to start there.
    EXPECT_EQ(places.madeOwnFolder(OwnFolder::Designs), home / ".local/share/quenvar/menudesign");
    EXPECT_TRUE(fs::is_directory(home / ".local/share/quenvar/menudesign"));
    EXPECT_FALSE(fs::exists(installed / "menudesign"));

    if (::geteuid() != 0) {  // root may write anywhere
        TempDir shared;
        fs::permissions(shared.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        EXPECT_FALSE(isWritableFolder(shared.path()));
        EXPECT_TRUE(UserPlaces::of(shared.path()).separate());
    }
}

TEST(BaseDirectoryTest, TheProgramsOwnFolderOrTheInstalledShareFolder)
{
    TempDir root;
    writeFile(root / "tree/Files/lang_1.dat", "");          // build tree or unpacked archive
    writeFile(root / "usr/share/quenvar/Files/lang_1.dat", "");  // PREFIX/bin/tovald
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "loose");
    writeFile(root / "tree/share/quenvar/Files/lang_1.dat", "");

    EXPECT_EQ(baseDirectoryOfProgram(root / "tree/Tovald"), root / "tree" / "");
    EXPECT_EQ(baseDirectoryOfProgram(root / "usr/bin/tovald"), root / "usr/share/quenvar" / "");
    // Nothing shipped anywhere: the program's folder, as before.
    EXPECT_EQ(baseDirectoryOfProgram(root / "loose/Tovald"), root / "loose" / "");

    ScopedEnv env{{"QUENVAR_BASE", pathText(root / "tree")}};
    EXPECT_EQ(resolveBaseDirectory(nullptr, std::nullopt), root / "tree" / "");
    EXPECT_EQ(resolveBaseDirectory(nullptr, root / "loose"), root / "loose" / "");
}

}  // namespace
}  // namespace qv
