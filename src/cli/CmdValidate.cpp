// validate: the problems the Build command shows before it builds.
#include "CliContext.h"
#include "CliProject.h"

#include "Cli.h"
#include "build/BuildPipeline.h"
#include "check/BuildValidation.h"
#include "i18n/Settings.h"

namespace qv::cli {

int runValidate(CliContext& ctx, const CommandArgs& args)
{
    Settings settings;
    loadSettings(settingsFile(ctx.baseDir), settings);
    DiscMedium medium = settings.medium;
    if (const std::string* name = args.value("--medium")) {
        const auto chosen = discMediumFromName(*name);
        if (!chosen) {
            ctx.err << "Unknown medium \"" << *name << "\": use cd650, cd700 or dvd.\n";
            return kUsage;
        }
        medium = *chosen;
    }

    CliProject project(ctx);
    if (!project.open(args.positional[0]))
        return kFailed;
    ProjectSession& s = project.session();
    const BuildInput input =
        BuildInput::fromProject(ctx.baseDir, s.table(), s.categories(), s.data(), s.cdName(), s.projectFolder());
    ValidationResult result;
    {
        auto work = ctx.ui.beginWork("validate");
        result = BuildValidation(ctx.language, &project.fonts()).run(input, medium, [&work](int row, int rows) {
            return work.step(row, rows);
        });
    }
    for (const BuildProblem& p : result.problems) {
        std::string text = p.text;
        for (char& c : text) {
            if (c == '\t' || c == '\r' || c == '\n')
                c = ' ';
        }
        ctx.out << (p.severity == Severity::Error ? "error" : "warning") << "\t"
                << (p.row > 0 ? std::to_string(p.row) : "-") << "\t" << text << "\n";
    }
    return result.hasErrors() ? kFailed : kOk;
}

}  // namespace qv::cli
