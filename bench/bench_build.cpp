// Builds a project of 10,000 items in 20 categories into a CD folder and, as
// the floor, writes the same bytes of members.cfg and every membersd item file
// (worked out here in memory) into the same files with plain writes. Prints
// both times and their ratio, and for comparison a first build into an empty
// folder against plain writes of new files, and the rebuild against the same
// bytes written in place the way the build writes them.
#include "build/BuildPipeline.h"
#include "build/ItemType.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Both sides rewrite the files the other just wrote; without this, one side
// would wait for the write-back the other started when it truncates a file.
void settle()
{
#if defined(__unix__)
    ::sync();
#endif
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void put(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string get(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A base directory, a category file and a design with its companions, as a
// real project has them.
qv::BuildInput makeProject(const fs::path& dir, int items, int categories)
{
    const fs::path files = dir / "base" / "Files";
    for (const char* name : {"rnv.exe", "rnv.ico", "Unzdll.dll", "autorun.inf", "language0.dat"})
        put(files / name, std::string(4096, 'x'));
    for (int n = 1; n <= 14; ++n)
        put(files / ("m" + std::to_string(n) + ".ico"), std::string(1078, 'i'));

    qv::BuildInput in;
    in.baseDir = dir / "base";
    in.categoryFile = dir / "genre" / "bench.qvc";
    std::string cats = "[general]\r\nanz_items=" + std::to_string(categories) + "\r\n";
    for (int c = 0; c < categories; ++c) {
        cats += "[" + std::to_string(c) + "]\r\ncaption=Category " + std::to_string(c) + "\r\nicon_number=0\r\n";
        put(dir / "genre" / (std::to_string(c) + ".ico"), std::string(1078, 'c'));
        in.items.categories.push_back("Category " + std::to_string(c));
    }
    put(in.categoryFile, cats);
    const fs::path design = dir / "design";
    in.designFile = design / "bench.qvd";
    put(in.designFile, "[Language]\r\nLanguage=0\r\n");
    for (const char* name : {"splash.bmp", "back.bmp", "button.bmp", "menu.ico", "Face.ttf"})
        put(design / name, std::string(65536, 'd'));
    in.splash = design / "splash.bmp";
    in.background = design / "back.bmp";
    in.button = design / "button.bmp";
    in.menuIcon = design / "menu.ico";

    in.items.cdName = "Bench CD";
    in.items.rootName = "/tmp/bench/cd/";
    in.items.yesWord = "yes";
    for (int i = 0; i < items; ++i) {
        const std::string n = std::to_string(i);
        in.items.items.push_back({"Item " + n, "file" + n + (i % 3 ? ".exe" : ".txt"),
                                  "\\Folder" + std::to_string(i % 50) + "\\", "SN-" + n, "12", "34",
                                  "The description of item " + n, in.items.categories[static_cast<std::size_t>(i % categories)],
                                  i % 2 ? "yes" : "no", "/src/file" + n, "http://example.org/" + n, "yes"});
    }
    return in;
}

// The bytes the runtime item files must hold, made directly: every item's
// category is unique and appears in the list, and no value has a line break.
std::vector<std::pair<fs::path, std::string>> expectedItemFiles(const qv::RuntimeItemSource& s, const fs::path& cfg)
{
    std::vector<std::pair<fs::path, std::string>> files;
    // Sections in the order they are made; the count section of a category
    // comes after its first item and gets its final count in place.
    std::vector<std::string> sections{"[general]\r\ncdname=" + s.cdName + "\r\nrootname=" + s.rootName + "\r\n"};
    for (std::size_t n = 0; n < s.categories.size(); ++n) {
        std::size_t i = 0;
        std::size_t countSection = 0;
        for (const auto& item : s.items) {
            if (item[7] != s.categories[n])
                continue;
            const std::string section = std::to_string(n) + "-" + std::to_string(i);
            sections.push_back("[" + section + "]\r\ncaption=" + item[0] + "\r\nicon_number=" +
                               std::to_string(qv::itemType(item[1])) + "\r\n");
            if (i == 0) {
                countSection = sections.size();
                sections.emplace_back();
            }
            files.emplace_back(cfg / "membersd" / ("m" + section + ".dat"),
                               "[" + section + "]\r\ncaption=" + item[0] + "\r\npfad=" + item[2] + item[1] +
                                   "\r\ncopy=" + (item[8] == s.yesWord ? "1" : "0") +
                                   "\r\nexecute=" + (item[11] == s.yesWord ? "1" : "0") +
                                   "\r\ngenre=" + std::to_string(n) + "\r\ndesc=" + item[6] + "\r\nserial=" + item[3] +
                                   "\r\nsizep=" + item[4] + "\r\nsizeup=" + item[5] + "\r\nurl=" + item[10] + "\r\n");
            ++i;
        }
        if (i > 0)
            sections[countSection] = "[" + std::to_string(n) + "]\r\nanz_items=" + std::to_string(i) + "\r\n";
    }
    std::string members;
    for (const auto& section : sections)
        members += section;
    files.emplace_back(cfg / "members.cfg", members);
    return files;
}

}  // namespace

int main(int argc, char** argv)
{
    const int items = argc > 1 ? std::stoi(argv[1]) : 10000;
    const int categories = argc > 2 ? std::stoi(argv[2]) : 20;
    const fs::path dir = fs::temp_directory_path() / "quenvar-bench-build";
    fs::remove_all(dir);
    const fs::path out = dir / "out";
    fs::create_directories(out);
    const qv::BuildInput input = makeProject(dir, items, categories);
    const auto expected = expectedItemFiles(input.items, out / "CFG");

    // A first build so every measured run finds the folder of an earlier build.
    qv::BuildSummary summary = qv::BuildPipeline::build(input, out);
    std::size_t mismatches = 0;
    for (const auto& [path, bytes] : expected)
        mismatches += get(path) != bytes;
    if (mismatches)
        std::printf("warning: %zu files differ from the expected bytes\n", mismatches);

    // Best of five: the machine is shared, and the best run shows the cost.
    double build = 1e9;
    double floor = 1e9;
    double inPlaceFloor = 1e9;
    for (int run = 0; run < 5; ++run) {
        settle();
        const auto t0 = std::chrono::steady_clock::now();
        summary = qv::BuildPipeline::build(input, out);
        const auto t1 = std::chrono::steady_clock::now();
        settle();
        const auto t2 = std::chrono::steady_clock::now();
        for (const auto& [path, bytes] : expected) {
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        const auto t3 = std::chrono::steady_clock::now();
        settle();
        // The same bytes written the way the build writes them: over the old
        // bytes, then cut to length, so no file is emptied first.
        const auto t4 = std::chrono::steady_clock::now();
        for (const auto& [path, bytes] : expected) {
            {
                std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
                file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            }
            fs::resize_file(path, bytes.size());
        }
        const auto t5 = std::chrono::steady_clock::now();
        build = std::min(build, seconds(t1 - t0));
        floor = std::min(floor, seconds(t3 - t2));
        inPlaceFloor = std::min(inPlaceFloor, seconds(t5 - t4));
    }

    // A first build into an empty folder against plain writes of new files,
    // each into folders of their own.
    double fresh = 1e9;
    double freshFloor = 1e9;
    for (int run = 0; run < 4; ++run) {
        const fs::path built = dir / ("fresh-build" + std::to_string(run));
        const fs::path plain = dir / ("fresh-plain" + std::to_string(run));
        fs::create_directories(built);
        fs::create_directories(plain / "CFG" / "membersd");
        auto timeBuild = [&] {
            settle();
            const auto t0 = std::chrono::steady_clock::now();
            qv::BuildPipeline::build(input, built);
            fresh = std::min(fresh, seconds(std::chrono::steady_clock::now() - t0));
        };
        auto timePlain = [&] {
            settle();
            const auto t0 = std::chrono::steady_clock::now();
            for (const auto& [path, bytes] : expected) {
                std::ofstream file(plain / path.lexically_relative(out), std::ios::binary | std::ios::trunc);
                file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            }
            freshFloor = std::min(freshFloor, seconds(std::chrono::steady_clock::now() - t0));
        };
        // Whichever goes first after the runs above pays for the file
        // system's upkeep, so each goes first in turn.
        if (run % 2) {
            timePlain();
            timeBuild();
        } else {
            timeBuild();
            timePlain();
        }
    }

    std::printf("build: %d items in %d categories, %zu item files, %zu files written\n", items, categories,
                summary.items, summary.filesWritten);
    std::printf("  build: %.3f s\n  floor (same item file bytes, plain writes): %.3f s\n  ratio: %.2f (target: 3)\n",
                build, floor, floor > 0 ? build / floor : 0.0);
    std::printf("  first build into an empty folder: %.3f s; plain writes of new files: %.3f s (ratio %.2f)\n", fresh,
                freshFloor, freshFloor > 0 ? fresh / freshFloor : 0.0);
    std::printf("  same bytes written in place (no replacement file): %.3f s (ratio %.2f)\n", inPlaceFloor,
                inPlaceFloor > 0 ? build / inPlaceFloor : 0.0);
    fs::remove_all(dir);
    return 0;
}
