#pragma once

#include "app/ModalView.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qv {
class ValidationWindow;
}

namespace qv::gui {

// The problems found before a build, with Build Anyway and Cancel.
class ValidationView final : public ModalView {
    Q_OBJECT
public:
    explicit ValidationView(ValidationWindow& window, QWidget* parent = nullptr);

private:
    void refresh() override;
    void closeRequested() override;

    ValidationWindow& m_window;
    QLabel* m_explanation;
    QTableWidget* m_list;
    QLabel* m_count;
    QPushButton* m_build;
    QPushButton* m_cancel;
};

}  // namespace qv::gui
