#pragma once

#include "check/BuildValidation.h"
#include "check/ValidationWindow.h"

namespace qv {

class FontCatalogue;
class Language;
class Ui;
struct BuildInput;

// The validation as the Build command runs it first: the project is checked
// with progress (and Cancel), and when anything was found the list is shown
// with Build Anyway and Cancel.
class BuildValidationCommand final {
public:
    // medium: the settings' value, read at each run.
    BuildValidationCommand(Ui& ui, const Language& language, const FontCatalogue* fonts, const DiscMedium& medium);

    // Whether the build goes on: nothing found, or Build Anyway pressed. A
    // validation stopped through its progress, or Cancel, ends the build.
    bool confirm(const BuildInput& input);
    // The validation alone, as confirm() runs it, without progress or window.
    ValidationResult validate(const BuildInput& input) const { return m_validation.run(input, m_medium); }

    ValidationWindow& window() { return m_window; }

private:
    Ui& m_ui;
    const DiscMedium& m_medium;
    BuildValidation m_validation;
    ValidationWindow m_window;
};

}  // namespace qv
