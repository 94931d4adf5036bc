#include "MenuBox.h"

#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "MenuScene.h"
#include "Painting.h"

namespace rnv {

MenuBox::MenuBox(const BoxLook& look, const QImage& picture, const QString& heading, QWidget* parent)
    : QFrame(parent)
    , m_look(look)
    , m_picture(look.picture == BoxPicture::None ? QImage() : picture)
    , m_heading(heading)
    , m_layout(new QVBoxLayout(this))
{
    const QFontMetrics fm(fontOf(look.face, 11, true));
    m_layout->setContentsMargins(8, fm.height() + 14, 8, 8);
    m_layout->setSpacing(0);
}

void MenuBox::setHeadingFont(const TextLook& font)
{
    m_headingFont = font;
    const QFontMetrics fm(fontOf(font.face, font.size, font.bold));
    m_layout->setContentsMargins(8, fm.height() + 14, 8, 8);
    update();
}

void MenuBox::setContent(QWidget* content)
{
    m_layout->addWidget(content);
}

void MenuBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, toQColor(m_look.colour));
    if (!m_picture.isNull())
        p.drawTiledPixmap(r, QPixmap::fromImage(m_picture));

    const QColor text = toQColor(m_look.textColour);
    // A frame in the box's text colour, faint, so the box stands off any background.
    QColor edge = text;
    edge.setAlpha(90);
    p.setPen(edge);
    p.drawRect(r.adjusted(0, 0, -1, -1));

    const QFont font = m_headingFont ? fontOf(m_headingFont->face, m_headingFont->size, m_headingFont->bold)
                                     : fontOf(m_look.face, 11, true);
    p.setFont(font);
    const QFontMetrics fm(font);
    const QRect headingRect(10, 6, r.width() - 20, fm.height());
    p.setPen(m_headingFont ? toQColor(m_headingFont->colour) : text);
    p.drawText(headingRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fm.elidedText(m_heading, Qt::ElideRight, headingRect.width()));
    QColor rule = text;
    rule.setAlpha(70);
    p.setPen(rule);
    p.drawLine(10, headingRect.bottom() + 4, r.width() - 11, headingRect.bottom() + 4);
}

EffectDelegate::EffectDelegate(const TextLook& text, int iconSize, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_text(text)
    , m_iconSize(iconSize)
{
}

QSize EffectDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const QFontMetrics fm(fontOf(m_text));
    return {option.rect.width(), std::max(m_iconSize, fm.height()) + 10};
}

void EffectDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const QRect r = option.rect;
    const QColor colour = toQColor(m_text.colour);
    if (option.state & QStyle::State_Selected) {
        QColor fill = colour;
        const bool focused = m_focused ? m_focused() : (option.state & QStyle::State_HasFocus) != 0;
        fill.setAlpha(focused ? 60 : 35);
        painter->fillRect(r.adjusted(1, 1, -1, -1), fill);
        QColor line = colour;
        line.setAlpha(150);
        painter->setPen(line);
        painter->drawRect(r.adjusted(1, 1, -2, -2));
    }
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QRect iconRect(r.left() + 6, r.top() + (r.height() - m_iconSize) / 2, m_iconSize, m_iconSize);
    icon.paint(painter, iconRect);

    painter->setFont(fontOf(m_text));
    const QRect textRect(iconRect.right() + 10, r.top(), r.right() - iconRect.right() - 16, r.height());
    const QFontMetrics fm(painter->font());
    const QString caption = index.data(Qt::DisplayRole).toString();
    const std::vector<std::string> lines = m_wrapped ? captionLines(caption.toStdString(), m_text, textRect.width(), QtMeasure())
                                                     : std::vector<std::string>{};
    if (lines.size() < 2) {
        const QString text = fm.elidedText(caption, Qt::ElideRight, textRect.width());
        drawEffectText(*painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text, m_text, colour);
    } else {
        const int top = textRect.top() + (textRect.height() - 2 * fm.height()) / 2;
        for (int n = 0; n < 2; ++n) {
            const QRect line(textRect.left(), top + n * fm.height(), textRect.width(), fm.height());
            const QString text = fm.elidedText(toQString(lines[static_cast<std::size_t>(n)]), Qt::ElideRight, line.width());
            drawEffectText(*painter, line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text, m_text, colour);
        }
    }
    painter->restore();
}

MenuList::MenuList(const TextLook& text, int iconSize, QWidget* parent)
    : QListWidget(parent)
{
    setItemDelegate(new EffectDelegate(text, iconSize, this));
    setFrameShape(QFrame::NoFrame);
    setIconSize({iconSize, iconSize});
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The scroll bar the scene lays out (MenuScene::scrollBar), which the
    // Windows runtime paints too: a flat track and thumb in the text's colour.
    const QColor c = toQColor(text.colour);
    const QString rgb = QString("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
    setStyleSheet(QString("QListWidget { background: transparent; border: none; outline: none; }"
                          "QScrollBar:vertical { width: %1px; margin: 0; border: none; background: rgba(%2,%3); }"
                          "QScrollBar::handle:vertical { min-height: %4px; border: none; background: rgba(%2,%5); }"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; background: none; }"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                      .arg(MenuScene::kScrollBarWidth)
                      .arg(rgb)
                      .arg(MenuScene::kScrollTrackAlpha)
                      .arg(MenuScene::kScrollThumbMinimum)
                      .arg(MenuScene::kScrollThumbAlpha));
}

}  // namespace rnv

namespace rnv {

void MenuList::setWrapped(bool wrapped)
{
    static_cast<EffectDelegate*>(itemDelegate())->setWrapped(wrapped);
}

void MenuList::setFocused(std::function<bool()> focused)
{
    static_cast<EffectDelegate*>(itemDelegate())->setFocused(std::move(focused));
}

}  // namespace rnv
