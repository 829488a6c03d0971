// SPDX-License-Identifier: GPL-3.0-or-later
// Filtration: the set-up of the funnel and the receiving vessel, the four
// pours and the filtrate draining through the filter, with the particles the
// liquid carries and the grains the filter keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dissolution_support.h"
#include "platform/system/Clock.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "platform/toolkit/Twips.h"
#include "simulator/processes/FallRelease.h"
#include "simulator/processes/Filtration.h"
#include "simulator/window/FiltrationControls.h"

using namespace testing_support;

namespace {

constexpr int kSalt = 1, kMarble = 2, kGypsum = 4, kSand = 5;
constexpr platform::Rgb kGlass{255, 255, 200}, kFiltrate{225, 255, 200}, kFiltrateShade{170, 255, 185};
constexpr platform::Rgb kPurple{150, 0, 255};
// At scale 1 with the 64-twip diameter a pour fills the funnel to 950 twips,
// which drain 16 twips a tick for 56 ticks.
constexpr int kDrainTicks = 56;

int countColour(const platform::Surface& s, platform::Rgb c, int fromPixel = 0) {
    const platform::Raster& image = platform::raster(s);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromPixel; x < image.width(); ++x) n += image.pixel(x, y) == c;
    return n;
}

class Filtration : public ::testing::Test {
protected:
    void SetUp() override {
        clock.now = 1000;
        platform::setClock(&clock);
    }
    void TearDown() override { platform::setClock(nullptr); }

    // Solid `kind` released into the water, not yet separated.
    vesmora::Separacio& released(int kind, uint32_t seed = 11, float screen = kMiddleScreen) {
        platform::random().seed(seed);
        p = startedSimulator(screen);
        vesmora::Separacio& f = p->main;
        f.solidItem(kind).click();
        f.MesclaDSolid.click();
        tickUntilReleased(f);
        return f;
    }
    // The same, with "Filtració" chosen.
    vesmora::Separacio& setUp(int kind, uint32_t seed = 11, float screen = kMiddleScreen) {
        vesmora::Separacio& f = released(kind, seed, screen);
        EXPECT_TRUE(f.SFiltracio.reachable());
        f.SFiltracio.click();
        return f;
    }
    // One press of "Emplenar l'embut" and the ticks until the drain ends.
    int pourAndDrain(vesmora::Separacio& f) {
        EXPECT_TRUE(f.cmdEmbut.enabled());
        f.cmdEmbut.click();
        int n = 0;
        do {
            tick(f);
            ++n;
        } while (f.FiltrationOn && n < 1000);
        return n;
    }
    void agitateToTheEnd(vesmora::Separacio& f) {
        f.AccionsAgitar.click();
        for (int n = 0; f.MixState == 1 && n < 100; ++n) {
            tick(f);
            clock.advance(0.5);
        }
    }
    void settle(vesmora::Separacio& f) {
        for (int n = 0; f.MixState == 2 && n < 1000; ++n) tick(f);
    }

    enum class Vessel { Beaker, Funnel, Receiver };
    Vessel where(int i) {
        const vesmora::Separacio& f = p->main;
        if (w().PosX[i] < f.ReceiverLeft) return Vessel::Beaker;
        return w().PosY[i] < f.ReceiverSurfaceY ? Vessel::Funnel : Vessel::Receiver;
    }
    int countIn(Vessel v) {
        int n = 0;
        for (int i = 0; i < w().SolidCount; ++i) n += where(i) == v;
        return n;
    }
    // The filter, where the funnel's floor is, in particle coordinates.
    float filterY() { return p->main.FunnelSurfaceY + p->main.FunnelLiquidHeight; }

    vesmora::World& w() { return p->world; }
    platform::FakeClock clock;
    std::unique_ptr<vesmora::Program> p;
};

TEST_F(Filtration, CommandSetsUpTheApparatusOverThePicture) {
    vesmora::Separacio& f = released(kSalt);
    f.txtTemp.show();
    f.VScrollTemp.show();
    // A mark on the picture survives the set-up: the box is widened, not cleared.
    f.Caja.surface().setDrawWidth(1);
    f.Caja.surface().line(100, 100, 100, 100, platform::Rgb{1, 2, 3});
    ASSERT_EQ(countColour(f.Caja.surface(), {1, 2, 3}), 1);
    const platform::Raster before = platform::raster(f.Caja.surface());
    f.SFiltracio.click();

    EXPECT_FALSE(f.mnuMD.enabled());
    EXPECT_FALSE(f.mnuSeparacio.enabled());
    EXPECT_TRUE(f.cmdEmbut.visible());
    EXPECT_TRUE(f.cmdEmbut.enabled());
    EXPECT_EQ(f.cmdEmbut.caption(), "Emplenar l'embut");
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &f.lblTemp, &f.lblTempMin, &f.lblTempMax, &f.VScrollTemp, &f.txtTemp})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(f.FiltrationSetup);
    EXPECT_FALSE(f.PouringOn);
    EXPECT_FALSE(f.FiltrationOn);
    EXPECT_EQ(f.lblMescla.caption(), "Filtració");
    EXPECT_EQ(f.lblPropietats.caption(), f.TextFiltration);
    EXPECT_EQ(w().SceneWidth, 12200);
    EXPECT_EQ(f.Caja.width(), 12200);
    for (const auto* c : {&f.ReceiverCylinder, &f.ReceiverLiquidCylinder, &f.FunnelCylinder, &f.FunnelLiquidCylinder,
                          &f.FilterCylinder})
        EXPECT_NE(c->get(), nullptr);
    EXPECT_EQ(f.ReceiverHeight, 4900);
    EXPECT_EQ(f.ReceiverEmptyHeight, 4900);
    EXPECT_EQ(f.ReceiverLiquidHeight, 0);
    EXPECT_EQ(f.FunnelHeight, 1914);
    EXPECT_EQ(f.FunnelEmptyHeight, 1914);
    EXPECT_EQ(f.FunnelLiquidHeight, 0);
    EXPECT_EQ(f.FiltrateColor, kGlass);
    EXPECT_EQ(f.FiltrateShadeColor, kGlass);

    const platform::Surface& s = f.Caja.surface();
    EXPECT_EQ(countColour(s, {1, 2, 3}), 1);
    // The beaker's part of the picture is untouched, the apparatus is drawn
    // to its right in outline only and no filtrate shows; the streams are hidden.
    const int receiverPixel = platform::twipsToPixels(f.ReceiverDrawX) - 2;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < receiverPixel; ++x)
            ASSERT_EQ(platform::raster(s).pixel(x, y), before.pixel(x, y)) << x << "," << y;
    EXPECT_GT(countColour(s, kPurple, receiverPixel), 1000);
    EXPECT_EQ(countColour(s, kFiltrate, receiverPixel), 0);
    EXPECT_GT(countColour(s, {255, 255, 255}, receiverPixel), 100);  // the filter disc
    EXPECT_FALSE(f.shpAgua1.visible());
    EXPECT_FALSE(f.shpAgua2.visible());
    // The particles stay in the beaker.
    EXPECT_EQ(countIn(Vessel::Beaker), w().SolidCount);
}

// The button follows the mixture's state: enabled when settled, left as the
// agitation left it while the grains still sink.
TEST_F(Filtration, ButtonAtSetUpFollowsTheMixture) {
    {
        vesmora::Separacio& f = released(kSand);
        agitateToTheEnd(f);
        settle(f);
        ASSERT_EQ(f.MixState, 0);
        f.cmdEmbut.setEnabled(false);
        f.SFiltracio.click();
        EXPECT_TRUE(f.cmdEmbut.enabled());
    }
    {
        vesmora::Separacio& f = released(kSand);
        agitateToTheEnd(f);
        ASSERT_EQ(f.MixState, 2);
        f.SFiltracio.click();
        EXPECT_FALSE(f.cmdEmbut.enabled());
        settle(f);
        EXPECT_FALSE(f.cmdEmbut.enabled());
        // A new stir enables it at its end.
        agitateToTheEnd(f);
        EXPECT_TRUE(f.cmdEmbut.enabled());
    }
}

TEST_F(Filtration, PressAsksForAPourAndFillsTheFunnelInTheNextTick) {
    vesmora::Separacio& f = setUp(kSalt);
    f.cmdEmbut.click();
    EXPECT_TRUE(f.PouringOn);
    EXPECT_FALSE(f.cmdEmbut.enabled());
    EXPECT_EQ(f.FiltrateColor, kFiltrate);
    EXPECT_EQ(f.FiltrateShadeColor, kFiltrateShade);
    EXPECT_EQ(f.PourCount, 1);
    EXPECT_EQ(w().LiquidHeight, 3800);  // nothing happens before the tick
    f.cmdEmbut.click();                 // disabled: no second pour asked for
    EXPECT_EQ(f.PourCount, 1);

    tick(f);
    EXPECT_FALSE(f.PouringOn);
    EXPECT_TRUE(f.FiltrationOn);
    EXPECT_EQ(w().LiquidHeight, 2850);
    EXPECT_EQ(f.EmptyHeight, 3150);
    EXPECT_EQ(f.BeakerSurfaceY, f.BeakerTop + 3150 + w().ObliqueDY);
    // The drain's first tick came in the same tick.
    EXPECT_EQ(f.FunnelLiquidHeight, 950 - 16);
    EXPECT_EQ(f.FunnelEmptyHeight, 1914 - 934);
    EXPECT_EQ(f.ReceiverLiquidHeight, 16);
    EXPECT_EQ(f.ReceiverEmptyHeight, 4900 - 16);
    EXPECT_EQ(f.FunnelSurfaceY, f.FunnelDrawY + f.FunnelEmptyHeight + w().ObliqueDY / 2);
    EXPECT_EQ(f.ReceiverSurfaceY, f.ReceiverDrawY + f.ReceiverEmptyHeight + w().ObliqueDY / 2);
    EXPECT_TRUE(f.shpAgua1.visible());
    EXPECT_TRUE(f.shpAgua2.visible());
    EXPECT_GT(countColour(f.Caja.surface(), kFiltrate, platform::twipsToPixels(f.ReceiverDrawX)), 10000);
}

// Each drain tick moves 16 twips from the funnel to the receiving vessel;
// the 56th leaves 54 twips, which are dropped, and the button comes back.
TEST_F(Filtration, DrainTakesFiftySixTicksAPour) {
    vesmora::Separacio& f = setUp(kSalt);
    const float filter = f.FunnelDrawY + f.FunnelHeight + w().ObliqueDY / 2;
    f.cmdEmbut.click();
    for (int t = 1; t < kDrainTicks; ++t) {
        tick(f);
        ASSERT_TRUE(f.FiltrationOn) << t;
        ASSERT_EQ(f.FunnelLiquidHeight, 950 - 16 * t) << t;
        ASSERT_EQ(f.ReceiverLiquidHeight, 16 * t) << t;
        ASSERT_EQ(filterY(), filter) << t;  // the filter stays where it is
        ASSERT_FALSE(f.cmdEmbut.enabled()) << t;
        ASSERT_TRUE(f.shpAgua2.visible()) << t;
    }
    tick(f);
    EXPECT_FALSE(f.FiltrationOn);
    EXPECT_EQ(f.FunnelLiquidHeight, 0);
    EXPECT_EQ(f.FunnelEmptyHeight, f.FunnelHeight);
    EXPECT_EQ(f.ReceiverLiquidHeight, 896);
    EXPECT_EQ(f.ReceiverEmptyHeight, 4900 - 896);
    EXPECT_TRUE(f.cmdEmbut.enabled());
    EXPECT_FALSE(f.shpAgua1.visible());
    EXPECT_FALSE(f.shpAgua2.visible());
    // Nothing more happens until the next press.
    tick(f, 5);
    EXPECT_EQ(f.ReceiverLiquidHeight, 896);
    EXPECT_EQ(f.PourCount, 1);
}

// Salt: every particle ends in the receiving vessel, the filter bare, the
// beaker empty and the button disabled after the fourth pour.
TEST_F(Filtration, DissolvedSolidPassesThroughTheFilter) {
    vesmora::Separacio& f = setUp(kSalt);
    ASSERT_EQ(f.DissolvedCount, w().SolidCount);
    const float expectedLevels[] = {2850, 1900, 950, 0};
    for (int pour = 1; pour <= 4; ++pour) {
        EXPECT_EQ(pourAndDrain(f), kDrainTicks) << pour;
        EXPECT_EQ(w().LiquidHeight, expectedLevels[pour - 1]) << pour;
        EXPECT_EQ(f.ReceiverLiquidHeight, 896 * pour) << pour;
        EXPECT_EQ(f.cmdEmbut.enabled(), pour < 4) << pour;
        // The beaker holds only what is still under its surface.
        for (int i = 0; i < w().SolidCount; ++i)
            if (where(i) == Vessel::Beaker) {
                EXPECT_GE(w().PosY[i], f.BeakerSurfaceY) << i;
            }
        EXPECT_EQ(countIn(Vessel::Funnel), 0) << pour;
    }
    EXPECT_EQ(f.PourCount, 4);
    EXPECT_EQ(countIn(Vessel::Receiver), w().SolidCount);
    // They keep moving there, inside its liquid, drawn where they are.
    const auto x = w().PosX;
    tick(f, 3);
    int moved = 0;
    for (int i = 0; i < w().SolidCount; ++i) {
        moved += w().PosX[i] != x[i];
        EXPECT_EQ(where(i), Vessel::Receiver) << i;
        EXPECT_GE(w().PosY[i], f.ReceiverSurfaceY) << i;
        EXPECT_LE(w().PosY[i], f.ReceiverSurfaceY + f.ReceiverLiquidHeight - w().Diameter) << i;
        EXPECT_EQ(f.Cercle[i].left(), w().ScreenLeft[i]) << i;
        EXPECT_TRUE(f.Cercle[i].visible()) << i;
    }
    EXPECT_GT(moved, w().SolidCount / 2);
    EXPECT_FALSE(f.cmdEmbut.enabled());
}

// Sand never stirred: the first three pours carry only liquid, the fourth the
// whole block, which lies on the filter, each particle at its own place.
TEST_F(Filtration, UndisturbedBlockGoesWholeOntoTheFilterAtTheLastPour) {
    for (const int kind : {kSand, kMarble}) {
        vesmora::Separacio& f = setUp(kind);
        ASSERT_EQ(f.DissolvedCount, 0);
        ASSERT_EQ(f.MixState, -1);
        const auto x = w().PosX, y = w().PosY, z = w().PosZ;
        const auto size = w().DrawSize;
        for (int pour = 1; pour <= 3; ++pour) {
            pourAndDrain(f);
            ASSERT_EQ(countIn(Vessel::Beaker), w().SolidCount) << pour;
            ASSERT_EQ(w().PosY, y) << pour;
        }
        const float beakerLeft = f.BeakerLeft, oldSurface = f.BeakerSurfaceY;
        pourAndDrain(f);
        EXPECT_EQ(w().LiquidHeight, 0);
        EXPECT_EQ(countIn(Vessel::Funnel), w().SolidCount);
        EXPECT_EQ(countIn(Vessel::Receiver), 0);
        const float filter = filterY();
        for (int i = 0; i < w().SolidCount; ++i) {
            ASSERT_EQ(w().PosX[i], x[i] - beakerLeft + f.FunnelLeft) << i;
            ASSERT_EQ(w().PosY[i], y[i] - oldSurface + (filter - 950)) << i;
            ASSERT_EQ(w().PosZ[i], z[i]) << i;
            ASSERT_EQ(w().ParticleState[i], -1) << i;
            // On the filter, no lower than it.
            ASSERT_LE(w().PosY[i], filter) << i;
            ASSERT_GT(w().PosY[i], filter - 5 * w().Diameter) << i;
            // Redrawn where it is, at its old size.
            ASSERT_EQ(w().DrawSize[i], size[i]) << i;
            ASSERT_EQ(f.Cercle[i].left(), w().ScreenLeft[i]) << i;
            ASSERT_EQ(f.Cercle[i].top(), w().ScreenTop[i]) << i;
            ASSERT_FLOAT_EQ(w().ScreenLeft[i],
                            w().PosX[i] + w().PosZ[i] / (w().SceneDepth - w().Diameter) * w().ObliqueDX);
        }
        EXPECT_FALSE(f.cmdEmbut.enabled());
    }
}

// Sand stirred and settled: the grains lie on the beaker floor and stay there.
TEST_F(Filtration, SettledGrainsStayInTheBeaker) {
    vesmora::Separacio& f = released(kSand);
    agitateToTheEnd(f);
    settle(f);
    ASSERT_EQ(f.MixState, 0);
    f.SFiltracio.click();
    const auto y = w().PosY;
    for (int pour = 1; pour <= 4; ++pour) pourAndDrain(f);
    EXPECT_EQ(countIn(Vessel::Beaker), w().SolidCount);
    EXPECT_EQ(w().PosY, y);
    EXPECT_EQ(w().LiquidHeight, 0);
}

// Filtration chosen while the stir goes on: at its end the grains still sink,
// those high in the poured quarter go into the funnel and sink onto the filter.
TEST_F(Filtration, SinkingGrainsArePouredAndStopOnTheFilter) {
    vesmora::Separacio& f = released(kSand, 3);
    f.AccionsAgitar.click();
    tick(f);
    f.SFiltracio.click();
    EXPECT_FALSE(f.cmdEmbut.enabled());
    for (int n = 0; f.MixState == 1 && n < 100; ++n) {
        tick(f);
        clock.advance(0.5);
    }
    ASSERT_EQ(f.MixState, 2);
    ASSERT_TRUE(f.cmdEmbut.enabled());
    // The settling of the pour's tick comes first and lowers the sinking
    // grains half a diameter; then those above the line of one diameter under
    // the new surface go.
    const float newSurface = f.BeakerSurfaceY + 950, floor = vesmora::FloorLimit(f);
    int expected = 0;
    for (int i = 0; i < w().SolidCount; ++i) {
        const float y = floor > w().PosY[i] ? w().PosY[i] + w().Diameter / 2 : w().PosY[i];
        expected += y < newSurface - w().Diameter;
    }
    ASSERT_GT(expected, 0);
    f.cmdEmbut.click();
    tick(f);
    EXPECT_EQ(countIn(Vessel::Funnel), expected);
    for (int n = 0; f.FiltrationOn && n < 100; ++n) tick(f);
    const float filter = filterY();
    for (int i = 0; i < w().SolidCount; ++i) {
        if (where(i) != Vessel::Funnel) continue;
        EXPECT_GE(w().PosY[i], filter - w().Diameter) << i;
        EXPECT_LT(w().PosY[i], filter - w().Diameter / 2) << i;
        EXPECT_EQ(f.Cercle[i].top(), w().ScreenTop[i]) << i;
    }
    EXPECT_EQ(countIn(Vessel::Receiver), 0);
}

// Gypsum: the ten dissolved particles reach the receiving vessel, the
// undissolved block is kept by the filter.
TEST_F(Filtration, PartlyDissolvedSolidIsSeparated) {
    vesmora::Separacio& f = setUp(kGypsum);
    ASSERT_EQ(f.DissolvedCount, 10);
    for (int pour = 1; pour <= 4; ++pour) pourAndDrain(f);
    for (int i = 0; i < w().SolidCount; ++i)
        EXPECT_EQ(where(i), w().ParticleState[i] == 0 ? Vessel::Receiver : Vessel::Funnel) << i;
}

// A fifth press, after a stir that ended after the fourth drain: levels
// unchanged, one drain tick, the funnel's level clipped to 0.
TEST_F(Filtration, FifthPressAfterAStirRunsOneDrainTick) {
    vesmora::Separacio& f = setUp(kSand);
    for (int pour = 1; pour <= 4; ++pour) pourAndDrain(f);
    ASSERT_FALSE(f.cmdEmbut.enabled());
    agitateToTheEnd(f);
    ASSERT_TRUE(f.cmdEmbut.enabled());
    const float receiver = f.ReceiverLiquidHeight;
    // The beaker is empty, so the stir put no grain in it; nothing is poured.
    EXPECT_EQ(pourAndDrain(f), 1);
    EXPECT_EQ(f.PourCount, 5);
    EXPECT_EQ(w().LiquidHeight, 0);
    EXPECT_EQ(f.FunnelLiquidHeight, 0);
    EXPECT_EQ(f.FunnelEmptyHeight, f.FunnelHeight);
    EXPECT_EQ(f.ReceiverLiquidHeight, receiver + 16);
    EXPECT_FALSE(f.cmdEmbut.enabled());
    EXPECT_FALSE(f.FiltrationOn);
}

// Grains left on the beaker floor and stirred again after the fourth drain
// are thrown at most a diameter and a twip above the floor; the settling in
// the fifth press's tick lowers them half a diameter before the pour, so none
// is high enough to go and all stay in the beaker.
TEST_F(Filtration, FifthPressLeavesStirredGrainsInTheEmptyBeaker) {
    vesmora::Separacio& f = released(kSand, 2);
    agitateToTheEnd(f);
    settle(f);
    f.SFiltracio.click();
    for (int pour = 1; pour <= 4; ++pour) pourAndDrain(f);
    ASSERT_EQ(countIn(Vessel::Beaker), w().SolidCount);
    agitateToTheEnd(f);
    ASSERT_TRUE(f.cmdEmbut.enabled());
    int aboveTheFloor = 0;
    for (int i = 0; i < w().SolidCount; ++i) {
        ASSERT_GE(w().PosY[i], f.BeakerSurfaceY - w().Diameter - 1) << i;
        aboveTheFloor += w().PosY[i] < f.BeakerSurfaceY - w().Diameter / 2;
    }
    ASSERT_GT(aboveTheFloor, 0);
    f.cmdEmbut.click();
    tick(f);
    EXPECT_EQ(f.PourCount, 5);
    EXPECT_EQ(countIn(Vessel::Beaker), w().SolidCount);
    EXPECT_FALSE(f.FiltrationOn);
    EXPECT_FALSE(f.cmdEmbut.enabled());
}

// Step 11 alone on hand-placed particles: who is poured, and the transfer
// that keeps the distance from the left wall, the depth and the depth below
// the surface.
TEST_F(Filtration, PourChoosesByStateHeightAndPlace) {
    vesmora::Separacio& f = setUp(kGypsum);
    const float D = w().Diameter;
    f.cmdEmbut.click();
    const float oldSurface = f.BeakerSurfaceY, newSurface = oldSurface + 950;
    struct Case {
        int16_t state, mix;
        float x, y;
        bool poured;
    } cases[] = {
        {0, -1, 1000, oldSurface + 10, true},  // dissolved, in the slice
        {0, -1, 1000, newSurface - 0.5f, true},
        {0, -1, 1000, newSurface, false},                 // at the new surface
        {0, -1, f.ReceiverLeft, oldSurface + 10, false},  // already in the apparatus
        {-1, -1, 1000, oldSurface + 10, false},           // the block before the last pour
        {-1, 0, 1000, newSurface - D - 0.5f, true},       // stirred grain high in the slice
        {-1, 2, 1000, newSurface - D - 0.5f, true},
        {-1, 0, 1000, newSurface - D, false},
        {-1, 0, f.ReceiverLeft + 1, 100, false},  // a grain on the filter stays
    };
    for (const Case& c : cases) {
        w().ParticleState[0] = c.state;
        f.MixState = c.mix;
        w().PosX[0] = c.x;
        w().PosY[0] = c.y;
        w().PosZ[0] = 321;
        f.PouringOn = true;
        f.PourCount = 1;
        f.world.LiquidHeight = 3800;
        f.EmptyHeight = 2200;
        vesmora::PourStep(f);
        ASSERT_EQ(f.BeakerSurfaceY, newSurface);
        if (c.poured) {
            EXPECT_EQ(w().PosX[0], c.x - f.BeakerLeft + f.FunnelLeft) << c.y;
            EXPECT_EQ(w().PosY[0], c.y - oldSurface + f.FunnelSurfaceY) << c.y;
            EXPECT_EQ(where(0), Vessel::Funnel) << c.y;
        } else {
            EXPECT_EQ(w().PosX[0], c.x) << c.y;
            EXPECT_EQ(w().PosY[0], c.y) << c.y;
        }
        EXPECT_EQ(w().PosZ[0], 321);
        EXPECT_EQ(w().ParticleState[0], c.state);
        EXPECT_TRUE(f.FiltrationOn);
        EXPECT_FALSE(f.PouringOn);
        EXPECT_EQ(f.FunnelLiquidHeight, 950);
    }
}

// Step 12 alone: dissolved particles in the band of three diameters above the
// filter pass into the receiving vessel; bound grains above one diameter over
// the filter sink half a diameter.
TEST_F(Filtration, DrainChoosesByStateAndHeight) {
    vesmora::Separacio& f = setUp(kGypsum);
    const float D = w().Diameter;
    f.FiltrationOn = true;
    const float B = f.FunnelDrawY + f.FunnelHeight + w().ObliqueDY / 2;
    const float x = f.FunnelLeft + 500;
    struct Case {
        int16_t state, mix;
        float y;
        float expectedY;  // NAN: passed into the receiving vessel
    } cases[] = {
        {0, -1, B - 3 * D, B - 3 * D},
        {0, -1, B - 3 * D + 0.5f, NAN},
        {0, -1, B - D, NAN},
        {0, -1, B - 0.5f, NAN},
        {0, -1, B, B},
        {-1, -1, B - 5 * D, B - 5 * D},  // the unstirred block does not sink
        {-1, 0, B - 5 * D, B - 5 * D + D / 2},
        {-1, 2, B - D - 0.5f, B - D - 0.5f + D / 2},
        {-1, 0, B - D, B - D},
    };
    for (const Case& c : cases) {
        f.FunnelLiquidHeight = 500;
        f.FunnelEmptyHeight = f.FunnelHeight - 500;
        f.ReceiverLiquidHeight = 100;
        f.ReceiverEmptyHeight = f.ReceiverHeight - 100;
        w().ParticleState[0] = c.state;
        f.MixState = c.mix;
        w().PosX[0] = x;
        w().PosY[0] = c.y;
        vesmora::FiltrationStep(f);
        ASSERT_EQ(filterY(), B);
        EXPECT_EQ(f.FunnelLiquidHeight, 484);
        EXPECT_EQ(f.ReceiverLiquidHeight, 116);
        if (std::isnan(c.expectedY)) {
            EXPECT_EQ(w().PosY[0], c.y - f.FunnelSurfaceY + f.ReceiverSurfaceY) << c.y - B;
            EXPECT_EQ(w().PosX[0], x - f.FunnelLeft + f.ReceiverLeft) << c.y - B;
            EXPECT_EQ(where(0), Vessel::Receiver);
        } else {
            EXPECT_EQ(w().PosY[0], c.expectedY) << c.y - B;
            EXPECT_EQ(w().PosX[0], x) << c.y - B;
        }
    }
}

// Near the end of a drain the band reaches the funnel's surface, which each
// drain tick lowers: a particle left at the old surface is above the new one.
// It enters the receiving vessel at its surface, so the next wall step finds
// it there and not in the funnel.
TEST_F(Filtration, DrainPutsAParticleAboveTheFunnelsSurfaceAtTheReceiversSurface) {
    vesmora::Separacio& f = setUp(kSalt);
    f.FiltrationOn = true;
    const float D = w().Diameter;
    const float B = f.FunnelDrawY + f.FunnelHeight + w().ObliqueDY / 2;
    const float x = f.FunnelLeft + 500;
    const struct {
        float depth;          // below the funnel's surface before the tick
        float receiverDepth;  // below the receiving vessel's surface after it
    } cases[] = {{0, 0}, {D / 8, 0}, {D / 4, 0}, {D / 2, D / 4}, {2 * D, 2 * D - D / 4}};
    for (const auto& c : cases) {
        f.FunnelLiquidHeight = 150;  // less than three diameters: the band reaches the surface
        f.FunnelEmptyHeight = f.FunnelHeight - 150;
        f.ReceiverLiquidHeight = 100;
        f.ReceiverEmptyHeight = f.ReceiverHeight - 100;
        w().ParticleState[0] = 0;
        w().PosX[0] = x;
        w().PosY[0] = B - 150 + c.depth;
        vesmora::FiltrationStep(f);
        ASSERT_EQ(f.FunnelLiquidHeight, 150 - D / 4);
        EXPECT_EQ(w().PosY[0], f.ReceiverSurfaceY + c.receiverDepth) << c.depth;
        EXPECT_EQ(w().PosX[0], x - f.FunnelLeft + f.ReceiverLeft) << c.depth;
        EXPECT_EQ(where(0), Vessel::Receiver) << c.depth;
    }
}

// Through four pours and drains, after every tick, each dissolved particle
// lies inside the vessel the region rule gives it (at 1024 pixels with seed 1
// the fourth drain used to leave 14 of them above the receiving vessel).
TEST_F(Filtration, EveryDissolvedParticleStaysInsideItsVessel) {
    for (const float screen : {kSmallScreen, kMiddleScreen, kLargeScreen}) {
        for (const uint32_t seed : {1u, 7u}) {
            vesmora::Separacio& f = setUp(kSalt, seed, screen);
            const float D = w().Diameter, R = f.BeakerRadius;
            int outside = 0;
            for (int pour = 1; pour <= 4; ++pour) {
                ASSERT_TRUE(f.cmdEmbut.enabled());
                f.cmdEmbut.click();
                for (int n = 0; n < 1000 && (n == 0 || f.FiltrationOn); ++n) {
                    tick(f);
                    for (int i = 0; i < w().SolidCount; ++i) {
                        if (w().ParticleState[i] != 0) continue;
                        const Vessel v = where(i);
                        const float left = v == Vessel::Beaker   ? f.BeakerLeft
                                           : v == Vessel::Funnel ? f.FunnelLeft
                                                                 : f.ReceiverLeft;
                        const float surface = v == Vessel::Beaker   ? f.BeakerSurfaceY
                                              : v == Vessel::Funnel ? f.FunnelSurfaceY
                                                                    : f.ReceiverSurfaceY;
                        const float height = v == Vessel::Beaker   ? w().LiquidHeight
                                             : v == Vessel::Funnel ? f.FunnelLiquidHeight
                                                                   : f.ReceiverLiquidHeight;
                        const bool inside = w().PosX[i] >= left - 1 && w().PosX[i] <= left + 2 * R - D + 1 &&
                                            w().PosY[i] >= surface - D - 1 &&
                                            w().PosY[i] <= surface + std::max(height, 0.0f) + 1;
                        outside += !inside;
                    }
                }
            }
            EXPECT_EQ(outside, 0) << "screen " << screen << ", seed " << seed;
            EXPECT_EQ(countIn(Vessel::Receiver), w().SolidCount) << screen;
        }
    }
}

// The other screen classes: the same four pours empty the beaker and carry
// every dissolved particle into the receiving vessel.
TEST_F(Filtration, SaltIsFilteredOnEveryScreen) {
    for (const float screen : {kSmallScreen, kLargeScreen}) {
        vesmora::Separacio& f = setUp(kSalt, 11, screen);
        for (int pour = 1; pour <= 4; ++pour) pourAndDrain(f);
        EXPECT_EQ(w().LiquidHeight, 0) << screen;
        EXPECT_EQ(countIn(Vessel::Receiver), w().SolidCount) << screen;
        EXPECT_FLOAT_EQ(w().SceneWidth, 2.8f * w().BeakerDiameter + w().ObliqueDX + 40 * w().LengthUnit);
    }
}

TEST_F(Filtration, ResetRemovesTheApparatus) {
    vesmora::Separacio& f = setUp(kSalt);
    f.cmdEmbut.click();
    tick(f, 10);
    ASSERT_TRUE(f.FiltrationOn);
    f.AccionsInici.click();
    EXPECT_FALSE(f.FiltrationSetup);
    EXPECT_FALSE(f.FiltrationOn);
    EXPECT_EQ(f.PourCount, 0);
    EXPECT_FALSE(f.cmdEmbut.visible());
    EXPECT_TRUE(f.cmdEmbut.enabled());
    EXPECT_EQ(w().SceneWidth, 7000);
    EXPECT_EQ(w().LiquidHeight, 3800);
    EXPECT_EQ(f.FiltrateColor, kFiltrate);
    tick(f);
    EXPECT_EQ(platform::raster(f.Caja.surface()).width(), platform::twipsToPixels(7000));
}

// A pour asked for while the picture is frozen and overtaken by the reset is
// dropped: the beaker stays full and the scene is not redrawn by a drain.
TEST_F(Filtration, PourPendingAtAResetIsDropped) {
    vesmora::Separacio& f = setUp(kSalt);
    f.AccionsCongelar.click();
    ASSERT_FALSE(f.tmrRellotge.enabled());
    f.cmdEmbut.click();
    ASSERT_TRUE(f.PouringOn);
    f.AccionsInici.click();
    tick(f);
    EXPECT_FALSE(f.PouringOn);
    EXPECT_FALSE(f.FiltrationOn);
    EXPECT_EQ(w().LiquidHeight, 3800);
    EXPECT_TRUE(f.cmdEmbut.enabled());
}

// Frozen between the press and the tick, the pour waits for the unfreezing.
TEST_F(Filtration, FrozenPourHappensAtTheUnfreezing) {
    vesmora::Separacio& f = setUp(kSalt);
    f.AccionsCongelar.click();
    f.cmdEmbut.click();
    tick(f, 3);
    EXPECT_EQ(w().LiquidHeight, 3800);
    f.AccionsCongelar.click();
    tick(f);
    EXPECT_EQ(w().LiquidHeight, 2850);
    EXPECT_TRUE(f.FiltrationOn);
}

}  // namespace
