#pragma once
#include <QColor>
#include <QPushButton>

namespace platform::qt {

// A command button whose caption wraps at word boundaries when it is wider
// than the button, as desktop command buttons do; centred on both axes.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    void setCaptionColour(QColor c) {
        colour_ = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_{Qt::black};
};

}  // namespace platform::qt
