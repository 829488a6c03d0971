// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include "ShapePainter.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "platform/view/Units.h"

namespace platform::qt {

// Shows a picture box: its raster with the shapes over it, at the window's
// display factor and at the screen's own resolution. Child controls of the
// box are child widgets, so they lie over both.
//
// Only what changed is painted again: the box collects the places of the
// shapes that moved, appeared, vanished or changed, and the widget turns them
// into its update region just before the window paints (flushChanges).
class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(PictureBox& box, QWidget* parent);
    PictureBox& box() { return box_; }

    // Logical pixels a model pixel.
    double factor() const { return factor_; }
    void setFactor(double f);
    // The size in logical pixels that the box's raster takes at the factor.
    QSize shownSize() const;

    // The box told of a change: make sure a paint comes (called by the sync).
    void changesPending();
    // Turns the box's changes into the update region (called before a paint).
    void flushChanges();
    bool hasPendingChanges() const { return pending_; }
    // Not shown, the box keeps no picture of its own: its model raster is let
    // go of until next needed (called when its window is shown).
    void letGoIfHidden();

    // Twips inside the box of a point in this widget.
    float twipsX(double x) const { return view::twipsOf(x / factor_); }
    float twipsY(double y) const { return view::twipsOf(y / factor_); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    double deviceScale() const;
    void letGoOfPictures();
    PictureBox& box_;
    double factor_ = 1.0;
    bool pending_ = false;
    ScaledSurface scaled_;
    ShapePainter shapes_;
};

}  // namespace platform::qt
