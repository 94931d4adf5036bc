#pragma once

// The writers whose files the program reads again, each with a fixture that
// can write two different versions of its file: the crash and the refused
// write tests run them the same way.
#include "build/BuildPipeline.h"
#include "categories/CategoryFile.h"
#include "design/FontCatalogue.h"
#include "i18n/Language.h"
#include "project/ItemTable.h"
#include "project/ProjectFile.h"
#include "project/ProjectWorkspace.h"
#include "util/FileReference.h"
#include "util/Fs.h"

#include "FakeUi.h"
#include "NoFonts.h"
#include "TempDir.h"
#include "TestAssets.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// A project of the given number of items in folder/cd, opened in a
// workspace over a copy of the shipped base directory.
struct ProjectFixture {
    std::filesystem::path base;
    std::filesystem::path folder;
    std::filesystem::path project;
    FakeUi ui;
    Language language;
    std::unique_ptr<FolderFontCatalogue> catalogue;
    NoFonts registrar;
    std::unique_ptr<ProjectWorkspace> ws;

    ProjectFixture(const std::filesystem::path& dir, std::size_t itemCount)
        : base(dir / "base")
        , folder(dir / "cd")
        , project(folder / "big.qvp")
    {
        namespace fs = std::filesystem;
        fs::copy(assetsDir(), base, fs::copy_options::recursive);
        fs::create_directories(folder);
        ProjectHeader header;
        header.cdName = "Big CD";
        header.projectFolder = folder.string() + "/";
        FileReference cat;
        cat.assign(base / "Files" / "Standard.qvc");
        FileReference look;
        look.assign(base / "Files" / "Standard.qvd");
        header.setCategoryFile(cat);
        header.setDesignFile(look);
        const auto categories = CategoryFile::readCaptions(base / "Files" / "Standard.qvc");
        std::vector<ItemFieldTexts> items(itemCount);
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i] = {"Item " + std::to_string(i), "f.txt", "\\", "n/a", "< 1 MB", "n/a", "about it", categories[0],
                        "yes", folder.string() + "/", "n/a", "no"};
        writeProjectFile(project, header, items, categories, YesNoWords{});

        ui.strict = false;
        language = Language::load(base, 1);
        catalogue = std::make_unique<FolderFontCatalogue>(dir / "fonts");
        ws = std::make_unique<ProjectWorkspace>(base, ui, language, *catalogue, registrar);
        ws->session.loadProject(project, LoadMode::NoQuestions);
    }

    // Changes the first item's name and saves; false when the save didn't happen.
    bool saveVersion(bool second)
    {
        ws->table.write(FieldName, 1, second ? "Second" : "First");
        ws->session.setModified(true);
        return ws->session.save();
    }
};

// A base directory with the runtime's companions, a category file with
// icons, a design with pictures and sounds, and items in two categories;
// version one and two differ in the CD name and an item's text.
struct BuildFixture {
    std::filesystem::path base;
    std::filesystem::path categoryFile;
    std::filesystem::path design;
    std::filesystem::path project;

    explicit BuildFixture(const std::filesystem::path& dir)
        : base(dir / "base")
        , categoryFile(dir / "genre" / "cats.qvc")
        , design(dir / "design")
        , project(dir / "project")
    {
        std::filesystem::create_directories(project);
        const std::filesystem::path files = base / "Files";
        for (const char* name : {"rnv.exe", "rnv.ico", "Unzdll.dll", "autorun.inf", "language0.dat"})
            writeFile(files / name, std::string(4096, 'r') + name);
        for (int n = 1; n <= 14; ++n)
            writeFile(files / ("m" + std::to_string(n) + ".ico"), std::string(2048, 'i') + std::to_string(n));
        writeFile(categoryFile, "[general]\r\nanz_items=2\r\n[0]\r\ncaption=Programs\r\n[1]\r\ncaption=Docs\r\n");
        for (int k = 0; k <= 2; ++k)
            writeFile(categoryFile.parent_path() / (std::to_string(k) + ".ico"), std::string(1024, 'c'));
        writeFile(design / "look.qvd", "[Language]\r\nLanguage=0\r\n");
        for (const char* name : {"splash.bmp", "back.bmp", "button.bmp", "s1.wav"})
            writeFile(design / name, std::string(8192, 'd') + name);
    }

    BuildInput input(bool second) const
    {
        BuildInput in;
        in.baseDir = base;
        in.items.cdName = second ? "Second CD" : "First CD";
        in.items.rootName = project.string() + "/";
        in.items.categories = {"Programs", "Docs"};
        in.items.yesWord = "yes";
        for (int i = 0; i < 200; ++i)
            in.items.items.push_back({"Item " + std::to_string(i), "f" + std::to_string(i) + ".txt", "\\", "",
                                      "1", "1", second ? "the second text" : "text", i % 2 ? "Docs" : "Programs",
                                      "yes", "", "", "no"});
        in.categoryFile = categoryFile;
        in.designFile = design / "look.qvd";
        in.splash = design / "splash.bmp";
        in.background = design / "back.bmp";
        in.button = design / "button.bmp";
        in.sounds[0] = design / "s1.wav";
        return in;
    }
};

// Every regular file below folder by its path relative to it, with its bytes.
inline std::map<std::string, std::string> treeBytes(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            tree[entry.path().lexically_relative(folder).generic_string()] = readFile(entry.path());
    }
    return tree;
}

// Empty when every file below folder is whole in one version or the other
// and nothing else lies there; else what is wrong.
inline std::string treeIsOldOrNew(const std::filesystem::path& folder, const std::map<std::string, std::string>& a,
                                  const std::map<std::string, std::string>& b)
{
    for (const auto& [name, bytes] : treeBytes(folder)) {
        const auto inA = a.find(name);
        const auto inB = b.find(name);
        const bool hidden = std::filesystem::path(name).filename().string().starts_with(".");
        if (inA == a.end() && inB == b.end()) {
            if (!hidden)
                return "left behind: " + name;
            continue;
        }
        if ((inA == a.end() || inA->second != bytes) && (inB == b.end() || inB->second != bytes))
            return "mixed or cut: " + name + " (" + std::to_string(bytes.size()) + " bytes)";
    }
    return {};
}

}  // namespace qv::test
