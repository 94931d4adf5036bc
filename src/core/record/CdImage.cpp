#include "record/CdImage.h"

#include "record/VolumeLabel.h"
#include "ui/ProgressScope.h"
#include "util/ChildProcess.h"
#include "util/Fs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kProgressTotal = 1000;
constexpr int kPollMs = 100;
constexpr std::size_t kSector = 2048;

fs::path withoutTrailingSeparator(const fs::path& folder)
{
    fs::path p = folder.lexically_normal();
    if (!p.has_filename() && p.has_relative_path())
        p = p.parent_path();
    return p;
}

// Hidden, so the image never lists its own unfinished file when the target
// lies in the project folder, and named by process.
fs::path unfinishedFile(const fs::path& target)
{
#if defined(_WIN32)
    const long pid = _getpid();
#else
    const long pid = static_cast<long>(::getpid());
#endif
    return target.parent_path() /
           pathFromText("." + pathText(target.filename()) + "." + std::to_string(pid) + ".isotmp");
}

std::string_view payload(std::string_view line)
{
    // -pkt_output marks each line "I:1: " or "R:1: ".
    if (line.size() >= 5 && line[1] == ':' && line[3] == ':' && line[4] == ' ')
        line.remove_prefix(5);
    return line;
}

}  // namespace

CdImage::CdImage()
    : m_program(findProgramOnPath(kProgram))
{
}

CdImage::CdImage(std::filesystem::path program)
    : m_program(std::move(program))
{
}

bool CdImage::available() const
{
    return isExecutableFile(m_program);
}

std::int64_t CdImage::imageTime(const std::filesystem::path& projectFile)
{
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        const std::string_view text = epoch;
        std::int64_t seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty() && seconds >= 0)
            return seconds;
    }
    std::error_code ec;
    const auto written = fs::last_write_time(projectFile, ec);
    if (ec)
        return 0;
    const auto system = std::chrono::file_clock::to_sys(written);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
    return seconds < 0 ? 0 : static_cast<std::int64_t>(seconds);
}

std::vector<std::string> CdImage::arguments(const CdImageSource& source, const std::filesystem::path& file,
                                            const std::filesystem::path& target)
{
    const fs::path root = withoutTrailingSeparator(fs::absolute(source.projectFolder));
    const std::string time = "=" + std::to_string(source.timestamp);
    std::vector<std::string> args{
        // No start-up file of the person's or the system's may change the image.
        "-no_rc",
        "-abort_on", "FAILURE",
        // A file it could not read is a failure here, not a gap in the image.
        "-return_with", "SORRY", "32",
        "-report_about", "UPDATE",
        "-pkt_output", "on",
        "-pacifier", "interval=0.25",
        // File names are UTF-8 whatever the locale says.
        "-local_charset", "UTF-8",
        "-outdev", "stdio:" + pathText(fs::absolute(file)),
        "-md5", "off",
        "-joliet", "on",
        "-rockridge", "on",
        // Level 3 takes files over 4 GB (a DVD); Joliet names up to 103
        // characters; one superblock at the start, as a CD image has it.
        "-compliance", "iso_9660_level=3:joliet_long_names:joliet_long_paths:no_emul_toc",
        "-volid", VolumeLabel::iso(source.cdName),
        // Paths are taken as they are, even with "*" or "?" in them.
        "-disk_pattern", "off",
        "-iso_rr_pattern", "off",
        "-not_leaf", ".*",
        "-not_paths", pathText(fs::absolute(target)), pathText(fs::absolute(file))};
    if (!source.overlay.empty()) {
        for (const auto& replaced : source.replacedByOverlay)
            args.push_back(pathText(root / pathFromText(replaced)));
    }
    args.emplace_back("--");
    args.insert(args.end(), {"-map", pathText(root), "/"});
    if (!source.overlay.empty())
        args.insert(args.end(), {"-map", pathText(withoutTrailingSeparator(fs::absolute(source.overlay))), "/"});
    args.insert(args.end(), {
        // Owners and permissions of this machine mean nothing on the disc:
        // everything readable by all, nothing writable.
        "-chown_r", "0", "/", "--",
        "-chgrp_r", "0", "/", "--",
        "-chmod_r", "a+r,a-w", "/", "--",
        "-find", "/", "-type", "d", "-exec", "chmod", "a+x", "--",
        "-alter_date_r", "b", time, "/", "--",
        "-alter_date_r", "c", time, "/", "--",
        "-commit",
    });
    return args;
}

std::optional<int> CdImage::writingProgress(std::string_view line)
{
    line = payload(line);
    if (line.find(": UPDATE :") == std::string_view::npos || line.find("Writing:") == std::string_view::npos)
        return std::nullopt;
    const auto percent = line.find('%');
    if (percent == std::string_view::npos)
        return std::nullopt;
    std::size_t start = percent;
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(line[start - 1])) || line[start - 1] == '.'))
        --start;
    const std::string_view number = line.substr(start, percent - start);
    if (number.empty())
        return std::nullopt;
    int whole = 0;
    int tenths = 0;
    bool afterDot = false;
    for (char c : number) {
        if (c == '.') {
            afterDot = true;
        } else if (!afterDot) {
            whole = whole * 10 + (c - '0');
        } else if (tenths == 0) {
            tenths = c - '0';
        }
    }
    return std::min(1000, whole * 10 + tenths);
}

std::optional<std::string> CdImage::problem(std::string_view line)
{
    line = payload(line);
    for (std::string_view severity : {": SORRY : ", ": MISHAP : ", ": FAILURE : ", ": FATAL : ", ": ABORT : "}) {
        const auto at = line.find(severity);
        if (at != std::string_view::npos)
            return std::string(line.substr(at + severity.size()));
    }
    return std::nullopt;
}

bool CdImage::setJolietLabel(const std::filesystem::path& image, std::string_view cdName)
{
    std::fstream file(image, std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        return false;
    // The volume descriptors follow the 16 sectors of the system area until
    // the terminator; Joliet's is a supplementary one (type 2) with the UCS-2
    // escape sequence.
    for (std::size_t sector = 16; sector < 16 + 32; ++sector) {
        char head[91];
        file.seekg(static_cast<std::streamoff>(sector * kSector));
        if (!file.read(head, sizeof(head)))
            return false;
        if (std::string_view(head + 1, 5) != "CD001" || static_cast<unsigned char>(head[0]) == 255)
            return false;
        const std::string_view escape(head + 88, 3);
        if (head[0] == 2 && (escape == "%/@" || escape == "%/C" || escape == "%/E")) {
            const std::string field = VolumeLabel::jolietField(cdName);
            file.seekp(static_cast<std::streamoff>(sector * kSector + 40));
            file.write(field.data(), static_cast<std::streamsize>(field.size()));
            file.flush();
            return static_cast<bool>(file);
        }
    }
    return false;
}

bool CdImage::make(const CdImageSource& source, const std::filesystem::path& target, ProgressScope* progress) const
{
    std::error_code ec;
    if (source.projectFolder.empty() || !fs::is_directory(source.projectFolder, ec))
        throw CdImageError(CdImageError::Kind::FolderMissing, pathText(source.projectFolder));
    if (!available())
        throw CdImageError(CdImageError::Kind::ProgramMissing,
                           m_program.empty() ? std::string(kProgram) : pathText(m_program));
    const fs::path absoluteTarget = fs::absolute(target, ec);
    if (ec || !fs::is_directory(absoluteTarget.parent_path(), ec))
        throw CdImageError(CdImageError::Kind::NotWritten, pathText(target));
    const fs::path file = unfinishedFile(absoluteTarget);
    fs::remove(file, ec);

    if (progress && !progress->step(0, kProgressTotal))
        return false;
    ChildProcess xorriso;
    // SOURCE_DATE_EPOCH fixes the volume's own dates and identifiers.
    if (!xorriso.start(m_program, arguments(source, file, absoluteTarget),
                       {{"SOURCE_DATE_EPOCH", std::to_string(source.timestamp)}}))
        throw CdImageError(CdImageError::Kind::ProgramMissing, pathText(m_program) + ": " + xorriso.error());

    std::vector<std::string> problems;
    std::vector<std::string> lastLines;
    bool stopped = false;
    std::int64_t done = 0;
    for (;;) {
        std::vector<std::string> lines;
        const bool more = xorriso.readLines(lines, kPollMs);
        for (const auto& line : lines) {
            if (const auto p = writingProgress(line))
                done = *p;
            else if (auto text = problem(line))
                problems.push_back(std::move(*text));
            if (!payload(line).empty())
                lastLines.emplace_back(payload(line));
            if (lastLines.size() > 5)
                lastLines.erase(lastLines.begin());
        }
        if (progress && !progress->step(done, kProgressTotal)) {
            stopped = true;
            xorriso.kill();
            break;
        }
        if (!more)
            break;
    }
    const int status = xorriso.wait();
    if (stopped || (progress && progress->stopRequested())) {
        fs::remove(file, ec);
        return false;
    }
    if (status != 0 || !fs::is_regular_file(file, ec)) {
        fs::remove(file, ec);
        std::string detail;
        for (const auto& p : problems.empty() ? lastLines : problems)
            detail += (detail.empty() ? "" : "\n") + p;
        throw CdImageError(CdImageError::Kind::Failed, detail);
    }
    if (!setJolietLabel(file, source.cdName)) {
        fs::remove(file, ec);
        throw CdImageError(CdImageError::Kind::Failed, "no Joliet volume descriptor in " + pathText(file));
    }
    fs::rename(file, absoluteTarget, ec);
    if (ec) {
        fs::remove(file, ec);
        throw CdImageError(CdImageError::Kind::NotWritten, pathText(target));
    }
    if (progress)
        progress->step(kProgressTotal, kProgressTotal);
    return true;
}

}  // namespace qv
