#pragma once

// The file tree the folder-walking benchmarks measure against: top folders
// t<i>, each with sub folders s<j>, each with the same number of small
// files file<n>.dat, numbered through the whole tree.
#include <filesystem>
#include <fstream>
#include <string>

namespace qv::bench {

struct BenchTree {
    int topFolders;
    int subFolders;
    int filesPerFolder;

    int files() const { return topFolders * subFolders * filesPerFolder; }

    static std::string fileName(int n) { return "file" + std::to_string(n) + ".dat"; }

    // The folder of file n below the root, with "/" after it.
    std::string relativeFolder(int n) const
    {
        const int folder = n / filesPerFolder;
        return "t" + std::to_string(folder / subFolders) + "/s" + std::to_string(folder % subFolders) + "/";
    }

    void make(const std::filesystem::path& root, const std::string& content) const
    {
        for (int n = 0; n < files(); ++n) {
            const std::filesystem::path folder = root / relativeFolder(n);
            if (n % filesPerFolder == 0)
                std::filesystem::create_directories(folder);
            std::ofstream(folder / fileName(n), std::ios::binary) << content;
        }
    }
};

}  // namespace qv::bench
