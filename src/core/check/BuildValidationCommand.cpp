#include "check/BuildValidationCommand.h"

#include "ui/Ui.h"

namespace qv {

BuildValidationCommand::BuildValidationCommand(Ui& ui, const Language& language, const FontCatalogue* fonts,
                                               const DiscMedium& medium)
    : m_ui(ui)
    , m_medium(medium)
    , m_validation(language, fonts)
    , m_window(language)
{
}

bool BuildValidationCommand::confirm(const BuildInput& input)
{
    ValidationResult result;
    {
        // Ended before the list appears; nothing is written yet, so it may be stopped.
        auto work = m_ui.beginWork("validate", 0, Stopping::Offered);
        // While the folder is walked the rows are not begun: 0 of 0, work of unknown length.
        result = m_validation.run(input, m_medium, [&work](int row, int rows) { return work.step(row, rows); });
    }
    if (result.stopped)
        return false;
    if (result.problems.empty())
        return true;
    m_window.setResult(std::move(result));
    m_window.exec(m_ui);
    return m_window.buildChosen();
}

}  // namespace qv
