#pragma once

#include <functional>
#include <optional>

#include <QFrame>
#include <QImage>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "MenuModel.h"

class QVBoxLayout;

namespace rnv {

// One of the three boxes: its colour or picture, and a heading in the box's
// own font and text colour above the content.
class MenuBox final : public QFrame {
    Q_OBJECT
public:
    MenuBox(const BoxLook& look, const QImage& picture, const QString& heading, QWidget* parent = nullptr);
    void setContent(QWidget* content);
    // The heading's font and colour as the scene lays them out; by default the box's own.
    void setHeadingFont(const TextLook& font);
    const QString& heading() const { return m_heading; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BoxLook& m_look;
    QImage m_picture;
    QString m_heading;
    std::optional<TextLook> m_headingFont;
    QVBoxLayout* m_layout;
};

// Draws the entries of a list with the design's text font, colour and effect.
class EffectDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    EffectDelegate(const TextLook& text, int iconSize, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Whether the list holds the menu's focus, which the scene decides; by
    // default the widget's own focus.
    void setFocused(std::function<bool()> focused) { m_focused = std::move(focused); }
    // Captions too long for a line take two (captionLines), as category captions do.
    void setWrapped(bool wrapped) { m_wrapped = wrapped; }

private:
    const TextLook& m_text;
    int m_iconSize;
    std::function<bool()> m_focused;
    bool m_wrapped = false;
};

// A list that lets the box show through.
class MenuList final : public QListWidget {
    Q_OBJECT
public:
    MenuList(const TextLook& text, int iconSize, QWidget* parent = nullptr);
    void setFocused(std::function<bool()> focused);
    void setWrapped(bool wrapped);
};

}  // namespace rnv
