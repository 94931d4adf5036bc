#include "check/ValidationView.h"

#include "app/WindowText.h"
#include "check/ValidationWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::gui {

ValidationView::ValidationView(ValidationWindow& window, QWidget* parent)
    : ModalView(window, parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("BuildValidation"));
    m_explanation = new QLabel(this);
    m_explanation->setWordWrap(true);
    QFont f = m_explanation->font();
    f.setBold(true);
    m_explanation->setFont(f);

    m_list = new QTableWidget(this);
    m_list->setObjectName(QStringLiteral("problems"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->verticalHeader()->setVisible(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // One line a problem; a sentence too long for the window is read whole in its tool tip.
    m_list->setWordWrap(false);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setMinimumHeight(180);

    m_count = new QLabel(this);
    m_build = new QPushButton(this);
    m_build->setObjectName(QStringLiteral("BuildAnyway"));
    m_build->setAutoDefault(false);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    // Enter must not build a CD that was just shown to fail.
    m_cancel->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_count);
    buttons->addStretch(1);
    buttons->addWidget(m_build);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_explanation);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_build, &QPushButton::clicked, this, [this] {
        m_window.buildAnywayClick();
        afterCommand();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_window.cancelClick();
        afterCommand();
    });
    refresh();
    resize(900, 440);
}

void ValidationView::refresh()
{
    setWindowTitle(qtext(m_window.title()));
    m_explanation->setText(qtext(m_window.explanation()));
    m_build->setText(qtext(m_window.buildAnywayCaption()));
    m_cancel->setText(qtext(m_window.cancelCaption()));
    m_count->setText(qtext(m_window.countLine()));

    const auto titles = m_window.titles();
    const auto rows = m_window.rows();
    m_list->clear();
    m_list->setColumnCount(static_cast<int>(titles.size()));
    QStringList headings;
    for (const std::string& t : titles)
        headings << qtext(t);
    m_list->setHorizontalHeaderLabels(headings);
    m_list->setRowCount(static_cast<int>(rows.size()));
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(qtext(rows[r][c]));
            item->setToolTip(item->text());
            if (c == 0)
                item->setIcon(m_window.isError(r) ? error : warning);
            if (c == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_list->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    m_list->resizeColumnToContents(0);
    m_list->resizeColumnToContents(1);
}

void ValidationView::closeRequested()
{
    m_window.cancelClick();
}

}  // namespace qv::gui
