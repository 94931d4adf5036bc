#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// The folders below the base directory that hold the person's own files as
// well as the shipped ones.
enum class OwnFolder { Categories, Designs, IconPacks, Projects };

// The folder name below a base directory: genre, menudesign, ip, projects.
const char* ownFolderName(OwnFolder folder);

// The XDG base folders of the person running the program.
struct XdgHomes {
    std::filesystem::path configHome;  // $XDG_CONFIG_HOME, else $HOME/.config
    std::filesystem::path dataHome;    // $XDG_DATA_HOME, else $HOME/.local/share
    // Relative values are ignored, as the XDG rules say; without a home
    // folder both stay empty.
    static XdgHomes fromEnvironment();
    bool usable() const { return !configHome.empty() && !dataHome.empty(); }
};

// Where the settings file and the person's own category sets, designs, icon
// packs and projects live. A base directory the person can write to (the
// build tree, an unpacked archive, --base DIR) keeps everything, as it always
// did. A system-wide install is shared and read-only: there each person's
// files live in their XDG folders ($XDG_CONFIG_HOME/quenvar/quenvar.dat,
// $XDG_DATA_HOME/quenvar/genre, menudesign, ip, projects), searched before
// the shipped folders, and the shipped default files stay untouched.
class UserPlaces {
public:
    // The marker a system-wide install puts below Files/: its base directory
    // is never written to, even by the administrator who can.
    static constexpr const char* kInstallMarker = "system-install";

    // separate: the person's files live in the XDG folders of homes.
    UserPlaces(std::filesystem::path baseDir, bool separate, XdgHomes homes);

    // The rule: separate when the base directory is not writable or carries
    // the install marker, and a home folder is known.
    static bool chooseSeparate(bool baseWritable, bool installMarker, const XdgHomes& homes);
    // The places of this process for baseDir: its environment, its rights.
    static UserPlaces of(const std::filesystem::path& baseDir);

    bool separate() const { return m_separate; }
    const std::filesystem::path& baseDir() const { return m_baseDir; }

    // quenvar.dat
    std::filesystem::path settingsFile() const;
    // Where the person's own files of this kind go.
    std::filesystem::path ownFolder(OwnFolder folder) const;
    // The folders to search, the person's own first, then the shipped one.
    std::vector<std::filesystem::path> searchFolders(OwnFolder folder) const;
    // A folder for the program's own passing files (the recording project):
    // Files/ below the base directory, or $XDG_DATA_HOME/quenvar/Files/.
    std::filesystem::path workFolder() const;
    // ownFolder, made when it is missing, so a dialog can start there. The
    // shipped folder is returned as it is.
    std::filesystem::path madeOwnFolder(OwnFolder folder) const;

private:
    std::filesystem::path m_baseDir;
    bool m_separate;
    XdgHomes m_homes;
};

}  // namespace qv
