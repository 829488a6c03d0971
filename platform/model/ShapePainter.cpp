#include "ShapePainter.h"

#include <algorithm>

#include "Twips.h"

namespace platform {

namespace {

void paintShape(const Shape& s, QPainter& p) {
    const int x = twipsToPixels(s.left()), y = twipsToPixels(s.top());
    const int w = twipsToPixels(s.width()), h = twipsToPixels(s.height());
    if (w <= 0 || h <= 0) return;
    p.setPen(s.hasBorder() ? QPen(QColor(s.borderColor().r, s.borderColor().g, s.borderColor().b), 1) : QPen(Qt::NoPen));
    p.setBrush(s.opaque() ? QBrush(QColor(s.fillColor().r, s.fillColor().g, s.fillColor().b)) : QBrush(Qt::NoBrush));
    if (s.type() == ShapeType::Rectangle) {
        p.drawRect(x, y, w - 1, h - 1);
        return;
    }
    // A circle is as wide as the smaller side, centred in the shape's box.
    const int d = std::min(w, h);
    p.drawEllipse(x + (w - d) / 2, y + (h - d) / 2, d - 1, d - 1);
}

}  // namespace

void paintPictureBox(const PictureBox& box, QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(0, 0, box.surface().image());
    for (const Shape* s : box.zOrder())
        if (s->visible()) paintShape(*s, painter);
}

}  // namespace platform
