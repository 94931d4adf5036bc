// iso: the CD image of a project folder, made by xorriso.
#include "CliContext.h"
#include "CliProject.h"

#include "Cli.h"
#include "build/BuildPipeline.h"
#include "record/CdImage.h"
#include "record/CdImageCommand.h"
#include "record/RecordingProject.h"
#include "record/VolumeLabel.h"
#include "util/Fs.h"
#include "util/PrivateFolder.h"
#include "util/Text.h"

#include <csignal>
#include <cstdlib>

namespace qv::cli {

namespace {

// QUENVAR_XORRISO names another xorriso (tests give a missing one).
CdImage imageMaker()
{
    if (const char* program = std::getenv("QUENVAR_XORRISO"))
        return CdImage(pathFromText(program));
    return CdImage();
}

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void onInterrupt(int)
{
    g_interrupted = 1;
}

// While the image is made, Ctrl+C (or a plain kill) stops it the way Cancel
// does: xorriso ends and the unfinished file goes, instead of this program
// dying with it left behind.
class InterruptStops final {
public:
    explicit InterruptStops(HeadlessUi& ui)
        : m_ui(ui)
    {
        g_interrupted = 0;
        m_int = std::signal(SIGINT, onInterrupt);
        m_term = std::signal(SIGTERM, onInterrupt);
        m_ui.setStopCheck([] { return g_interrupted != 0; });
    }
    ~InterruptStops()
    {
        m_ui.setStopCheck({});
        std::signal(SIGINT, m_int == SIG_ERR ? SIG_DFL : m_int);
        std::signal(SIGTERM, m_term == SIG_ERR ? SIG_DFL : m_term);
    }
    InterruptStops(const InterruptStops&) = delete;
    InterruptStops& operator=(const InterruptStops&) = delete;

private:
    HeadlessUi& m_ui;
    void (*m_int)(int);
    void (*m_term)(int);
};

}  // namespace

int runIso(CliContext& ctx, const CommandArgs& args)
{
    const CdImage image = imageMaker();
    if (!image.available()) {
        const std::string where = image.program().empty() ? std::string(CdImage::kProgram) : pathText(image.program());
        ctx.err << formatS(ctx.language.message("M80"), where) << "\n";
        return kFailed;
    }
    CliProject project(ctx);
    if (!project.open(args.positional[0]))
        return kFailed;
    ProjectSession& s = project.session();
    const bool build = args.has("--build");
    const auto target = std::filesystem::absolute(pathFromText(args.positional[1]));

    CdImageSource source;
    source.projectFolder = pathFromText(s.projectFolder());
    source.cdName = s.cdName();
    source.timestamp = CdImage::imageTime(s.projectFile());
    if (!build && !RecordingProject::hasBuiltMenu(source.projectFolder)) {
        ctx.err << ctx.language.message("M9") << "\n"
                << "--build puts the menu into the image without changing the project folder.\n";
        return kFailed;
    }

    bool written = false;
    const InterruptStops interrupts(ctx.ui);
    try {
        auto work = ctx.ui.beginWork("image", 0, Stopping::Offered);
        const PrivateFolder staging;
        if (build) {
            if (staging.path().empty()) {
                ctx.err << formatS(ctx.language.message("M85"), "no temporary folder") << "\n";
                return kFailed;
            }
            source.overlay = staging.path() / "cd";
            source.replacedByOverlay = BuildPipeline::replacedPaths();
            const BuildSummary summary = BuildPipeline::buildInto(
                BuildInput::fromProject(ctx.baseDir, s.table(), s.categories(), s.data(), s.cdName(), s.projectFolder()),
                source.overlay, &work);
            printMissingSources(ctx, summary);
        }
        written = image.make(source, target, &work);
    } catch (const CdImageError& e) {
        ctx.err << CdImageCommand::errorMessage(ctx.language, e).text << "\n";
        return kFailed;
    }
    if (!written) {
        ctx.err << "Stopped; no image was written.\n";
        return kFailed;
    }
    ctx.out << "wrote\t" << pathText(target) << "\n"
            << "volume\t" << VolumeLabel::iso(source.cdName) << "\n"
            << "joliet\t" << VolumeLabel::joliet(source.cdName) << "\n";
    return kOk;
}

}  // namespace qv::cli
