#include "check/ValidationWindow.h"

#include "i18n/Language.h"
#include "util/Text.h"

#include <algorithm>

namespace qv {

ValidationWindow::ValidationWindow(const Language& language)
    : m_language(language)
{
}

void ValidationWindow::setResult(ValidationResult result)
{
    m_result = std::move(result);
}

std::string ValidationWindow::title() const
{
    return m_language.windowText(kSection, "E1");
}

std::string ValidationWindow::explanation() const
{
    return m_language.windowText(kSection, "E2");
}

std::string ValidationWindow::buildAnywayCaption() const
{
    return m_language.windowText(kSection, "E3");
}

std::string ValidationWindow::cancelCaption() const
{
    return m_language.windowText(kSection, "E4");
}

std::string ValidationWindow::countLine() const
{
    const std::string pattern = m_language.windowText(kSection, "E10");
    const std::string errors = std::to_string(m_result.count(Severity::Error));
    const std::string warnings = std::to_string(m_result.count(Severity::Warning));
    return formatS(formatS(pattern, errors), warnings);
}

ValidationWindow::Row ValidationWindow::titles() const
{
    return {m_language.windowText(kSection, "E5"), m_language.windowText(kSection, "E6"),
            m_language.windowText(kSection, "E7")};
}

std::vector<const BuildProblem*> ValidationWindow::ordered() const
{
    std::vector<const BuildProblem*> list;
    list.reserve(m_result.problems.size());
    for (const BuildProblem& p : m_result.problems)
        list.push_back(&p);
    std::stable_sort(list.begin(), list.end(), [](const BuildProblem* a, const BuildProblem* b) {
        if (a->severity != b->severity)
            return a->severity == Severity::Error;
        return a->row < b->row;
    });
    return list;
}

std::vector<ValidationWindow::Row> ValidationWindow::rows() const
{
    const std::string error = m_language.windowText(kSection, "E8");
    const std::string warning = m_language.windowText(kSection, "E9");
    std::vector<Row> rows;
    for (const BuildProblem* p : ordered())
        rows.push_back({p->severity == Severity::Error ? error : warning, p->row > 0 ? std::to_string(p->row) : "",
                        p->text});
    return rows;
}

bool ValidationWindow::isError(std::size_t row) const
{
    const auto list = ordered();
    return row < list.size() && list[row]->severity == Severity::Error;
}

void ValidationWindow::buildAnywayClick()
{
    close(ModalResult::Ok);
}

void ValidationWindow::cancelClick()
{
    close(ModalResult::Cancel);
}

}  // namespace qv
