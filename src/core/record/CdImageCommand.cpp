#include "record/CdImageCommand.h"

#include "i18n/Language.h"
#include "ui/Ui.h"
#include "util/Fs.h"
#include "util/PrivateFolder.h"
#include "util/Text.h"

#include <exception>

namespace qv {

namespace fs = std::filesystem;

namespace {

std::string imageText(const Language& language, std::string_view key, std::string_view english)
{
    std::string text = language.windowText("Image", key);
    return text.empty() ? std::string(english) : text;
}

Message message(const Language& language, const char* key, std::string_view arg)
{
    return {key, formatS(language.message(key), arg)};
}

}  // namespace

CdImageCommand::CdImageCommand(Ui& ui, const Language& language)
    : m_ui(ui)
    , m_language(language)
{
}

std::string CdImageCommand::proposedFileName(const std::string& cdName)
{
    std::string name;
    for (char c : std::string(trimmed(cdName))) {
        const bool refused = static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
        name += refused ? '_' : c;
    }
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    if (name.empty() || name.front() == '.')
        name.insert(0, "cd");
    return name + ".iso";
}

const char* CdImageCommand::messageKey(CdImageError::Kind kind)
{
    switch (kind) {
    case CdImageError::Kind::ProgramMissing: return "M80";
    case CdImageError::Kind::Failed: return "M81";
    case CdImageError::Kind::NotWritten: return "M83";
    case CdImageError::Kind::FolderMissing: return "M84";
    }
    return "M81";
}

Message CdImageCommand::errorMessage(const Language& language, const CdImageError& error)
{
    return message(language, messageKey(error.kind()), error.what());
}

bool CdImageCommand::makeImageClick(const CdImageProject& project, const CdImageBuild& build,
                                    const std::vector<std::string>& replacedByBuild)
{
    m_ui.playClick();
    const CdImage maker = image();
    if (!maker.available()) {
        const std::string where = maker.program().empty() ? std::string(CdImage::kProgram) : pathText(maker.program());
        m_ui.messageBox(message(m_language, "M80", where), MsgKind::Error, MsgButtons::Ok);
        return false;
    }
    const fs::path folder = pathFromText(project.rootName);
    std::error_code ec;
    if (project.rootName.empty() || !fs::is_directory(folder, ec)) {
        m_ui.messageBox(message(m_language, "M84", project.rootName), MsgKind::Error, MsgButtons::Ok);
        return false;
    }

    FileDialogSpec spec;
    spec.title = imageText(m_language, "E2", "Save CD Image");
    spec.filters = {{imageText(m_language, "E3", "CD images (*.iso)"), "*.iso"}};
    spec.initialDir = project.projectFile.empty() ? folder : project.projectFile.parent_path();
    spec.fileName = proposedFileName(project.cdName);
    spec.defaultExt = "iso";
    spec.mustExist = false;
    const auto chosen = m_ui.saveFile(spec);
    if (!chosen)
        return false;
    fs::path target = *chosen;
    if (target.extension().empty())
        target += ".iso";
    // The chooser leaves the replace question to the command.
    if (fs::exists(target, ec) &&
        m_ui.messageBox(message(m_language, "M86", pathText(target)), MsgKind::Confirmation, MsgButtons::YesNo) !=
            MsgResult::Yes)
        return false;

    CdImageSource source;
    source.projectFolder = folder;
    source.cdName = project.cdName;
    source.replacedByOverlay = replacedByBuild;
    source.timestamp = CdImage::imageTime(project.projectFile);

    bool written = false;
    {
        auto work = m_ui.beginWork("image", 0, Stopping::Offered);
        const PrivateFolder staging;
        if (staging.path().empty()) {
            m_ui.messageBox(message(m_language, "M85", "no temporary folder"), MsgKind::Error, MsgButtons::Ok);
            return false;
        }
        source.overlay = staging.path() / "cd";
        fs::create_directory(source.overlay, ec);
        try {
            build(source.overlay, work);
        } catch (const std::exception& e) {
            m_ui.messageBox(message(m_language, "M85", e.what()), MsgKind::Error, MsgButtons::Ok);
            return false;
        }
        if (work.stopRequested())
            return false;
        try {
            written = maker.make(source, target, &work);
        } catch (const CdImageError& e) {
            m_ui.messageBox(errorMessage(m_language, e), MsgKind::Error, MsgButtons::Ok);
            return false;
        }
    }
    if (written)
        m_ui.messageBox(message(m_language, "M82", pathText(target)), MsgKind::Information, MsgButtons::Ok);
    return written;
}

}  // namespace qv
