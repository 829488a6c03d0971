// The title window's layout for the small and the large screen classes.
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
void Models::ScaleTitleLayout() {
    const float s = module_.ScreenScale;
    Particles.Diameter *= s;
    Particles.WorldX *= s;
    Particles.WorldY *= s;
    Particles.WorldZ *= s;
    BoxSize *= s;
    Caja.setTop(Caja.top() * s);

    for (platform::Label* l : {&lblTitol, &lblSubtitol, &lblFi}) scaleBoxAndFont(*l, s);

    scaleBox(picSobre, s);
    if (s != 1) picSobre.loadPicture(AboutPicture(s));
    scaleBox(picRecom, s);
    if (s != 1) picRecom.loadPicture(RecommendationsPicture(s));

    for (platform::Control* bar : {&shpBarra1, &shpBarra2, &shpBarra3}) scaleBox(*bar, s);
    scaleBoxAndFont(cmdSobre, s);
    scaleBoxAndFont(cmdRecom, s);
}

}  // namespace lumaret
