// SPDX-License-Identifier: GPL-3.0-or-later
// The title window's layout for the small and the large screen classes.
#include "TitleLayout.h"

#include "Models.h"
#include "Paths.h"

namespace lumaret {

namespace {

void scaleBox(platform::Control& c, float s) {
    c.setLeft(c.left() * s);
    c.setTop(c.top() * s);
    c.setHeight(c.height() * s);
    c.setWidth(c.width() * s);
}

void scaleBoxAndFont(platform::Control& c, float s) {
    scaleBox(c, s);
    c.setFontSize(c.font().size * s);
}

}  // namespace

// The lower walls, the particle count, the colours and the timer stay as they are.
void ScaleTitleLayout(Models& w, float s) {
    w.Particles.Diameter *= s;
    w.Particles.WorldX *= s;
    w.Particles.WorldY *= s;
    w.Particles.WorldZ *= s;
    w.BoxSize *= s;
    w.Caja.setTop(w.Caja.top() * s);

    for (platform::Label* l : {&w.lblTitol, &w.lblSubtitol, &w.lblFi}) scaleBoxAndFont(*l, s);

    scaleBox(w.picSobre, s);
    if (s != 1) w.picSobre.loadPicture(AboutPicture(s));
    scaleBox(w.picRecom, s);
    if (s != 1) w.picRecom.loadPicture(RecommendationsPicture(s));

    for (platform::Control* bar : {&w.shpBarra1, &w.shpBarra2, &w.shpBarra3}) scaleBox(*bar, s);
    scaleBoxAndFont(w.cmdSobre, s);
    scaleBoxAndFont(w.cmdRecom, s);
}

}  // namespace lumaret
