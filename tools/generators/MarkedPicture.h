// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRect>

namespace documents {

// A marked particle's red centre, as the scene draws it.
inline bool isMarkedPixel(QRgb c) { return qRed(c) >= 160 && qGreen(c) <= 80 && qBlue(c) <= 80; }

// The centres of the marked particles inside `area`: one for each group of red pixels.
inline QList<QPointF> markedCentres(const QImage& window, const QRect& area) {
    QList<QPointF> centres;
    QList<int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isMarkedPixel(window.pixel(x, y))) continue;
            qsizetype i = 0;
            while (i < centres.size() && QLineF(centres[i], QPointF(x, y)).length() > 6) ++i;
            if (i == centres.size()) centres << QPointF(x, y), counts << 0;
            centres[i] = (centres[i] * counts[i] + QPointF(x, y)) / (counts[i] + 1);
            ++counts[i];
        }
    return centres;
}

// The part of the scene where marked particles are followed, enlarged so that
// they read on paper (each pixel of the window becomes a square of `scale`
// pixels, no smoothing), with a red ring round each marked particle.
inline QImage enlargedMarked(const QImage& window, const QRect& area, int scale) {
    QImage out = window.copy(area).scaled(area.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 0, 0), scale * 1.2));
    for (const QPointF& c : markedCentres(window, area))
        p.drawEllipse((c - QPointF(area.topLeft()) + QPointF(0.5, 0.5)) * scale, 6.0 * scale, 6.0 * scale);
    return out;
}

}  // namespace documents
