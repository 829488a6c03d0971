// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout at the three screen scales, and the reset.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "simulator/app/ResetScene.h"
#include "simulator/core/Projection.h"
#include "startup_support.h"

using namespace testing_support;
using platform::Control;

namespace {

// Equality is exact, with no tolerance. That holds because the scales tested, 1, 9/8 and 25/32,
// are exact in binary, and so are their products here: 1575 * 1.125 is 1771.875.
struct Geometry {
    float left, top, width, height, fontSize;
    bool operator==(const Geometry&) const = default;
};

Geometry geometryOf(const Control& c) { return {c.left(), c.top(), c.width(), c.height(), c.font().size}; }

// Gathers a snapshot that two resets can be compared by. Entries are keyed by control name, so
// controls sharing a name share one entry and the last one read wins.
std::map<std::string, Geometry> allGeometry(vesmora::Separacio& f) {
    std::map<std::string, Geometry> g;
    for (const auto& c : f.controls()) g[c->name()] = geometryOf(*c);
    g["window"] = geometryOf(f);
    // The five slots serve here as plain storage for scaled measures that belong to no control. A
    // mismatch under this key is about these measures, not about a place or a font.
    g["LengthUnit"] = {f.world.LengthUnit, f.world.BeakerDiameter, f.world.SceneHeight, f.world.LiquidHeight,
                       f.BeakerTop};
    return g;
}

}  // namespace

// At scale 1 the expected numbers are the unscaled design values. The tests of the other two
// screens expect multiples of them.
TEST(Layout, ReferenceScreenKeepsTheDesignedPlaces) {
    auto p = startedSimulator(kMiddleScreen);
    vesmora::Separacio& f = p->main;
    EXPECT_EQ(p->world.ScreenScale, 1);
    EXPECT_FALSE(p->world.ScreenRescale);
    EXPECT_EQ(geometryOf(f.cmdCristal), (Geometry{12800, 8000, 1575, 495, 10}));
    EXPECT_EQ(geometryOf(f.VScrollTemp), (Geometry{9840, 3960, 375, 2655, 8.25f}));
    EXPECT_EQ(geometryOf(f.lblMinuts), (Geometry{240, 480, 570, 555, 18}));
    EXPECT_EQ(f.Caja.left(), 1000);
    EXPECT_EQ(f.Caja.top(), 200);
    EXPECT_EQ(f.Caja.height(), 10000);
    EXPECT_EQ(f.Caja.width(), 7000);
    EXPECT_EQ(p->world.LengthUnit, 10);
    EXPECT_EQ(f.font().size, 12);
    EXPECT_EQ(f.EmptyHeight, 2200);
    EXPECT_EQ(f.Caja.backColor(), f.GlassColor);
    EXPECT_EQ(f.lblSolid.backColor(), f.GlassColor);
    EXPECT_EQ(f.lblTempMax.backColor(), (platform::Rgb{220, 255, 255}));
}

// Each design value is multiplied by 1.125: the top of cmdCristal goes from 8000 to 9000 and its
// font from 10 to 11.25.
TEST(Layout, LargeScreenMultipliesByOneAndAnEighth) {
    auto p = startedSimulator(kLargeScreen);
    vesmora::Separacio& f = p->main;
    EXPECT_EQ(geometryOf(f.cmdCristal), (Geometry{14400, 9000, 1771.875f, 556.875f, 11.25f}));
    EXPECT_EQ(geometryOf(f.lblMinuts), (Geometry{270, 540, 641.25f, 624.375f, 20.25f}));
    EXPECT_EQ(f.picCrono.width(), 3375);
    EXPECT_EQ(f.picCrono.height(), 1687.5f);
    EXPECT_EQ(p->world.LengthUnit, 11.25f);
    EXPECT_EQ(p->world.BeakerDiameter, 4500);
    EXPECT_EQ(f.Caja.left(), 1125);
    EXPECT_EQ(f.Caja.top(), 225);
    EXPECT_EQ(f.font().size, 13.5f);
    EXPECT_EQ(f.BlockYStart, 1687.5f);
    // Offsets scale with their sign kept.
    EXPECT_EQ(f.ZoomOffsetY, -3375);
    // The theory panel is placed by the reset, scaled.
    EXPECT_EQ(geometryOf(f.picPropietats), (Geometry{12375, 7537.5f, 5287.5f, 3937.5f, 8.25f}));
    EXPECT_EQ(f.lblPropietats.width(), 4275);
    EXPECT_EQ(f.lblPropietats.height(), 5062.5f);
}

// Here the factor is 0.78125: EmptyHeight goes from 2200 to 1718.75, and Caja's height from 10000
// to 7812.5.
TEST(Layout, SmallScreenMultipliesByTwentyFiveThirtySeconds) {
    auto p = startedSimulator(kSmallScreen);
    vesmora::Separacio& f = p->main;
    EXPECT_EQ(p->world.BeakerDiameter, 3125);
    EXPECT_EQ(p->world.SceneHeight, 7812.5f);
    EXPECT_EQ(p->world.LengthUnit, 7.8125f);
    EXPECT_EQ(f.Caja.height(), 7812.5f);
    EXPECT_EQ(geometryOf(f.cmdEmbut), (Geometry{10546.875f, 1562.5f, 1136.71875f, 574.21875f, 7.8125f}));
    // The font is expected at 8.25 although the button's sides are scaled, whereas cmdEmbut's font
    // above goes from 10 to 7.8125.
    EXPECT_EQ(geometryOf(f.cmdIniciCrono), (Geometry{1875, 750, 292.96875f, 292.96875f, 8.25f}));
    EXPECT_EQ(p->world.LiquidHeight, 2968.75f);
    EXPECT_EQ(f.EmptyHeight, 1718.75f);
}

// A reset must compute sizes from the design values, not from the current ones. Scaling in place
// would take Caja's left from 1125 to 1265.625 on the large screen. At scale 1 that error would
// not show, so the other two widths matter most.
TEST(Layout, TwoResetsInARowChangeNothing) {
    for (float width : {kSmallScreen, kMiddleScreen, kLargeScreen}) {
        auto p = startedSimulator(width);
        vesmora::ResetScene(p->main);
        const auto once = allGeometry(p->main);
        vesmora::ResetScene(p->main);
        EXPECT_EQ(allGeometry(p->main), once) << width;
    }
}

TEST(Reset, PutsMenusControlsAndFlagsBackToTheInitialSituation) {
    auto p = startedSimulator();
    vesmora::Separacio& f = p->main;
    // Disturb what the reset restores.
    f.SolidFalling = f.Releasing = f.FiltrationSetup = f.EvaporationOn = true;
    f.DissolvedCount = 12;
    f.MixState = 1;
    f.SolidKind = 3;
    f.LiquidColor = {1, 2, 3};
    f.mnuSeparacio.setEnabled(true);
    f.MesclaDSolid.setEnabled(true);
    f.VScrollTemp.show();
    f.VScrollTemp.setValue(55);
    f.cmdZoom1.setCaption("Tancar zoom");
    f.cmdEmbut.show();
    // Shown and enabled are separate states: the reset has to hide this button and also enable it
    // again.
    f.cmdEmbut.setEnabled(false);
    f.lblSolid.setCaption("Sal comuna i aigua");
    // Loads elements 1 to 599 on top of element 0. The reset must unload them all and keep element
    // 0, hidden.
    for (int i = 1; i < 600; ++i) f.Cercle.load(i).show();
    // Only TunedDiameter is written, while Diameter is read after the reset, so the reset has to
    // carry the one over to the other.
    p->world.TunedDiameter = 70;
    f.MarkMode = true;

    vesmora::ResetScene(f);

    EXPECT_FALSE(f.SolidFalling || f.Releasing || f.FiltrationSetup || f.EvaporationOn);
    EXPECT_EQ(f.DissolvedCount, 0);
    EXPECT_EQ(f.MixState, -1);
    EXPECT_EQ(f.SolidKind, 0);
    EXPECT_EQ(f.LiquidColor, (platform::Rgb{225, 255, 200}));
    EXPECT_EQ(f.Cercle.loadedCount(), 1);
    EXPECT_FALSE(f.Cercle[0].visible());
    EXPECT_EQ(p->world.Diameter, 70);  // the tuned diameter survives
    EXPECT_TRUE(f.MarkMode);           // and so does the marking mode
    EXPECT_FALSE(f.mnuEines.enabled());
    EXPECT_TRUE(f.mnuMD.enabled());
    EXPECT_FALSE(f.mnuSeparacio.enabled());
    EXPECT_TRUE(f.MesclaESolid.enabled());
    EXPECT_TRUE(f.MesclaTemp.enabled());
    EXPECT_FALSE(f.MesclaDSolid.enabled());
    EXPECT_FALSE(f.AccionsAgitar.enabled());
    EXPECT_TRUE(f.EinesPsolid.enabled());
    EXPECT_FALSE(f.VScrollTemp.visible());
    // The scroll bar, the field and the text box all show the same temperature and must return to
    // 20 together.
    EXPECT_EQ(f.VScrollTemp.value(), 20);
    EXPECT_EQ(f.Temperature, 20);
    EXPECT_EQ(f.txtTemp.text(), "20");
    EXPECT_FALSE(f.txtTemp.visible() || f.txtTemp.enabled());
    EXPECT_EQ(f.cmdZoom1.caption(), "Zoom cristall 1");
    EXPECT_FALSE(f.cmdEmbut.visible());
    EXPECT_TRUE(f.cmdEmbut.enabled());
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // pointers to different control classes.
    for (const platform::Control* c :
         {(platform::Control*)&f.cmdEvapora, (platform::Control*)&f.cmdEscalfa, (platform::Control*)&f.cmdCristal,
          (platform::Control*)&f.cmdZoom2, (platform::Control*)&f.lblLiquid, (platform::Control*)&f.lblTempMin})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_EQ(f.lblSolid.caption(), "");
    EXPECT_EQ(f.lblMescla.caption(), "");
    EXPECT_TRUE(f.tmrRellotge.enabled());
}

TEST(Projection, DepthZeroDrawsInPlaceAndFullDepthShiftsObliquely) {
    auto p = startedSimulator();
    vesmora::World& w = p->world;
    const float s = w.Diameter;
    w.PosX[1] = 1000;
    w.PosY[1] = 5000;
    w.PosZ[1] = 0;
    vesmora::ProjectParticle(w, 1, s, s);
    EXPECT_EQ(w.DrawSize[1], s);
    EXPECT_EQ(w.ScreenLeft[1], 1000);
    EXPECT_EQ(w.ScreenTop[1], 5000);

    // The deepest place where a particle of size s still fits inside the scene. There it is drawn
    // at nine tenths of its size, moved right by ObliqueDX and up by ObliqueDY, since screen tops
    // grow downwards.
    w.PosZ[1] = w.SceneDepth - s;
    vesmora::ProjectParticle(w, 1, s, s);
    EXPECT_NEAR(w.DrawSize[1], 0.9f * s, 1e-4);
    // The positions get a wider tolerance than the size because they are larger numbers: near 5000
    // neighbouring floats already lie about 0.0005 apart.
    EXPECT_NEAR(w.ScreenLeft[1], 1000 + w.ObliqueDX, 1e-2);
    EXPECT_NEAR(w.ScreenTop[1], 5000 - w.ObliqueDY, 1e-2);
}
