#pragma once

#include "check/BuildValidation.h"
#include "ui/Ui.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Language;

// The list shown before a build when the validation found anything: every
// problem with its severity, row and sentence, and the choice to build
// anyway or to cancel the build.
class ValidationWindow final : public ModalWindow {
public:
    static constexpr std::string_view kSection = "Validate";
    static constexpr std::size_t kColumns = 3;
    using Row = std::array<std::string, kColumns>;

    explicit ValidationWindow(const Language& language);

    static constexpr WindowKind kKind = WindowKind::BuildValidation;
    WindowKind kind() const override { return kKind; }

    // Before each showing.
    void setResult(ValidationResult result);
    const ValidationResult& validation() const { return m_result; }

    // Texts: window title (E1), explanation (E2), Build Anyway (E3),
    // Cancel (E4), the count line (E10, errors and warnings).
    std::string title() const;
    std::string explanation() const;
    std::string buildAnywayCaption() const;
    std::string cancelCaption() const;
    std::string countLine() const;
    // Column titles: severity, row, problem (E5 to E7).
    Row titles() const;
    // Severity word (E8 error, E9 warning), row number (empty for the
    // project as a whole), sentence; errors before warnings, each in row order.
    std::vector<Row> rows() const;
    bool isError(std::size_t row) const;

    // Commands. Closing the view any other way is Cancel: the build goes on
    // only when the person said so.
    void buildAnywayClick();
    void cancelClick();
    bool buildChosen() const { return result() == ModalResult::Ok; }

private:
    std::vector<const BuildProblem*> ordered() const;

    const Language& m_language;
    ValidationResult m_result;
};

}  // namespace qv
