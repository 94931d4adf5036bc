#pragma once

#include <optional>

#include <QAbstractButton>
#include <QImage>

#include "MenuModel.h"

namespace rnv {

// A button drawn as the design says: fill (gradient, picture or none), border
// style and width, shadow or 3D effect, and the button text with its effect.
class MenuButton final : public QAbstractButton {
    Q_OBJECT
public:
    MenuButton(const MenuLook& look, const QImage& picture, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The caption's look, which the scene chooses for an enabled or a disabled button.
    void setCaptionLook(const TextLook& look);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const MenuLook& m_look;
    std::optional<TextLook> m_caption;  // else the design's, followed as it changes
    QImage m_picture;
    bool m_hover = false;
};

}  // namespace rnv
