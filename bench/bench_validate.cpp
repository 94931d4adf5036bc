// Figures for the validation before a build: 100,000 items over a project
// folder of 100,000 files (generated in a temporary folder), 1% of them
// spoiled in one of several ways. Prints the time of the validation next to
// a plain walk of the same tree that reads each file's size, the floor any
// validation that measures the CD must pay. Not a test.
#include "build/BuildPipeline.h"
#include "check/BuildValidation.h"
#include "i18n/Language.h"
#include "util/Fs.h"

#include "BenchTree.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace qv;
namespace fs = std::filesystem;

namespace {

constexpr int kTopFolders = 100;
constexpr int kSubFolders = 10;
constexpr int kFilesPerFolder = 100;  // 100 x 10 x 100 = 100,000 files, each an item

template <typename Work>
double wallMs(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

constexpr bench::BenchTree kTree{kTopFolders, kSubFolders, kFilesPerFolder};

}  // namespace

int main()
{
    std::random_device rd;
    const fs::path base = fs::temp_directory_path() / ("quenvar-bench-validate-" + std::to_string(rd()));
    const fs::path rootPath = base / "cd";
    const std::string root = folderText(rootPath);
    constexpr int files = kTopFolders * kSubFolders * kFilesPerFolder;

    const double made = wallMs([&] { kTree.make(rootPath, "x"); });
    writeFileAtomic(base / "cats.qvc", "[general]\r\nanz_items=20\r\n", Durability::Unsynced);
    writeFileAtomic(base / "look.qvd", "[Fonts]\r\n", Durability::Unsynced);

    BuildInput input;
    input.categoryFile = base / "cats.qvc";
    input.designFile = base / "look.qvd";
    input.items.rootName = root;
    for (int c = 0; c < 20; ++c)
        input.items.categories.push_back("Category " + std::to_string(c));
    input.items.items.reserve(files);
    for (int n = 0; n < files; ++n) {
        std::string folder = kTree.relativeFolder(n);
        std::string cdPath = "\\" + folder;
        for (char& ch : cdPath)
            if (ch == '/')
                ch = '\\';
        const std::string name = bench::BenchTree::fileName(n);
        std::string category = "Category " + std::to_string(n % 20);
        std::string source = root + folder + name;
        // 1% spoiled: a file gone, a CD path elsewhere, a category renamed, a link refused.
        if (n % 100 == 1)
            source = root + folder + "gone" + name;
        else if (n % 100 == 2)
            cdPath = "\\Other\\";
        else if (n % 100 == 3)
            category = "Old Category";
        ItemFieldTexts item{"Item " + std::to_string(n), name, cdPath, "n/a", "n/a", "n/a", "", category, "yes",
                            source, "n/a", "yes"};
        if (n % 100 == 4) {
            item[FieldFileName - 1] = "file:///etc/passwd";
            item[FieldCdPath - 1].clear();
        }
        input.items.items.push_back(std::move(item));
    }

    const Language language;
    ValidationResult result;
    const double validated = wallMs([&] { result = BuildValidation(language).run(input, DiscMedium::Cd700); });

    std::uintmax_t bytes = 0;
    const double walked = wallMs([&] {
        for (fs::recursive_directory_iterator it(rootPath), end; it != end; ++it)
            if (it->is_regular_file())
                bytes += it->file_size();
    });

    std::printf("validation: %d items, %d files (made in %.0f ms)\n", files, files, made);
    std::printf("  validation: %8.1f ms, %zu errors, %zu warnings, CD %lld bytes\n", validated,
                result.count(Severity::Error), result.count(Severity::Warning),
                static_cast<long long>(result.cdBytes));
    std::printf("  plain walk with sizes: %8.1f ms (%ju bytes); ratio %.1f\n", walked, bytes, validated / walked);

    std::error_code ec;
    fs::remove_all(base, ec);
    return 0;
}
