// SPDX-License-Identifier: GPL-3.0-or-later
// Crystallization's three stages before the growth: the command that sets up
// the panel, heating until everything is dissolved, and the evaporation down
// to the level chosen on the scroll bar.
#include <gtest/gtest.h>

#include <numeric>

#include "crystal_support.h"

using namespace testing_support;

namespace {

struct ScaleCase {
    float screen, scale;
};

class CrystalStages : public ::testing::Test {
protected:
    vesmora::World& w() { return p->world; }
    vesmora::Separacio& f() { return p->main; }
    std::unique_ptr<vesmora::Program> p;
};

TEST_F(CrystalStages, CommandShowsThePanelWithOnlyHeatingUsable) {
    p = crystallizationChosen();
    EXPECT_TRUE(f().CrystallizationSetup);
    EXPECT_FALSE(f().mnuMD.enabled());
    EXPECT_FALSE(f().mnuSeparacio.enabled());
    EXPECT_TRUE(f().VScrollLiquid.visible());
    EXPECT_FALSE(f().VScrollLiquid.enabled());
    for (const platform::Control* c :
         {&f().lblLiquid, &f().lblLiquidMin, &f().lblLiquidMax, &f().lblTemp, &f().lblTempMin, &f().lblTempMax})
        EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_TRUE(f().txtTemp.visible());
    EXPECT_EQ(f().txtTemp.text(), "20");
    EXPECT_TRUE(f().VScrollTemp.visible());
    EXPECT_FALSE(f().VScrollTemp.enabled());
    EXPECT_TRUE(f().cmdEscalfa.visible());
    EXPECT_TRUE(f().cmdEscalfa.enabled());
    for (const platform::Button* b : {&f().cmdEvapora, &f().cmdCristal}) {
        EXPECT_TRUE(b->visible()) << b->name();
        EXPECT_FALSE(b->enabled()) << b->name();
    }
    EXPECT_FALSE(f().cmdZoom1.visible());
    EXPECT_FALSE(f().cmdZoom2.visible());
    EXPECT_EQ(f().lblMescla.caption(), "Cristal·lització");
    EXPECT_EQ(f().lblPropietats.caption(), f().TextCrystallization);
    EXPECT_EQ(f().lblLiquidMax.caption(), "Tot el líquid");
}

TEST_F(CrystalStages, BottomLabelNamesTheSmallestLevelOfEachSolid) {
    const std::pair<int, const char*> cases[] = {{kCopperSulphate, "1/2 de líquid"},
                                                 {kPotassiumNitrate, "1/5 de líquid"}};
    for (const auto& [kind, caption] : cases) {
        p = crystallizationChosen(kind);
        EXPECT_EQ(f().lblLiquidMin.caption(), caption) << kind;
    }
}

// The theory panel and the chronometer move, scaled with the screen.
TEST_F(CrystalStages, PanelsMoveByTheScreenScale) {
    for (const ScaleCase c : {ScaleCase{kSmallScreen, 0.78125f}, {kMiddleScreen, 1}, {kLargeScreen, 1.125f}}) {
        platform::random().seed(5);
        p = startedSimulator(c.screen);
        ASSERT_EQ(w().ScreenScale, c.scale);
        f().solidItem(kCopperSulphate).click();
        f().MesclaDSolid.click();
        tickUntilReleased(f());
        f().SCristalitzacio.click();
        const float s = c.scale;
        EXPECT_EQ(f().picPropietats.left(), 9000 * s);
        EXPECT_EQ(f().picPropietats.top(), 100 * s);
        EXPECT_EQ(f().picPropietats.width(), 6000 * s);
        EXPECT_EQ(f().picPropietats.height(), 2000 * s);
        EXPECT_EQ(f().lblPropietats.height(), 1800 * s);
        EXPECT_EQ(f().lblPropietats.width(), 5800 * s);
        EXPECT_EQ(f().picCrono.left(), 8400 * s);
        EXPECT_EQ(f().picCrono.top(), 8000 * s);
    }
}

// Heating dissolves the rest of the solid in the original release order and
// leaves the separation menu closed.
TEST_F(CrystalStages, HeatingDissolvesTheWholeSolid) {
    p = crystallizationChosen();
    const int16_t before = f().DissolvedCount;
    ASSERT_LT(before, w().SolidCount);
    const auto order = f().ReleaseOrder;
    f().cmdEscalfa.click();
    EXPECT_EQ(f().txtTemp.text(), "100");
    EXPECT_EQ(f().DissolvableFraction, 1);
    EXPECT_TRUE(f().Releasing);
    EXPECT_TRUE(f().cmdEvapora.enabled());
    EXPECT_TRUE(f().VScrollLiquid.enabled());
    EXPECT_FALSE(f().AccionsAgitar.enabled());
    for (int t = 0; t < w().SolidCount - before; ++t) {
        tick(f());
        ASSERT_EQ(w().ParticleState[order[before + t]], 0) << t;
        ASSERT_EQ(f().DissolvedCount, before + t + 1);
    }
    EXPECT_TRUE(f().Releasing);
    tick(f());
    EXPECT_FALSE(f().Releasing);
    EXPECT_FALSE(f().mnuSeparacio.enabled());
    EXPECT_TRUE(f().AccionsAgitar.enabled());
    std::array<int16_t, 64> identity{};
    std::iota(identity.begin(), identity.end(), int16_t{0});
    EXPECT_TRUE(std::equal(identity.begin(), identity.end(), f().ReleaseOrder.begin()));
    EXPECT_TRUE(std::equal(identity.begin(), identity.end(), f().DissolvedList.begin()));
}

// A second press finds nothing left: agitation off, and on again at the end
// of the release in the next tick.
TEST_F(CrystalStages, HeatingAgainEndsTheReleaseInTheNextTick) {
    p = crystallizationHeated();
    f().cmdEscalfa.click();
    EXPECT_FALSE(f().AccionsAgitar.enabled());
    tick(f());
    EXPECT_FALSE(f().Releasing);
    EXPECT_TRUE(f().AccionsAgitar.enabled());
    EXPECT_EQ(f().DissolvedCount, w().SolidCount);
}

struct TargetCase {
    int kind;
    int16_t value;
    float target;
};

// From a half (copper sulphate) or a fifth (potassium nitrate) of the initial
// 3800 twips at the bottom of the bar to all of it at the top.
TEST_F(CrystalStages, TargetLevelFollowsTheScrollBar) {
    const TargetCase cases[] = {{kCopperSulphate, 0, 1900},     {kCopperSulphate, 100, 3800},
                                {kCopperSulphate, 50, 2850},    {kPotassiumNitrate, 0, 760},
                                {kPotassiumNitrate, 100, 3800}, {kPotassiumNitrate, 25, 1520}};
    for (const TargetCase c : cases) {
        p = crystallizationHeated(c.kind);
        f().VScrollLiquid.setValue(c.value);
        f().cmdEvapora.click();
        EXPECT_TRUE(f().EvaporateToLevelOn);
        EXPECT_FLOAT_EQ(f().TargetLiquidHeight, c.target) << c.kind << " " << c.value;
        EXPECT_EQ(
            f().TargetLiquidHeight,
            static_cast<float>((c.kind == kCopperSulphate ? c.value * 0.005 + 0.5 : c.value * 0.008 + 0.2) * 3800.0));
    }
}

// Half a diameter a tick: 3800 down to 1880 in 60 ticks for the half level;
// "Cristal.lització" is usable from the tick after.
TEST_F(CrystalStages, LiquidFallsToTheChosenLevelThenGrowthBecomesUsable) {
    p = crystallizationHeated();
    f().cmdEvapora.click();
    ASSERT_EQ(f().TargetLiquidHeight, 1900);
    for (int t = 1; t <= 60; ++t) {
        tick(f());
        ASSERT_EQ(w().LiquidHeight, 3800 - 32 * t) << t;
        ASSERT_EQ(w().LiquidHeight, f().BeakerHeight - f().EmptyHeight);
        ASSERT_EQ(f().BeakerSurfaceY, f().BeakerTop + f().EmptyHeight + w().ObliqueDY) << t;
        ASSERT_FALSE(f().cmdEscalfa.enabled()) << t;
        ASSERT_FALSE(f().cmdCristal.enabled()) << t;
    }
    EXPECT_EQ(w().LiquidHeight, 1880);
    tick(f());
    EXPECT_EQ(w().LiquidHeight, 1880);
    EXPECT_TRUE(f().cmdCristal.enabled());
    // The flag stays: every later tick keeps the button usable.
    tick(f(), 5);
    EXPECT_TRUE(f().EvaporateToLevelOn);
    EXPECT_TRUE(f().cmdCristal.enabled());
    EXPECT_TRUE(f().tmrRellotge.enabled());
}

// The whole liquid as the target: nothing evaporates, growth usable at once.
// A higher target later stops nothing and adds no liquid.
TEST_F(CrystalStages, TargetAtOrAboveTheLevelEvaporatesNothing) {
    p = crystallizationHeated();
    f().VScrollLiquid.setValue(100);
    f().cmdEvapora.click();
    tick(f());
    EXPECT_EQ(w().LiquidHeight, 3800);
    EXPECT_TRUE(f().cmdCristal.enabled());

    p = crystallizationHeated();
    f().cmdEvapora.click();
    tick(f(), 10);
    ASSERT_EQ(w().LiquidHeight, 3480);
    f().VScrollLiquid.setValue(100);
    f().cmdEvapora.click();
    tick(f());
    EXPECT_EQ(w().LiquidHeight, 3480);
    EXPECT_TRUE(f().cmdCristal.enabled());
}

// Growth needs every particle dissolved: while the heating's release runs,
// reaching the level does not open "Cristal.lització".
TEST_F(CrystalStages, GrowthWaitsForTheEndOfTheHeatingRelease) {
    p = crystallizationChosen();
    f().cmdEscalfa.click();
    f().VScrollLiquid.setValue(100);
    f().cmdEvapora.click();
    int ticks = 0;
    while (f().Releasing) {
        tick(f());
        ++ticks;
        if (f().Releasing) {
            ASSERT_FALSE(f().cmdCristal.enabled()) << ticks;
        }
    }
    ASSERT_GT(ticks, 1);
    // The tick that ends the release opens it.
    EXPECT_TRUE(f().cmdCristal.enabled());
}

// An agitation closes "Cristal.lització" at its start; at the level, the next
// tick of the evaporation step opens it again.
TEST_F(CrystalStages, AgitationClosesGrowthUntilTheNextTick) {
    p = crystallizationHeated();
    f().VScrollLiquid.setValue(100);
    f().cmdEvapora.click();
    tick(f());
    ASSERT_TRUE(f().cmdCristal.enabled());
    ASSERT_TRUE(f().AccionsAgitar.enabled());
    f().AccionsAgitar.click();
    EXPECT_FALSE(f().cmdCristal.enabled());
    tick(f());
    EXPECT_TRUE(f().cmdCristal.enabled());
}

// "Cristal.lització" starts the growth and shows the zoom buttons.
TEST_F(CrystalStages, GrowthCommandShowsTheZoomButtons) {
    p = crystallizationHeated();
    f().VScrollLiquid.setValue(100);
    f().cmdEvapora.click();
    tick(f());
    f().Crystal1SeedX = 1234;
    f().cmdCristal.click();
    EXPECT_TRUE(f().CrystalGrowthOn);
    EXPECT_EQ(f().Crystal1SeedX, 0);
    EXPECT_TRUE(f().cmdZoom1.visible());
    EXPECT_TRUE(f().cmdZoom2.visible());
    EXPECT_EQ(f().cmdZoom1.caption(), "Zoom cristall 1");
    EXPECT_EQ(f().cmdZoom2.caption(), "Zoom cristall 2");
    tick(f());
    EXPECT_FALSE(f().AccionsAgitar.enabled());
    EXPECT_FALSE(f().cmdEvapora.enabled());
    EXPECT_FALSE(f().cmdEscalfa.enabled());
}

// The reset ends every stage and hides the panel's controls.
TEST_F(CrystalStages, ResetEndsEveryStage) {
    p = crystallizationHeated();
    f().cmdEvapora.click();
    tick(f(), 70);
    f().cmdCristal.click();
    f().cmdZoom1.click();
    tick(f(), 10);
    f().AccionsInici.click();
    EXPECT_FALSE(f().CrystallizationSetup);
    EXPECT_FALSE(f().EvaporateToLevelOn);
    EXPECT_FALSE(f().CrystalGrowthOn);
    EXPECT_FALSE(f().Zoom1On);
    EXPECT_EQ(f().CrystalSeeds, 0);
    EXPECT_EQ(w().LiquidHeight, 3800);
    EXPECT_EQ(f().Cercle.loadedCount(), 1);
    for (const platform::Control* c :
         {static_cast<platform::Control*>(&f().cmdEscalfa), static_cast<platform::Control*>(&f().cmdEvapora),
          static_cast<platform::Control*>(&f().cmdCristal), static_cast<platform::Control*>(&f().cmdZoom1),
          static_cast<platform::Control*>(&f().VScrollLiquid)})
        EXPECT_FALSE(c->visible()) << c->name();
    tick(f(), 3);
    EXPECT_EQ(f().DissolvedCount, 0);
}

}  // namespace
