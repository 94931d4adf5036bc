#include "util/Fs.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace qv {

fs::path replacementFile(const fs::path& target)
{
    static std::atomic<unsigned> counter{0};
#if defined(_WIN32)
    const long pid = _getpid();
#else
    const long pid = static_cast<long>(::getpid());
#endif
    return target.parent_path() / pathFromText("." + pathText(target.filename()) + "." + std::to_string(pid) + "-" +
                                               std::to_string(++counter) + ".qvtmp");
}

bool isFile(const fs::path& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> readFileBytes(const fs::path& path)
{
    // A folder opens as a stream on some systems and reports a huge size.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string data;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size > 0) {
        data.resize(static_cast<std::size_t>(size));
        in.seekg(0, std::ios::beg);
        in.read(data.data(), size);
        if (!in)
            return std::nullopt;
    }
    return data;
}

namespace {

#if !defined(_WIN32)
// Writes bytes into a new file at tmp and, when durable, forces them onto the
// disk before the caller renames it into place: without that a power cut
// after the rename may leave the new name with no data behind it.
bool writeNewFile(const fs::path& tmp, std::string_view bytes, Durability durability)
{
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (ok && durability == Durability::Synced && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

// The rename itself is an entry of the folder; syncing the folder makes it last.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
#else
bool writeNewFile(const fs::path& tmp, std::string_view bytes, Durability)
{
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

void syncFolder(const fs::path&) {}
#endif

}  // namespace

bool writeFileAtomic(const fs::path& path, std::string_view bytes, Durability durability)
{
    std::error_code ec;
    if (fs::exists(path, ec) && (isReadOnly(path) || fs::is_directory(path, ec)))
        return false;
    const fs::path tmp = replacementFile(path);
    if (!writeNewFile(tmp, bytes, durability)) {
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    if (durability == Durability::Synced)
        syncFolder(path.parent_path());
    return true;
}

bool copyFileReplace(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    if (!fs::is_regular_file(from, ec) || fs::is_directory(to, ec))
        return false;
    // Copied beside the target first, so a copy cut short (a full disk, a
    // crash) never leaves a half file under the target's name.
    const fs::path tmp = replacementFile(to);
    if (!fs::copy_file(from, tmp, ec) || ec) {
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, to, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool removeFileQuiet(const fs::path& path)
{
    std::error_code ec;
    return fs::remove(path, ec);
}

bool isHiddenName(const fs::path& path)
{
    const auto name = path.filename().string();
    return !name.empty() && name[0] == '.' && name != "." && name != "..";
}

bool isReadOnly(const fs::path& path)
{
    std::error_code ec;
    const auto st = fs::status(path, ec);
    if (ec || !fs::exists(st))
        return false;
    return (st.permissions() & fs::perms::owner_write) == fs::perms::none;
}

void setReadOnly(const fs::path& path, bool readOnly)
{
    std::error_code ec;
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (readOnly)
        fs::permissions(path, write, fs::perm_options::remove, ec);
    else
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
}

bool isWritableFolder(const fs::path& folder)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return false;
#if defined(_WIN32)
    // Access rights there are lists, not bits: try it.
    const fs::path probe = replacementFile(folder / "write-probe");
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out)
            return false;
    }
    fs::remove(probe, ec);
    return true;
#else
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

void setArchive(const fs::path& path)
{
    if (isReadOnly(path))
        setReadOnly(path, false);
}

FileAttributes fileAttributes(const fs::path& path)
{
    return FileAttributes{isHiddenName(path), false, isReadOnly(path)};
}

std::string pathText(const fs::path& path)
{
    const auto u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

fs::path pathFromText(std::string_view utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string folderText(const fs::path& folder)
{
    std::string text = pathText(folder);
    if (text.empty() || text.back() != static_cast<char>(fs::path::preferred_separator))
        text += static_cast<char>(fs::path::preferred_separator);
    return text;
}

}  // namespace qv
