#include "util/UserPlaces.h"

#include "util/BaseDirectory.h"
#include "util/Fs.h"

#include <cstdlib>
#include <system_error>

namespace qv {

namespace {

std::filesystem::path absoluteEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return {};
    std::filesystem::path path = pathFromText(value);
    return path.is_absolute() ? path : std::filesystem::path{};
}

}  // namespace

const char* ownFolderName(OwnFolder folder)
{
    switch (folder) {
    case OwnFolder::Categories:
        return "genre";
    case OwnFolder::Designs:
        return "menudesign";
    case OwnFolder::IconPacks:
        return "ip";
    case OwnFolder::Projects:
        return "projects";
    }
    return "";
}

XdgHomes XdgHomes::fromEnvironment()
{
    XdgHomes homes;
    std::filesystem::path home = absoluteEnv("HOME");
#if defined(_WIN32)
    if (home.empty())
        home = absoluteEnv("USERPROFILE");
#endif
    homes.configHome = absoluteEnv("XDG_CONFIG_HOME");
    if (homes.configHome.empty() && !home.empty())
        homes.configHome = home / ".config";
    homes.dataHome = absoluteEnv("XDG_DATA_HOME");
    if (homes.dataHome.empty() && !home.empty())
        homes.dataHome = home / ".local" / "share";
    return homes;
}

UserPlaces::UserPlaces(std::filesystem::path baseDir, bool separate, XdgHomes homes)
    : m_baseDir(withTrailingSeparator(std::move(baseDir)))
    , m_separate(separate && homes.usable())
    , m_homes(std::move(homes))
{
}

bool UserPlaces::chooseSeparate(bool baseWritable, bool installMarker, const XdgHomes& homes)
{
    // Without a home folder there is nowhere else to go: the base directory
    // it is, and a write there fails with its own message.
    return (!baseWritable || installMarker) && homes.usable();
}

UserPlaces UserPlaces::of(const std::filesystem::path& baseDir)
{
    XdgHomes homes = XdgHomes::fromEnvironment();
    const bool marker = isFile(baseDir / "Files" / kInstallMarker);
    const bool separate = chooseSeparate(isWritableFolder(baseDir), marker, homes);
    return UserPlaces(baseDir, separate, std::move(homes));
}

std::filesystem::path UserPlaces::settingsFile() const
{
    if (m_separate)
        return m_homes.configHome / "quenvar" / "quenvar.dat";
    return m_baseDir / "quenvar.dat";
}

std::filesystem::path UserPlaces::ownFolder(OwnFolder folder) const
{
    if (m_separate)
        return m_homes.dataHome / "quenvar" / ownFolderName(folder);
    return m_baseDir / ownFolderName(folder);
}

std::vector<std::filesystem::path> UserPlaces::searchFolders(OwnFolder folder) const
{
    std::vector<std::filesystem::path> folders{ownFolder(folder)};
    if (m_separate)
        folders.push_back(m_baseDir / ownFolderName(folder));
    return folders;
}

std::filesystem::path UserPlaces::workFolder() const
{
    if (m_separate)
        return m_homes.dataHome / "quenvar" / "Files" / "";
    return m_baseDir / "Files" / "";
}

std::filesystem::path UserPlaces::madeOwnFolder(OwnFolder folder) const
{
    const auto path = ownFolder(folder);
    if (m_separate) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
    }
    return path;
}

}  // namespace qv
