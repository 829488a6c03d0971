#pragma once
#include <QWidget>

#include "platform/model/PictureBox.h"

namespace platform::qt {

// Shows a picture box: its raster with the shapes over it. Child controls of
// the box are child widgets, so they lie over both.
class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(PictureBox& box, QWidget* parent);
    PictureBox& box() { return box_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    PictureBox& box_;
};

}  // namespace platform::qt
