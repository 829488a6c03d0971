// SPDX-License-Identifier: GPL-3.0-or-later
// The scene of the main window: derived geometry at the three screen scales,
// the vessels drawn on the real raster of Caja, and the filtrate streams.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/toolkit/Screen.h"
#include "platform/toolkit/Twips.h"
#include "simulator/app/Program.h"
#include "simulator/app/ResetScene.h"
#include "simulator/drawing/Scene.h"
#include "support/rgb_print.h"

using platform::Rgb;
using platform::twipsToPixels;
using vesmora::CCilindro;
using vesmora::Program;
using vesmora::Separacio;

namespace {

constexpr Rgb kPurple{150, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

// A run of equal pixels along a row or a column, first..last.
struct PixelRun {
    int first, last;
    // Whether the run shows the position (twips): the pixels stand for the
    // twips that round to them.
    bool covers(float twips) const { return 15 * (first - 0.5f) <= twips && twips <= 15 * (last + 0.5f); }
};

// A main window started on a screen of the class of scale(): 1 unless a
// suite asks for another.
class Scene : public ::testing::Test {
protected:
    virtual float scale() const { return 1.0f; }

    void SetUp() override {
        savedScreen = platform::screen();
        const float s = scale();
        platform::screen().widthTwips = s < 1 ? 12000.0f : s > 1 ? 19200.0f : 15360.0f;
        p.start();
        p.startup.Timer1.fire();
        ASSERT_EQ(p.world.ScreenScale, s);
    }

    void TearDown() override { platform::screen() = savedScreen; }

    // The filtration apparatus as the filtration command leaves it, with
    // heights given at scale 1.
    void setUpFiltration(bool flowing, float receiverLiquid = 1500) {
        const float s = p.world.ScreenScale;
        f.ReceiverCylinder = std::make_unique<CCilindro>();
        f.ReceiverLiquidCylinder = std::make_unique<CCilindro>();
        f.FunnelCylinder = std::make_unique<CCilindro>();
        f.FunnelLiquidCylinder = std::make_unique<CCilindro>();
        f.FilterCylinder = std::make_unique<CCilindro>();
        f.FiltrationSetup = true;
        f.FiltrationOn = flowing;
        f.FunnelEmptyHeight = 1000 * s;
        f.FunnelLiquidHeight = 1200 * s;
        f.ReceiverEmptyHeight = 2500 * s;
        f.ReceiverLiquidHeight = receiverLiquid * s;
        vesmora::RedrawScene(f);
    }

    Rgb at(float x, float y) const { return f.Caja.surface().point(x, y); }

    std::vector<PixelRun> runsInColumn(float x, Rgb colour) const {
        std::vector<PixelRun> runs;
        const int column = twipsToPixels(x);
        for (int y = 0; y < f.Caja.surface().pixelHeight(); ++y) {
            if (!(f.Caja.surface().pixel(column, y) == colour)) continue;
            if (!runs.empty() && runs.back().last == y - 1)
                runs.back().last = y;
            else
                runs.push_back({y, y});
        }
        return runs;
    }

    std::vector<PixelRun> runsInRow(float y, Rgb colour) const {
        std::vector<PixelRun> runs;
        const int row = twipsToPixels(y);
        for (int x = 0; x < f.Caja.surface().pixelWidth(); ++x) {
            if (!(f.Caja.surface().pixel(x, row) == colour)) continue;
            if (!runs.empty() && runs.back().last == x - 1)
                runs.back().last = x;
            else
                runs.push_back({x, x});
        }
        return runs;
    }

    static bool anyCovers(const std::vector<PixelRun>& runs, float twips) {
        for (const PixelRun& r : runs)
            if (r.covers(twips)) return true;
        return false;
    }

    platform::ScreenInfo savedScreen;
    Program p{false, "/nonexistent"};
    Separacio& f = p.main;
};

TEST_F(Scene, DerivedGeometryAtScaleOne) {
    f.FunnelEmptyHeight = 700;
    f.ReceiverEmptyHeight = 2500;
    vesmora::RedrawScene(f);
    const vesmora::World& w = p.world;
    struct Value {
        const char* name;
        float actual, expected, tolerance;
    };
    const Value table[] = {
        {"ObliqueRatio", w.ObliqueRatio, 0.15f, 1e-7f},
        {"BeakerRadius", f.BeakerRadius, 2000, 0},
        {"SceneDepth", w.SceneDepth, 4000, 0},
        {"ObliqueDX", w.ObliqueDX, 600, 1e-3f},
        {"ObliqueDY", w.ObliqueDY, 900, 1e-3f},
        {"ObliqueLength", w.ObliqueLength, 1081.665f, 1e-3f},
        {"ObliqueAngle", w.ObliqueAngle, 0.982794f, 1e-6f},
        {"SceneWidth", w.SceneWidth, 7000, 1e-3f},
        {"BeakerDrawX", f.BeakerDrawX, 440, 1e-3f},
        {"BeakerDrawY", f.BeakerDrawY, 2250, 1e-3f},
        {"FunnelDrawX", f.FunnelDrawX, 7440, 1e-3f},
        {"FunnelDrawY", f.FunnelDrawY, 1140, 1e-3f},
        {"ReceiverDrawX", f.ReceiverDrawX, 5640, 1e-3f},
        {"ReceiverDrawY", f.ReceiverDrawY, 4230, 1e-3f},
        {"BeakerLeft", f.BeakerLeft, 200, 0},
        {"BeakerSurfaceY", f.BeakerSurfaceY, 4900, 1e-3f},
        {"FunnelLeft", f.FunnelLeft, 7140, 1e-3f},
        {"FunnelSurfaceY", f.FunnelSurfaceY, 1140 + 700 + 450, 1e-3f},
        {"ReceiverLeft", f.ReceiverLeft, 5340, 1e-3f},
        {"ReceiverSurfaceY", f.ReceiverSurfaceY, 4230 + 2500 + 450, 1e-3f},
        {"Caja width", f.Caja.width(), 7000, 1e-3f},
        {"Caja height", f.Caja.height(), 10000, 0},
    };
    for (const Value& v : table) EXPECT_NEAR(v.actual, v.expected, v.tolerance) << v.name;
}

TEST_F(Scene, FiltrationWidensTheBox) {
    setUpFiltration(false);
    EXPECT_NEAR(p.world.SceneWidth, 12200, 1e-3f);
    EXPECT_NEAR(f.Caja.width(), 12200, 1e-3f);
    EXPECT_EQ(f.Caja.surface().pixelWidth(), twipsToPixels(12200));
    vesmora::ResetScene(f);
    EXPECT_NEAR(f.Caja.width(), 7000, 1e-3f);
}

TEST_F(Scene, RedrawHidesTheBoxWhileItDraws) {
    std::vector<bool> seen;
    f.Caja.setObserver([&](platform::Control& c) { seen.push_back(c.visible()); });
    vesmora::RedrawScene(f);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_FALSE(seen.front());
    EXPECT_TRUE(seen.back());
    for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_FALSE(seen[i]) << "change " << i;
    EXPECT_TRUE(f.Caja.visible());
}

TEST_F(Scene, BeakerRimLiquidSurfaceAndBottomAtScaleOne) {
    // Rim: a purple ellipse from x 440 to 4520 on its centre line y 2250,
    // nothing else on that row.
    const std::vector<PixelRun> rim = runsInRow(2250, kPurple);
    ASSERT_EQ(rim.size(), 2u);
    EXPECT_TRUE(rim.front().covers(440)) << rim.front().first;
    EXPECT_TRUE(rim.back().covers(4520)) << rim.back().last;
    for (const Rgb c : {f.LiquidColor, f.LiquidShadeColor}) EXPECT_TRUE(runsInRow(2250, c).empty());

    // Down the middle: the rim 459 twips above and below 2250 (aspect 0.225
    // of the radius 2040), the liquid surface outlined around 4450, the
    // bottom of the liquid around 8288.
    const float middle = 440 + 2040, ry = 459;
    const std::vector<PixelRun> purple = runsInColumn(middle, kPurple);
    ASSERT_EQ(purple.size(), 4u);
    EXPECT_TRUE(purple[0].covers(2250 - ry));
    EXPECT_TRUE(purple[1].covers(2250 + ry));
    EXPECT_TRUE(purple[2].covers(8288 - ry));
    EXPECT_TRUE(purple[3].covers(8288 + ry));
    const std::vector<PixelRun> surface = runsInColumn(middle, f.LiquidShadeColor);
    ASSERT_EQ(surface.size(), 2u);
    EXPECT_TRUE(surface[0].covers(4450 - ry));
    EXPECT_TRUE(surface[1].covers(4450 + ry));

    // The sides run from the rim down to the bottom of the liquid.
    for (float x : {440.0f, 4520.0f}) {
        EXPECT_EQ(at(x, 3300), kPurple) << x;
        EXPECT_EQ(at(x, 8200), kPurple) << x;
        EXPECT_EQ(at(x, 8288 + 150), f.GlassColor) << x;
    }
}

TEST_F(Scene, BeakerRegionsHaveTheirColours) {
    struct Point {
        const char* where;
        float x, y;
        Rgb expected;
    };
    const Point table[] = {
        {"inside the rim", 2480, 2250, f.GlassColor},
        {"empty part", 2480, 3300, f.GlassColor},
        {"empty part, near the wall", 700, 3300, f.GlassColor},
        {"liquid surface", 2480, 4450, f.LiquidColor},
        {"liquid body", 2480, 6500, f.LiquidColor},
        {"liquid body, near the wall", 700, 6500, f.LiquidColor},
        {"bottom of the liquid", 2480, 8288, f.LiquidColor},
        {"background, right", 6000, 5000, f.GlassColor},
        {"background, left", 150, 5000, f.GlassColor},
        {"background, below", 2480, 9500, f.GlassColor},
    };
    for (const Point& pt : table) EXPECT_EQ(at(pt.x, pt.y), pt.expected) << pt.where;
    EXPECT_EQ(f.LiquidColor, (Rgb{225, 255, 200}));
    EXPECT_EQ(f.GlassColor, (Rgb{255, 255, 200}));
}

TEST_F(Scene, SceneFollowsTheLiquidLevel) {
    // Evaporation lowers the liquid: the surface follows, the bottom stays.
    // (Below about 300 twips the body's side seeds come near the surface's
    // front outline and may repaint it, as the seeds are placed.)
    for (const float level : {3800.0f, 1900.0f, 600.0f}) {
        p.world.LiquidHeight = level;
        f.EmptyHeight = f.BeakerHeight - level;
        vesmora::RedrawScene(f);
        const float surfaceY = 2250 + f.EmptyHeight;
        const std::vector<PixelRun> outline = runsInColumn(2480, f.LiquidShadeColor);
        ASSERT_EQ(outline.size(), 2u) << level;
        EXPECT_TRUE(outline[0].covers(surfaceY - 459)) << level;
        EXPECT_TRUE(outline[1].covers(surfaceY + 459)) << level;
        EXPECT_TRUE(anyCovers(runsInColumn(2480, kPurple), static_cast<float>(surfaceY + 1.01 * level + 459))) << level;
        EXPECT_EQ(at(2480, surfaceY - 600), f.GlassColor) << level;
        EXPECT_EQ(at(2480, surfaceY), f.LiquidColor) << level;
        EXPECT_NEAR(f.BeakerSurfaceY, 1800 + f.EmptyHeight + 900, 1e-3f) << level;
    }
}

TEST_F(Scene, BeakerAloneRedrawsOverTheScene) {
    // The agitation step repaints the beaker with the liquid's other shade.
    f.LiquidColor = {225, 255, 150};
    vesmora::DrawBeaker(f);
    EXPECT_EQ(at(2480, 6500), f.LiquidColor);
    EXPECT_EQ(at(2480, 4450), f.LiquidColor);
    EXPECT_EQ(at(2480, 3300), f.GlassColor);
    EXPECT_EQ(at(6000, 5000), f.GlassColor);
}

TEST_F(Scene, FunnelFilterStemAndReceiverWhileNothingFlows) {
    setUpFiltration(false);
    // Funnel at x 7440..11520, rim at y 1140; filter at 1140 + 1000 + 1200.
    const float funnelMiddle = 7440 + 2040, filterY = 3340;
    EXPECT_EQ(at(funnelMiddle, filterY), kWhite) << "filter disc";
    EXPECT_EQ(at(funnelMiddle - 1200, filterY), kWhite) << "filter disc, left";
    EXPECT_EQ(at(funnelMiddle + 1200, filterY), kWhite) << "filter disc, right";
    EXPECT_EQ(at(funnelMiddle, 1140), f.GlassColor) << "inside the funnel's rim";
    EXPECT_EQ(at(funnelMiddle, 2140), f.FiltrateColor) << "funnel's liquid surface";
    EXPECT_EQ(at(funnelMiddle, 2800), f.FiltrateColor) << "funnel's liquid";
    EXPECT_TRUE(anyCovers(runsInRow(1140, kPurple), 7440));
    EXPECT_TRUE(anyCovers(runsInRow(1140, kPurple), 11520));

    // Stem: two purple lines from y 3817 to 4617 at x 9280 and 9680.
    for (float x : {9280.0f, 9680.0f}) {
        EXPECT_EQ(at(x, 4000), kPurple) << x;
        EXPECT_EQ(at(x, 4500), kPurple) << x;
    }
    EXPECT_EQ(at(9480, 4200), f.GlassColor) << "inside the stem";
    EXPECT_FALSE(f.shpAgua1.visible());
    EXPECT_FALSE(f.shpAgua2.visible());

    // Receiving vessel: x 5640..9720, rim at 4230, liquid surface at 6730.
    EXPECT_TRUE(anyCovers(runsInRow(4230, kPurple), 5640));
    EXPECT_TRUE(anyCovers(runsInRow(4230, kPurple), 9720));
    EXPECT_EQ(at(7680, 5500), f.GlassColor) << "receiver, empty part";
    EXPECT_EQ(at(7680, 6730), f.FiltrateColor) << "receiver, liquid surface";
    EXPECT_EQ(at(7680, 7500), f.FiltrateColor) << "receiver, liquid";
    EXPECT_EQ(at(7680, 9400), f.GlassColor) << "below the receiver";
    const std::vector<PixelRun> outline = runsInColumn(7680, f.FiltrateShadeColor);
    EXPECT_TRUE(anyCovers(outline, 6730 - 459));
    EXPECT_TRUE(anyCovers(outline, 6730 + 459));
}

TEST_F(Scene, FlowingFiltrateDrawsTheFilterFirstAndShowsTheStreams) {
    setUpFiltration(true);
    EXPECT_EQ(at(7440 + 2040, 3340), f.FiltrateColor) << "the funnel's liquid lies over the filter";
    EXPECT_TRUE(f.shpAgua1.visible());
    EXPECT_TRUE(f.shpAgua2.visible());
    EXPECT_EQ(f.shpAgua1.fillColor(), f.FiltrateShadeColor);
    EXPECT_EQ(f.shpAgua2.fillColor(), f.FiltrateShadeColor);

    f.FiltrationOn = false;
    vesmora::RedrawScene(f);
    EXPECT_EQ(at(7440 + 2040, 3340), kWhite);
    EXPECT_FALSE(f.shpAgua1.visible());
    EXPECT_FALSE(f.shpAgua2.visible());
}

TEST_F(Scene, FilterRimStemMouthAndPenStateFollowTheFlow) {
    // Two shades told apart: the filter disc's rim shows the liquid's shade
    // while filtrate flows and the filtrate's otherwise.
    struct Case {
        bool flowing;
        Rgb filterRim, fillLeft;  // the last cylinder drawn leaves its body colour
    };
    const Rgb liquidShade{1, 2, 3}, filtrateShade{4, 5, 6};
    for (const Case k : {Case{false, filtrateShade, kWhite}, Case{true, liquidShade, f.GlassColor}}) {
        f.LiquidShadeColor = liquidShade;
        f.FiltrateShadeColor = filtrateShade;
        setUpFiltration(k.flowing);
        // Filter centred at 3340 down the funnel's middle, vertical radius
        // 459: just below the back of its base, the rim's own colour.
        const std::vector<PixelRun> rimOther = runsInColumn(9480, k.flowing ? filtrateShade : liquidShade);
        const std::vector<PixelRun> rim = runsInColumn(9480, k.filterRim);
        EXPECT_TRUE(anyCovers(rim, 3340 - 459 + 15)) << "flowing " << k.flowing;
        for (const PixelRun& r : rimOther) EXPECT_FALSE(r.covers(3340 - 459 + 15)) << "flowing " << k.flowing;

        // Stem mouth centred at 9480, 3817 + 800, radius 200 at aspect 0.45:
        // front half two pixels wide at 4707, back half one pixel at 4527.
        const std::vector<PixelRun> purple = runsInColumn(9480, kPurple);
        bool front = false, back = false;
        for (const PixelRun& r : purple) {
            if (r.covers(4707)) front = r.last - r.first + 1 == 2;
            if (r.covers(4527)) back = r.last - r.first + 1 == 1;
        }
        EXPECT_TRUE(front) << "flowing " << k.flowing;
        EXPECT_TRUE(back) << "flowing " << k.flowing;
        EXPECT_EQ(at(9480, 4617), f.GlassColor) << "inside the mouth";

        EXPECT_EQ(f.Caja.surface().drawWidth(), 1) << "the mouth's back half is drawn last";
        EXPECT_EQ(f.Caja.surface().fillColor(), k.fillLeft) << "flowing " << k.flowing;
        EXPECT_EQ(f.Caja.surface().fillStyle(), platform::FillStyle::Solid);
    }
}

TEST_F(Scene, EmptyReceiverShowsAFlatEllipseAtItsBottom) {
    setUpFiltration(false, 0);
    // Bottom at 4230 + 2500: inside in the filtrate's colour, purple outline.
    const float bottom = 6730;
    EXPECT_EQ(at(7680, bottom), f.FiltrateColor);
    EXPECT_EQ(at(6500, bottom), f.FiltrateColor);
    const std::vector<PixelRun> purple = runsInColumn(7680, kPurple);
    EXPECT_TRUE(anyCovers(purple, bottom + 459));
    EXPECT_TRUE(anyCovers(purple, bottom - 459));
    EXPECT_EQ(at(7680, bottom + 700), f.GlassColor);
}

// Where the screen class changes the receiving vessel and the streams.
struct ScaleCase {
    float scale;
    float receiverLeft;                                          // particle frame
    float receiverIx, receiverRight, receiverRimY, unshiftedIx;  // drawn vessel
    float stream1[4];                                            // left, top, width, height
    float stream2[4];
};

std::ostream& operator<<(std::ostream& os, const ScaleCase& c) { return os << "scale " << c.scale; }

class SceneAtScale : public Scene, public ::testing::WithParamInterface<ScaleCase> {
protected:
    float scale() const override { return GetParam().scale; }
};

TEST_P(SceneAtScale, ReceiverCorrectionsAndStreams) {
    const ScaleCase& k = GetParam();
    setUpFiltration(true);
    EXPECT_FLOAT_EQ(f.ReceiverLeft, k.receiverLeft);

    const std::vector<PixelRun> rim = runsInRow(k.receiverRimY, kPurple);
    EXPECT_TRUE(anyCovers(rim, k.receiverIx)) << "left side";
    EXPECT_TRUE(anyCovers(rim, k.receiverRight)) << "right side";
    if (k.unshiftedIx != k.receiverIx) {
        EXPECT_FALSE(anyCovers(rim, k.unshiftedIx)) << "not at the draw origin";
    }

    const platform::Shape* shapes[] = {&f.shpAgua1, &f.shpAgua2};
    const float* expected[] = {k.stream1, k.stream2};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(shapes[i]->left(), expected[i][0]) << shapes[i]->name();
        EXPECT_FLOAT_EQ(shapes[i]->top(), expected[i][1]) << shapes[i]->name();
        EXPECT_FLOAT_EQ(shapes[i]->width(), expected[i][2]) << shapes[i]->name();
        EXPECT_FLOAT_EQ(shapes[i]->height(), expected[i][3]) << shapes[i]->name();
    }
}

TEST_P(SceneAtScale, PaintStaysInsideTheVessels) {
    // The background is one area: a fill leaking out of any vessel would
    // repaint it everywhere, corners included.
    const ScaleCase& k = GetParam();
    for (bool flowing : {false, true}) {
        setUpFiltration(flowing);
        const float w = f.Caja.width() - 20, h = f.Caja.height() - 20;
        const float between = k.receiverIx - 400;
        for (const auto& [x, y] : std::vector<std::pair<float, float>>{
                 {10, 10}, {w, 10}, {10, h}, {w, h}, {between, h / 2}, {k.receiverIx + 2000, h - 300}})
            EXPECT_EQ(at(x, y), f.GlassColor) << x << ", " << y << (flowing ? " flowing" : "");
    }
}

// Expected values worked out by hand from the layout's base sizes: at 0.78125
// the unit is 7.8125 and the diameter 3125, at 1.125 11.25 and 4500. Heights:
// funnel 1000 empty and 1200 liquid, receiver 2500 empty, times the scale.
INSTANTIATE_TEST_SUITE_P(
    ThreeScreens, SceneAtScale,
    ::testing::Values(ScaleCase{1.0f, 5340, 5640, 9720, 4230, 5640, {9600, 3817, 80, 860}, {9650, 4677, 80, 2400}},
                      ScaleCase{0.78125f,
                                4265.625f,
                                4468.75f,
                                7593.75f,
                                3304.6875f,
                                4406.25f,
                                {7500, 2982.03125f, 78.125f, 671.875f},
                                {7539.0625f, 3653.90625f, 78.125f, 2031.25f}},
                      ScaleCase{1.125f,
                                6071.5f,
                                6345,
                                10935,
                                4758.75f,
                                6345,
                                {10800, 4294.125f, 90, 967.5f},
                                {10833.75f, 5261.625f, 90, 2700}}));

}  // namespace

// Every derived value of the scene at each screen class, exactly as single
// precision holds it: products of two singles are rounded to single, terms
// with a double constant (1.5, 1.8, 0.8, 1.3, 0.33, 0.03) are worked out in
// double and rounded once. Worked out by hand from the scaled base sizes
// (diameter 4000, top 1800, height 6000, unit 10, times the scale); funnel
// and receiver empty heights 1000 and 2500 times the scale.
struct GeometryCase {
    float scale;
    float obliqueDX, obliqueDY, obliqueLength, obliqueAngle;
    float sceneWidth, sceneWidthWithFiltration, sceneHeight;
    float beakerDrawX, beakerDrawY, funnelDrawX, funnelDrawY, receiverDrawX, receiverDrawY;
    float beakerLeft, beakerSurfaceY, funnelLeft, funnelSurfaceY, receiverLeft, receiverSurfaceY;
};

std::ostream& operator<<(std::ostream& os, const GeometryCase& c) { return os << "scale " << c.scale; }

class SceneGeometry : public Scene, public ::testing::WithParamInterface<GeometryCase> {
protected:
    float scale() const override { return GetParam().scale; }
};

TEST_P(SceneGeometry, DerivedValuesInSinglePrecision) {
    const GeometryCase& k = GetParam();
    const vesmora::World& w = p.world;
    const float BD = 4000 * k.scale;
    EXPECT_EQ(w.SceneWidth, k.sceneWidth) << "beaker alone";
    setUpFiltration(false);
    struct Value {
        const char* name;
        float actual, expected;
    };
    const Value table[] = {
        {"ObliqueRatio", w.ObliqueRatio, 0.15f},
        {"BeakerRadius", f.BeakerRadius, BD / 2},
        {"SceneDepth", w.SceneDepth, BD},
        {"ObliqueDX", w.ObliqueDX, k.obliqueDX},
        {"ObliqueDY", w.ObliqueDY, k.obliqueDY},
        {"ObliqueLength", w.ObliqueLength, k.obliqueLength},
        {"ObliqueAngle", w.ObliqueAngle, k.obliqueAngle},
        {"SceneWidth", w.SceneWidth, k.sceneWidthWithFiltration},
        {"Caja width", f.Caja.width(), k.sceneWidthWithFiltration},
        {"Caja height", f.Caja.height(), k.sceneHeight},
        {"BeakerDrawX", f.BeakerDrawX, k.beakerDrawX},
        {"BeakerDrawY", f.BeakerDrawY, k.beakerDrawY},
        {"FunnelDrawX", f.FunnelDrawX, k.funnelDrawX},
        {"FunnelDrawY", f.FunnelDrawY, k.funnelDrawY},
        {"ReceiverDrawX", f.ReceiverDrawX, k.receiverDrawX},
        {"ReceiverDrawY", f.ReceiverDrawY, k.receiverDrawY},
        {"BeakerLeft", f.BeakerLeft, k.beakerLeft},
        {"BeakerSurfaceY", f.BeakerSurfaceY, k.beakerSurfaceY},
        {"FunnelLeft", f.FunnelLeft, k.funnelLeft},
        {"FunnelSurfaceY", f.FunnelSurfaceY, k.funnelSurfaceY},
        {"ReceiverLeft", f.ReceiverLeft, k.receiverLeft},
        {"ReceiverSurfaceY", f.ReceiverSurfaceY, k.receiverSurfaceY},
    };
    for (const Value& v : table) EXPECT_EQ(v.actual, v.expected) << v.name;
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, SceneGeometry,
                         ::testing::Values(
                             // At 0.78125 the diameter times the single 0.15 lies just above 468.75
                             // and rounds up to the next single.
                             GeometryCase{
                                 0.78125f, 468.7500305f, 703.125f,  845.0510864f, 0.9827936888f,              //
                                 5468.75f, 9531.25f,     7812.5f,                                             //
                                 343.75f,  1757.8125f,   5812.5f,   890.625f,     4406.25f,      3304.6875f,  //
                                 156.25f,  3828.125f,    5578.125f, 2023.4375f,   4265.625f,     5609.375f},
                             GeometryCase{1.0f, 600,   900.0000610f, 1081.665405f, 0.9827937484f,        //
                                          7000, 12200, 10000,                                            //
                                          440,  2250,  7440,         1140,         5640,          4230,  //
                                          200,  4900,  7140,         2590,         5340,          7180},
                             GeometryCase{1.125f, 675,      1012.500061f, 1216.873657f, 0.9827937484f,            //
                                          7875,   13725,    11250,                                                //
                                          495,    2531.25f, 8370,         1282.5f,      6345,          4758.75f,  //
                                          225,    5512.5f,  8032.5f,      2913.75f,     6071.5f,       8077.5f}));
