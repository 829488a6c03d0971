// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing the mixture: the six solids, the temperature and adding the solid.
#include <gtest/gtest.h>

#include <QRect>
#include <string>
#include <vector>

#include "dissolution_support.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "platform/toolkit/Twips.h"
#include "simulator/processes/PrepareSolid.h"

using namespace testing_support;

namespace {

// Checks the steps before the solid dissolves: choosing one of six solids, setting the temperature
// and dropping the solid in. The choice sets a starting dissolvable fraction, the scroll bar may
// recompute it, and the mixture label is derived from that fraction and the particle count. The
// same steps open and close the menus, so the tests click the real controls in the order a user
// would and read the form's fields afterwards. Each test builds its own simulator, so no state
// passes between them.
const std::string kSolution = "Dissolució (homogènia)";
const std::string kHeterogeneous = "Mescla heterogènia";
const std::string kBoth = "Mescla heterog. i dissolució(homog.)";

// One row of the table: the solid to choose, the temperatures to scroll through in order, and the
// fraction and label expected after the last of them. An empty list checks the value the menu
// alone gives.
struct FractionCase {
    const char* what;
    int kind;
    std::vector<int> temperatures;  // scroll bar values after choosing the solid
    float fraction;
    std::string mixture;
};

TEST(Mixture, FractionAndLabelFollowTheSolidAndTheTemperature) {
    // Copper sulfate gains 0.0175 a degree from 0.65 at 20, so 39 gives 0.65 + 19 * 0.0175 =
    // 0.9825 and 40 reaches 1. Potassium nitrate gains 0.055 a degree from 0.7, so 25 gives 0.975,
    // while 26 would give 1.03 and is held at 1. Its menu value is 0.65, not the 0.7 of the scroll
    // bar at 20, so the two paths have separate rows. Gypsum dissolves 10 particles whatever the
    // temperature: 10 / 64 = 0.15625.
    const FractionCase cases[] = {
        {"salt", 1, {}, 1, kSolution},
        {"salt warmed", 1, {50}, 1, kSolution},
        {"marble", 2, {}, 0, kHeterogeneous},
        {"marble warmed", 2, {70, 20}, 0, kHeterogeneous},
        {"copper sulfate from the menu", 3, {}, 0.65f, kBoth},
        {"copper sulfate scrolled back to 20", 3, {30, 20}, 0.65f, kBoth},
        {"copper sulfate at 39", 3, {39}, 0.9825f, kBoth},
        {"copper sulfate at 40", 3, {40}, 1, kSolution},
        {"copper sulfate at 70", 3, {70}, 1, kSolution},
        {"gypsum with 64 particles", 4, {}, 0.15625f, kBoth},
        {"gypsum warmed", 4, {45}, 0.15625f, kBoth},
        {"sand", 5, {}, 0, kHeterogeneous},
        {"sand warmed", 5, {33}, 0, kHeterogeneous},
        {"potassium nitrate from the menu", 6, {}, 0.65f, kBoth},
        {"potassium nitrate scrolled back to 20", 6, {21, 20}, 0.7f, kBoth},
        {"potassium nitrate at 25", 6, {25}, 0.975f, kBoth},
        {"potassium nitrate at 26", 6, {26}, 1, kSolution},
    };
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh simulator for each row, because choosing a solid disables the solids menu and a
        // second choice would not start from the same state.
        auto p = simulatorWithBlock(4);
        vesmora::Separacio& f = p->main;
        f.solidItem(c.kind).click();
        EXPECT_EQ(f.SolidKind, c.kind);
        f.MesclaTemp.click();
        // The rows ending in 20 go to another value first, so that 20 arrives as a real change of
        // the scroll bar.
        for (int t : c.temperatures) f.VScrollTemp.setValue(static_cast<int16_t>(t));
        EXPECT_FLOAT_EQ(f.DissolvableFraction, c.fraction);
        EXPECT_EQ(f.lblMescla.caption(), c.mixture);
        if (!c.temperatures.empty()) {
            EXPECT_EQ(f.Temperature, c.temperatures.back());
            EXPECT_EQ(f.txtTemp.caption(), std::to_string(c.temperatures.back()));
        }
    }
}

TEST(Mixture, EachSolidNamesItselfAndOpensCrystallizationOnlyForTheTwoSaltsThatGrowCrystals) {
    // Index 0 is a filler so that the kinds 1 to 6 index the array directly.
    const char* names[] = {"",
                           "Sal comuna i aigua",
                           "Pols de marbre i aigua",
                           "Sulfat cúpric i aigua",
                           "Pols de guix i aigua",
                           "Sorra i aigua",
                           "Nitrat potàssic i aigua"};
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        auto p = simulatorWithBlock(4);
        vesmora::Separacio& f = p->main;
        f.solidItem(kind).click();
        EXPECT_EQ(f.lblSolid.caption(), names[kind]);
        EXPECT_EQ(f.SCristalitzacio.enabled(), kind == 3 || kind == 6);
        EXPECT_EQ(f.Cercle.upperBound(), 599);
    }
}

TEST(Mixture, TemperatureBeforeASolidChangesOnlyTheTemperature) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    f.MesclaTemp.click();
    for (platform::Control* c : std::initializer_list<platform::Control*>{&f.lblTemp, &f.lblTempMin, &f.lblTempMax,
                                                                          &f.txtTemp, &f.VScrollTemp})
        EXPECT_TRUE(c->visible()) << c->name();
    // No solid's menu value is 0.25, so a recomputation by the scroll bar while no solid is chosen
    // would show up.
    f.DissolvableFraction = 0.25f;
    f.VScrollTemp.setValue(50);
    EXPECT_EQ(f.Temperature, 50);
    EXPECT_EQ(f.txtTemp.caption(), "50");
    EXPECT_FLOAT_EQ(f.DissolvableFraction, 0.25f);
    EXPECT_EQ(f.lblMescla.caption(), "");
    // The solid chosen afterwards starts from its menu value, not from the temperature.
    f.solidItem(3).click();
    EXPECT_FLOAT_EQ(f.DissolvableFraction, 0.65f);
}

TEST(Mixture, LabelRuleCountsTheParticlesLeftUndissolved) {
    EXPECT_EQ(vesmora::MixtureCaption(0.9825f, 64), kBoth);    // 1.12 left
    EXPECT_EQ(vesmora::MixtureCaption(0.99f, 64), kSolution);  // 0.64 left
    // The rule looks at particles, not at the fraction alone: 343 * 0.0175 leaves about 6
    // undissolved.
    EXPECT_EQ(vesmora::MixtureCaption(0.9825f, 343), kBoth);
    EXPECT_EQ(vesmora::MixtureCaption(0, 64), kHeterogeneous);
    // Gypsum's fraction depends on the block: the same 10 particles are a smaller share of 343
    // than of 64.
    EXPECT_FLOAT_EQ(vesmora::MenuFraction(4, 343), static_cast<float>(10.0 / 343));
}

// Whether each of six menus is enabled, gathered in one value so that a stage is checked with a
// single comparison. The expected values are written by position, so the member order matters.
struct MenuStates {
    bool solids, temperature, addSolid, tools, separation, agitate;
    bool operator==(const MenuStates&) const = default;
};

// The initializer must list the controls in the member order of MenuStates; two swapped entries
// would still compile, since all are bool.
MenuStates menuStates(vesmora::Separacio& f) {
    return {f.MesclaESolid.enabled(), f.MesclaTemp.enabled(),   f.MesclaDSolid.enabled(),
            f.mnuEines.enabled(),     f.mnuSeparacio.enabled(), f.AccionsAgitar.enabled()};
}

TEST(Mixture, MenusFollowThePreparationStageByStage) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    EXPECT_EQ(menuStates(f), (MenuStates{true, true, false, false, false, false}));
    f.solidItem(1).click();
    EXPECT_EQ(menuStates(f), (MenuStates{false, true, true, true, false, false}));
    f.MesclaTemp.click();
    f.MesclaDSolid.click();
    // From the moment the solid is added until the release ends, every one of the six menus is
    // closed, so the mixture can't be changed halfway.
    EXPECT_EQ(menuStates(f), (MenuStates{false, false, false, false, false, false}));
    EXPECT_FALSE(f.VScrollTemp.enabled());
    EXPECT_TRUE(f.SolidFalling);
    EXPECT_EQ(f.DissolvedCount, 0);
    // Adding the solid only arms the fall. The block stays at its starting height until the first
    // tick moves it.
    EXPECT_EQ(f.BlockY, f.BlockYStart);
    tickUntilReleased(f);
    // Only separation and stirring open now; the preparation menus stay closed until a reset.
    EXPECT_EQ(menuStates(f), (MenuStates{false, false, false, false, true, true}));

    // The reset opens the preparation again with the scroll bar back at 20.
    vesmora::ResetScene(f);
    EXPECT_EQ(menuStates(f), (MenuStates{true, true, false, false, false, false}));
    EXPECT_TRUE(f.VScrollTemp.enabled());
    EXPECT_FALSE(f.VScrollTemp.visible());
    EXPECT_EQ(f.VScrollTemp.value(), 20);
    EXPECT_EQ(f.Temperature, 20);
}

TEST(Mixture, AddingTheSolidErasesItsPlate) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    const platform::Surface& s = f.Caja.surface();
    // Taken before the solid is chosen, while no plate is drawn yet. It records which pixels were
    // plain glass.
    const platform::Raster before = platform::raster(s);
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    // Wherever the plate was drawn, the glass shows again.
    const vesmora::PlateGeometry g = vesmora::PlateGeometryOf(f);
    // The plate's bounds become pixels with a margin of 2 on each side: the origin moves back by 2
    // and the size grows by 5, which ends 2 pixels past the far edge because right() and bottom()
    // are inclusive.
    const QRect plate(platform::twipsToPixels(g.Ix) - 2, platform::twipsToPixels(g.Iy) - 2,
                      platform::twipsToPixels(g.Lx + g.Ax) + 5, platform::twipsToPixels(g.Ay) + 5);
    const platform::Rgb glass = f.GlassColor;
    // Pixels that had another colour before the plate are skipped, so other drawing inside the
    // rectangle does not count.
    for (int y = plate.top(); y <= plate.bottom(); ++y)
        for (int x = plate.left(); x <= plate.right(); ++x)
            if (before.pixel(x, y) == glass) {
                ASSERT_EQ(platform::raster(s).pixel(x, y), glass) << x << "," << y;
            }
}

}  // namespace
