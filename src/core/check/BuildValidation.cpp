#include "check/BuildValidation.h"

#include "build/BuildPipeline.h"
#include "check/FileTreeIndex.h"
#include "check/ProjectCheck.h"
#include "design/DesignFonts.h"
#include "design/FontCatalogue.h"
#include "i18n/Language.h"
#include "profile/ProfileBatch.h"
#include "profile/ProfileFile.h"
#include "util/CdPathRule.h"
#include "util/Fs.h"
#include "util/Text.h"
#include "util/WebAddress.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace qv {

namespace fs = std::filesystem;

bool ValidationResult::hasErrors() const
{
    return count(Severity::Error) > 0;
}

std::size_t ValidationResult::count(Severity severity) const
{
    return static_cast<std::size_t>(std::count_if(problems.begin(), problems.end(),
                                                  [severity](const BuildProblem& p) { return p.severity == severity; }));
}

namespace {

constexpr char kNativeSeparator = static_cast<char>(fs::path::preferred_separator);
constexpr std::int64_t kSector = 2048;

// A pattern's %s filled in order; a pattern without enough of them shows the
// arguments after it, so a short translation still names the file.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    auto arg = args.begin();
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (arg != args.end() && pattern.compare(i, 2, "%s") == 0) {
            out += *arg++;
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    for (; arg != args.end(); ++arg)
        out.append(" ").append(*arg);
    return out;
}

bool isSeparator(char c)
{
    return c == '/' || c == '\\' || c == kNativeSeparator;
}

// The host path below the project folder split into its names; nothing when
// it is not below it (compared with case, as the add dialogs cut it).
std::optional<std::vector<std::string>> partsBelow(std::string_view path, std::string_view projectFolder)
{
    if (projectFolder.empty() || path.size() <= projectFolder.size() || path.substr(0, projectFolder.size()) != projectFolder)
        return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    for (char c : path.substr(projectFolder.size())) {
        if (isSeparator(c)) {
            if (!part.empty())
                parts.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    if (parts.empty() || std::find(parts.begin(), parts.end(), "..") != parts.end())
        return std::nullopt;
    return parts;
}

std::string cdPathText(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& p : parts)
        text.append("\\").append(p);
    return text.empty() ? "\\" : text;
}

// What one walk of the project folder tells about the CD.
class CdTree {
public:
    CdTree(const std::string& projectFolder, const BuildValidation::Progress& progress)
    {
        int folders = 0;
        const auto goOn = [&] { return !progress || ++folders % 16 != 0 || progress(0, 0); };
        m_index = std::make_unique<FileTreeIndex>(projectFolder, goOn);
        if (m_index->stopped())
            return;
        const auto& folderTexts = m_index->folders();
        std::unordered_map<std::string_view, std::uint32_t> folderIndex;
        folderIndex.reserve(folderTexts.size());
        for (std::uint32_t i = 0; i < folderTexts.size(); ++i)
            folderIndex.emplace(folderTexts[i], i);

        // The names of each folder, lower-cased, to find the pairs that collide.
        std::vector<std::vector<std::string>> names(folderTexts.size());
        for (std::uint32_t i = 1; i < folderTexts.size(); ++i) {
            const std::string& text = folderTexts[i];
            const auto cut = text.find_last_of(kNativeSeparator, text.size() - 2);
            const auto parent = folderIndex.find(std::string_view(text).substr(0, cut + 1));
            if (parent != folderIndex.end())
                names[parent->second].push_back(asciiLower(text.substr(cut + 1, text.size() - cut - 2)));
        }
        m_files.reserve(m_index->files().size());
        for (const FileTreeIndex::File& f : m_index->files()) {
            const std::string& folder = folderTexts[f.folder];
            names[f.folder].push_back(asciiLower(f.name));
            std::string path = folder + f.name;
            std::error_code ec;
            const auto size = fs::file_size(pathFromText(path), ec);
            if (!ec)
                m_bytes += (static_cast<std::int64_t>(size) + kSector - 1) / kSector * kSector;
            m_files.insert(std::move(path));
        }
        for (std::uint32_t i = 0; i < names.size(); ++i) {
            auto& list = names[i];
            std::sort(list.begin(), list.end());
            for (std::size_t k = 1; k < list.size(); ++k) {
                if (list[k] == list[k - 1])
                    m_collisions.insert(folderTexts[i] + '\0' + list[k]);
            }
        }
    }

    bool stopped() const { return m_index->stopped(); }
    bool hasFile(const std::string& path) const { return m_files.contains(path); }
    bool collides(const std::string& folder, std::string_view name) const
    {
        return !m_collisions.empty() && m_collisions.contains(folder + '\0' + asciiLower(name));
    }
    std::int64_t bytes() const { return m_bytes; }

private:
    std::unique_ptr<FileTreeIndex> m_index;
    std::unordered_set<std::string> m_files;       // folder text + name
    std::unordered_set<std::string> m_collisions;  // folder text, NUL, lower-cased name
    std::int64_t m_bytes = 0;
};

}  // namespace

BuildValidation::BuildValidation(const Language& language, const FontCatalogue* fonts)
    : m_language(language)
    , m_fonts(fonts)
{
}

std::size_t BuildValidation::jolietLength(std::string_view utf8)
{
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80)
            ++units;
        if (b >= 0xF0)
            ++units;  // beyond the BMP: a surrogate pair
    }
    return units;
}

ValidationResult BuildValidation::run(const BuildInput& input, DiscMedium medium, const Progress& progress) const
{
    ValidationResult result;
    auto add = [&](Severity severity, ProblemKind kind, int row, std::string_view key,
                   std::initializer_list<std::string_view> args) {
        std::string pattern = m_language.message(key);
        if (pattern.empty())
            pattern = std::string(key);
        result.problems.push_back({severity, kind, row, fill(pattern, args)});
    };

    const std::string& root = input.items.rootName;
    std::error_code ec;
    const bool rootThere = !root.empty() && fs::is_directory(pathFromText(root), ec);
    if (!rootThere)
        add(Severity::Error, ProblemKind::ProjectFolderMissing, 0, "M75", {root});
    // What every CD is built from: the project's category and design files,
    // and from the program's Files folder the menu runtime, autorun.inf and
    // the runtime language file the design chose.
    const fs::path files = input.baseDir / "Files";
    const fs::path needed[] = {input.categoryFile, input.designFile, files / "rnv.exe", files / "autorun.inf",
                               files / ("language" + std::to_string(input.designLanguage) + ".dat")};
    for (const fs::path& file : needed) {
        if (!isFile(file))
            add(Severity::Error, ProblemKind::ProjectFileMissing, 0, "M76", {pathText(file)});
    }

    // The companions the design names: a name in the design file whose file
    // the design reader found nowhere leaves the menu without it.
    if (isFile(input.designFile)) {
        ProfileBatch batch;
        const ProfileFile design(input.designFile, &batch);
        struct Companion {
            std::string_view section, fullKey, aloneKey;
            const fs::path& resolved;
        };
        std::vector<Companion> companions{{"Splash", "bmp", "bmpalone", input.splash},
                                          {"Back", "Bmp", "bmpalone", input.background},
                                          {"Buttons", "btn_bmp", "btn_bmpalone", input.button},
                                          {"Icon", "name", "namealone", input.menuIcon}};
        const std::array<std::string, 5> soundKeys{"sound1", "sound2", "sound3", "sound4", "sound5"};
        const std::array<std::string, 5> soundAloneKeys{"sound1alone", "sound2alone", "sound3alone", "sound4alone",
                                                        "sound5alone"};
        for (std::size_t i = 0; i < input.sounds.size(); ++i)
            companions.push_back({"Sound", soundKeys[i], soundAloneKeys[i], input.sounds[i]});
        for (const Companion& c : companions) {
            const std::string alone = design.readString(c.section, c.aloneKey, "");
            const std::string full = design.readString(c.section, c.fullKey, "");
            if ((alone.empty() && full.empty()) || isFile(c.resolved))
                continue;
            add(Severity::Warning, ProblemKind::DesignFileMissing, 0, "M72", {alone.empty() ? full : alone});
        }

        // The build copies the fonts beside the design file; the menu finds
        // any other face only where it is installed.
        const fs::path folder = input.designFile.parent_path();
        const std::vector<std::string> beside = DesignFonts::fontSearch(folder);
        std::vector<std::string> reported;
        for (int i = 0; i < kDesignFontCount; ++i) {
            const std::string part(designFontKeyPart(i));
            const std::string file = design.readString("Fonts", "Font_name_" + part, "");
            const std::string face = design.readString("Fonts", "Font_fname_" + part, "");
            if (file.empty() && face.empty())
                continue;
            const bool besideDesign = std::any_of(beside.begin(), beside.end(),
                                                  [&file](const std::string& name) { return iequals(name, file); });
            if (besideDesign || (m_fonts && !face.empty() && m_fonts->hasFace(face)))
                continue;
            const std::string shown = face.empty() ? file : face;
            if (std::find(reported.begin(), reported.end(), shown) != reported.end())
                continue;
            reported.push_back(shown);
            add(Severity::Warning, ProblemKind::FontMissing, 0, "M73", {shown});
        }
    }

    std::unique_ptr<CdTree> tree;
    if (rootThere) {
        tree = std::make_unique<CdTree>(root, progress);
        if (tree->stopped()) {
            result.stopped = true;
            return result;
        }
        result.cdBytes = tree->bytes();
    }

    const std::vector<std::string>& captions = input.items.categories;
    const std::unordered_set<std::string_view> captionSet(captions.begin(), captions.end());
    const auto& items = input.items.items;
    const int rows = static_cast<int>(items.size());
    for (int row = 1; row <= rows; ++row) {
        if (progress && (row % 512 == 0 || row == rows) && !progress(row, rows)) {
            result.stopped = true;
            return result;
        }
        const ItemFieldTexts& item = items[static_cast<std::size_t>(row - 1)];
        const std::string& name = fieldOf(item, FieldName);
        const std::string& fileName = fieldOf(item, FieldFileName);
        const std::string& cdPath = fieldOf(item, FieldCdPath);
        // The one empty row of a project without items.
        if (name.empty() && fileName.empty())
            continue;

        const std::string& category = fieldOf(item, FieldCategory);
        if (!captionSet.contains(category))
            add(Severity::Warning, ProblemKind::NoCategory, row, "M68", {category});
        const std::string& homepage = fieldOf(item, FieldHomepage);
        if (hasFieldValue(homepage) && !webAddress(homepage))
            add(Severity::Warning, ProblemKind::HomepageRefused, row, "M70", {homepage});

        if (input.items.jumpWords.matches(fileName)) {
            // The folder the menu opens: on the CD, and there.
            const bool onCd = cdPathParts(cdPath).has_value();
            if (!rootThere)
                continue;
            if (!onCd || !fs::is_directory(ProjectCheck::jumpFolder(root, cdPath), ec))
                add(Severity::Error, ProblemKind::JumpFolderMissing, row, "M71", {cdPath.empty() ? "\\" : cdPath});
            continue;
        }
        if (cdPath.empty()) {
            // A hyperlink: its pfad is the address alone.
            if (!isWebAddress(fileName) || !webAddress(fileName))
                add(Severity::Error, ProblemKind::LinkRefused, row, "M69", {fileName});
            continue;
        }

        const std::string& source = fieldOf(item, FieldSourceLocation);
        if (!rootThere)
            continue;
        const auto parts = partsBelow(source, root);
        if (!parts) {
            if (isFile(pathFromText(source)))
                add(Severity::Error, ProblemKind::OutsideProject, row, "M62", {source});
            else
                add(Severity::Error, ProblemKind::FileMissing, row, "M61", {source.empty() ? fileName : source});
            continue;
        }
        // Hidden files are not in the walk; they are on the CD all the same.
        if (!tree->hasFile(source) && !isFile(pathFromText(source))) {
            add(Severity::Error, ProblemKind::FileMissing, row, "M61", {source});
            continue;
        }

        const std::string onCd = cdPathText(*parts);
        const auto given = cdPathParts(cdPath + fileName);
        const bool endsInFolder = isSeparator(cdPath.back());
        const bool same = given && endsInFolder && given->size() == parts->size() &&
                          std::equal(given->begin(), given->end(), parts->begin(),
                                     [](const std::string& a, const std::string& b) { return iequals(a, b); });
        if (!same)
            add(Severity::Error, ProblemKind::CdPathMismatch, row, "M63", {cdPath + fileName, onCd});

        const auto longName = std::find_if(parts->begin(), parts->end(),
                                           [](const std::string& p) { return jolietLength(p) > kJolietNameLength; });
        if (longName != parts->end())
            add(Severity::Error, ProblemKind::NameTooLong, row, "M64", {*longName});
        if (parts->size() - 1 > kMaxFolderLevels)
            add(Severity::Error, ProblemKind::PathTooDeep, row, "M65", {onCd});
        if (jolietLength(onCd) > kMaxCdPathLength)
            add(Severity::Error, ProblemKind::PathTooLong, row, "M66", {onCd});

        std::string folder = root;
        for (const std::string& part : *parts) {
            if (tree->collides(folder, part)) {
                add(Severity::Error, ProblemKind::CaseCollision, row, "M67", {part});
                break;
            }
            folder.append(part).push_back(kNativeSeparator);
        }
    }

    if (result.cdBytes > discCapacity(medium)) {
        constexpr std::int64_t kMegabyte = 1024 * 1024;
        add(Severity::Error, ProblemKind::TooLarge, 0, "M74",
            {std::to_string((result.cdBytes + kMegabyte - 1) / kMegabyte), discLabel(medium)});
    }
    return result;
}

}  // namespace qv
