// Figures for the CD image: a project folder of 500 MB (made in a temporary
// folder: a built menu, 400 files of 1 MB and 2,000 of 50 kB in 40 folders)
// imaged by CdImage, with its progress read, against xorriso alone writing
// the same tree with Joliet and Rock Ridge. The image should cost little
// more than xorriso itself. Not a test.
#include "record/CdImage.h"
#include "BenchUi.h"
#include "util/ChildProcess.h"
#include "util/Fs.h"
#include "util/PrivateFolder.h"

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace qv;
namespace fs = std::filesystem;

namespace {

constexpr int kFolders = 40;
constexpr int kLargePerFolder = 10;   // 400 x 1 MB
constexpr int kSmallPerFolder = 50;   // 2,000 x 50 kB
constexpr std::size_t kLarge = 1 << 20;
constexpr std::size_t kSmall = 50 * 1024;
constexpr int kRuns = 3;

void writeBytes(const fs::path& path, std::size_t size, std::mt19937& random)
{
    std::string bytes(size, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(random());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void makeTree(const fs::path& root)
{
    std::mt19937 random(15);
    fs::create_directories(root / "CFG" / "membersd");
    writeBytes(root / "rnv.exe", 300 * 1024, random);
    writeBytes(root / "autorun.inf", 40, random);
    for (int f = 0; f < kFolders; ++f) {
        const fs::path folder = root / ("Folder " + std::to_string(f));
        fs::create_directories(folder);
        for (int i = 0; i < kLargePerFolder; ++i)
            writeBytes(folder / ("large " + std::to_string(i) + ".bin"), kLarge, random);
        for (int i = 0; i < kSmallPerFolder; ++i) {
            writeBytes(folder / ("small " + std::to_string(i) + ".dat"), kSmall, random);
            writeBytes(root / "CFG" / "membersd" / ("m" + std::to_string(f) + "-" + std::to_string(i) + ".dat"), 200,
                       random);
        }
    }
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Old images go and the disk catches up before a timed run, so no run pays
// for writing back the one before it.
void settle(const fs::path& image)
{
    fs::remove(image);
    std::fflush(stdout);
    [[maybe_unused]] const int synced = std::system("sync");
}

double xorrisoAlone(const fs::path& program, const fs::path& tree, const fs::path& image)
{
    settle(image);
    const auto start = std::chrono::steady_clock::now();
    ChildProcess xorriso;
    if (!xorriso.start(program, {"-no_rc", "-report_about", "SORRY", "-outdev", "stdio:" + image.string(), "-joliet",
                                 "on", "-rockridge", "on", "-map", tree.string(), "/", "-commit"})) {
        std::printf("xorriso could not be started: %s\n", xorriso.error().c_str());
        return -1;
    }
    std::vector<std::string> lines;
    while (xorriso.readLines(lines, 1000)) {
    }
    xorriso.wait();
    return seconds(std::chrono::steady_clock::now() - start);
}

}  // namespace

int main()
{
    const CdImage image;
    if (!image.available()) {
        std::printf("xorriso is not installed (Debian package \"xorriso\").\n");
        return 1;
    }
    const PrivateFolder work;
    const fs::path tree = work.path() / "cd";
    auto start = std::chrono::steady_clock::now();
    makeTree(tree);
    std::printf("tree: %d files, %.0f MB, made in %.1f s\n", 2 + kFolders * (kLargePerFolder + 2 * kSmallPerFolder),
                (kFolders * (kLargePerFolder * double(kLarge) + kSmallPerFolder * double(kSmall))) / 1e6,
                seconds(std::chrono::steady_clock::now() - start));

    CdImageSource source;
    source.projectFolder = tree;
    source.cdName = "Bench CD";
    source.timestamp = 1700000000;
    const fs::path plain = work.path() / "plain.iso";
    const fs::path ours = work.path() / "ours.iso";
    xorrisoAlone(image.program(), tree, plain);  // the tree in the page cache for both

    double bestPlain = 1e9;
    double bestOurs = 1e9;
    int reports = 0;
    for (int run = 0; run < kRuns; ++run) {
        bestPlain = std::min(bestPlain, xorrisoAlone(image.program(), tree, plain));
        bench::QuietUi ui;
        settle(ours);
        start = std::chrono::steady_clock::now();
        {
            auto scope = ui.beginWork("image", 0, Stopping::Offered);
            image.make(source, ours, &scope);
        }
        bestOurs = std::min(bestOurs, seconds(std::chrono::steady_clock::now() - start));
        reports = ui.progressReports;
    }
    std::error_code ec;
    std::printf("xorriso alone: %.2f s (%.0f MB image)\n", bestPlain, double(fs::file_size(plain, ec)) / 1e6);
    std::printf("CdImage:       %.2f s (%.0f MB image, %d progress reports)\n", bestOurs,
                double(fs::file_size(ours, ec)) / 1e6, reports);
    std::printf("ratio:         %.2f (best of %d runs each)\n", bestOurs / bestPlain, kRuns);
    return 0;
}
