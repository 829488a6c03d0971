// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene.h"

#include <cmath>

#include "SceneBox.h"
#include "platform/toolkit/Maths.h"

namespace vesmora {

// Derives the geometry from the base sizes and draws nothing. The oblique offsets come first
// because the scene width and the vessel positions build on them.
void ComputeSceneGeometry(SeparacioData& f) {
    World& w = f.world;
    const float BD = w.BeakerDiameter, LU = w.LengthUnit;
    // A ModelFactor of 1 gives 0.15. With a beaker diameter of 4000 the depth offsets are then 600
    // across and 900 up, their length about 1082 and the angle about 0.98 radians.
    w.ObliqueRatio = static_cast<float>(w.ModelFactor / 10.0 + 0.05);
    f.BeakerRadius = BD / 2;
    w.SceneDepth = BD;
    w.ObliqueDX = BD * w.ObliqueRatio;
    w.ObliqueDY = static_cast<float>(BD * 1.5 * w.ObliqueRatio);
    w.ObliqueLength =
        static_cast<float>(std::sqrt(double(w.ObliqueDY) * w.ObliqueDY + double(w.ObliqueDX) * w.ObliqueDX));
    w.ObliqueAngle = static_cast<float>(platform::maths::atan(double(w.ObliqueDY) / w.ObliqueDX));
    // With the same numbers and LengthUnit 10 the scene is 7000 wide, or 12200 once filtration
    // needs room for the funnel and the receiver.
    w.SceneWidth = static_cast<float>((f.FiltrationSetup ? 2.8 : 1.5) * BD + w.ObliqueDX + 40 * LU);

    // The Draw positions are where the cylinders are drawn: the left end and the height of the top
    // rim's centre line. Half the oblique offset places them midway between the front and the back
    // of the scene.
    f.BeakerDrawX = 14 * LU + w.ObliqueDX / 2;
    f.BeakerDrawY = f.BeakerTop + w.ObliqueDY / 2;
    f.FunnelDrawX = static_cast<float>(w.ObliqueDX / 2 + 1.8 * BD - 6 * LU);
    f.FunnelDrawY = static_cast<float>(0.8 * f.BeakerTop - 30 * LU);
    f.ReceiverDrawX = static_cast<float>(14 * LU + 1.3 * BD + w.ObliqueDX / 2);
    f.ReceiverDrawY = static_cast<float>(f.BeakerTop + 0.33 * f.BeakerHeight + w.ObliqueDY / 2);

    // The Left and SurfaceY values are the vessel bounds in world coordinates, at the front of the
    // scene, and so differ from the drawn positions by about half the oblique offset.
    f.BeakerLeft = 20 * LU;
    // With the default heights this is 1800 + 2200 + 900 = 4900, which is 450 below the centre
    // line of the drawn liquid rim at 4450.
    f.BeakerSurfaceY = f.BeakerTop + f.EmptyHeight + w.ObliqueDY;
    f.FunnelLeft = f.FunnelDrawX - w.ObliqueDX / 2;
    f.FunnelSurfaceY = f.FunnelDrawY + f.FunnelEmptyHeight + w.ObliqueDY / 2;
    f.ReceiverLeft = f.ReceiverDrawX - w.ObliqueDX / 2;
    // These shifts move the receiver's bound and not its drawing; a scale of exactly 1 gets
    // neither.
    if (w.ScreenScale < 1) f.ReceiverLeft = static_cast<float>(f.ReceiverLeft + 0.03 * BD);
    if (w.ScreenScale > 1) f.ReceiverLeft = f.ReceiverLeft + w.Diameter;
    f.ReceiverSurfaceY = f.ReceiverDrawY + f.ReceiverEmptyHeight + w.ObliqueDY / 2;
}

void RedrawScene(SceneBox& f) {
    f.Caja.hide();
    // Must precede the resizing and the drawing, which read the sizes and positions it stores.
    ComputeSceneGeometry(f);
    f.Caja.setWidth(f.world.SceneWidth);
    f.Caja.setHeight(f.world.SceneHeight);
    // The cylinders are painted by flood fill, which spreads over the colour it finds, so remains
    // of an earlier drawing would change the painted areas.
    f.Caja.surface().clear();
    DrawBeaker(f);
    if (f.FiltrationSetup) {
        DrawReceiver(f, f.ReceiverEmptyHeight, f.ReceiverLiquidHeight);
        DrawFunnel(f, f.FunnelEmptyHeight, f.FunnelLiquidHeight, f.FiltrationOn);
    }
    f.Caja.surfaceChanged();
    f.Caja.show();
}

namespace {

constexpr Rgb kPurple{150, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

// The six colours of one cylinder: rim, base, sides, inside of the rim,
// inside of the base, body.
struct CylinderColours {
    Rgb rim, base, sides, opening, baseInside, body;
};

// One vessel cylinder at the scene's aspect, outline 2 pixels, back of the base 1.
// A cylinder object not created yet draws nothing.
void drawVesselCylinder(SceneBox& f, CCilindro* cylinder, float Lx, float Ly, float Ix, float Iy, float Control_Linea,
                        const CylinderColours& c) {
    if (!cylinder) return;
    const World& w = f.world;
    // Ratio of the ellipses' vertical to horizontal radius. 1.5 * ObliqueDX is ObliqueDY, so this
    // is the depth offset over the diameter: 900 / 4000 = 0.225.
    const float pr = static_cast<float>(1.5 * w.ObliqueDX / w.BeakerDiameter);
    cylinder->Cilindro(f.Caja, Lx, Ly, Ix, Iy, pr, 2, 1, Control_Linea, c.rim.r, c.rim.g, c.rim.b, c.base.r, c.base.g,
                       c.base.b, c.sides.r, c.sides.g, c.sides.b, c.opening.r, c.opening.g, c.opening.b, c.baseInside.r,
                       c.baseInside.g, c.baseInside.b, c.body.r, c.body.g, c.body.b);
}

float vesselWidth(const World& w) { return static_cast<float>(1.02 * w.BeakerDiameter); }

// The funnel's stem: its left side and top, and its width and length.
struct Stem {
    float left, top, width, length;
};

Stem stemOf(const SceneBox& f, float emptyHeight, float liquidHeight) {
    const World& w = f.world;
    const float LU = w.LengthUnit;
    Stem s{};
    s.width = 40 * LU;
    s.length = 80 * LU;
    // 0.51 of the diameter is half of vesselWidth, which centres the stem under the funnel.
    s.left = static_cast<float>(0.51 * w.BeakerDiameter + f.FunnelDrawX - s.width / 2);
    const float filterY = f.FunnelDrawY + emptyHeight + liquidHeight;
    // Just below the front of the filter's base: for a diameter of 4000 and ObliqueDY 900 that
    // front lies 459 plus one LengthUnit under filterY, and the stem starts 477 under it.
    s.top = static_cast<float>(filterY + 0.53 * w.ObliqueDY);
    return s;
}

void drawFunnelParts(SceneBox& f, float emptyHeight, float liquidHeight, bool flowing) {
    const World& w = f.world;
    const float Lx = vesselWidth(w), Ix = f.FunnelDrawX;
    const float liquidY = f.FunnelDrawY + emptyHeight;
    const float filterY = f.FunnelDrawY + emptyHeight + liquidHeight;
    const auto empty = [&] {
        drawVesselCylinder(f, f.FunnelCylinder.get(), Lx, emptyHeight, Ix, f.FunnelDrawY, 0,
                           {kPurple, f.FiltrateShadeColor, kPurple, f.GlassColor, f.FiltrateColor, f.GlassColor});
    };
    // The 0.1 starts the side lines at 0.9 of liquidY, above the liquid's rim, so they run on into
    // the empty part.
    const auto liquid = [&] {
        drawVesselCylinder(f, f.FunnelLiquidCylinder.get(), Lx, liquidHeight, Ix, liquidY, 0.1f,
                           {f.FiltrateShadeColor, kPurple, kPurple, f.FiltrateColor, f.FiltrateColor, f.FiltrateColor});
    };
    const auto filter = [&] {
        const Rgb rim = flowing ? f.LiquidShadeColor : f.FiltrateShadeColor;
        drawVesselCylinder(f, f.FilterCylinder.get(), Lx, w.LengthUnit, Ix, filterY, 0.1f,
                           {rim, kPurple, kPurple, kWhite, kWhite, kWhite});
    };
    // Neighbouring parts share an ellipse, at liquidY and at filterY, and the later part paints
    // over the earlier one. The order therefore decides whose rim or base colour remains there.
    if (flowing) {
        filter();
        liquid();
        empty();
    } else {
        empty();
        liquid();
        filter();
    }
}

void drawStem(SceneBox& f, const Stem& s) {
    const World& w = f.world;
    platform::Surface& surface = f.Caja.surface();
    surface.setDrawWidth(2);
    surface.line(s.left, s.top, s.left, s.top + s.length, kPurple);
    surface.line(s.left + s.width, s.top, s.left + s.width, s.top + s.length, kPurple);
    // The mouth: the front half at the outline's width, the back half thinner.
    constexpr double halfTurn = 3.1415927f;
    // Twice the aspect of the vessels, 0.45 against 0.225, so the small mouth looks rounder.
    const float aspect = static_cast<float>(3 * w.ObliqueDX / w.BeakerDiameter);
    const float mouthX = s.left + s.width / 2, mouthY = s.top + s.length;
    surface.arc(mouthX, mouthY, s.width / 2, kPurple, halfTurn, 0.0, aspect);
    surface.setDrawWidth(1);
    surface.arc(mouthX, mouthY, s.width / 2, kPurple, 0.0, halfTurn, aspect);
}

// The filtrate inside the stem (shpAgua1) and falling into the receiving
// vessel (shpAgua2); their sizes follow the screen class.
void placeStreams(SceneBox& f, const Stem& s) {
    const World& w = f.world;
    const float LU = w.LengthUnit;
    float width = 8 * LU;
    float fallLeft = s.left + s.width - 3 * LU;
    float fallHeight = f.ReceiverEmptyHeight - 10 * LU;
    if (w.ScreenScale > 1) fallLeft = s.left + s.width - 5 * LU;
    if (w.ScreenScale < 1) {
        fallHeight = f.ReceiverEmptyHeight + 10 * LU;
        width = 10 * LU;
    }
    // The extra 6 units carry this stream past the mouth to exactly the height where shpAgua2
    // begins, so the two join without a gap. Change both together.
    f.shpAgua1.move(s.left + s.width - 8 * LU, s.top, width, s.length + 6 * LU);
    f.shpAgua1.setFillColor(f.FiltrateShadeColor);
    f.shpAgua2.move(fallLeft, s.top + s.length + 6 * LU, width, fallHeight);
    f.shpAgua2.setFillColor(f.FiltrateShadeColor);
}

}  // namespace

// Relies on positions from ComputeSceneGeometry and does not clear the box, so it paints over what
// is there.
void DrawBeaker(SceneBox& f) {
    const World& w = f.world;
    const float Lx = vesselWidth(w);
    drawVesselCylinder(f, f.BeakerCylinder.get(), Lx, f.EmptyHeight, f.BeakerDrawX, f.BeakerDrawY, 0,
                       {kPurple, f.LiquidShadeColor, kPurple, f.GlassColor, f.LiquidColor, f.GlassColor});
    // The liquid's rim lies on the base of the empty part, hence the offset by EmptyHeight, and is
    // drawn second so that its colours prevail.
    drawVesselCylinder(f, f.BeakerLiquidCylinder.get(), Lx, static_cast<float>(1.01 * w.LiquidHeight), f.BeakerDrawX,
                       f.BeakerDrawY + f.EmptyHeight, 0.1f,
                       {f.LiquidShadeColor, kPurple, kPurple, f.LiquidColor, f.LiquidColor, f.LiquidColor});
    f.Caja.surfaceChanged();
}

void DrawReceiver(SceneBox& f, float emptyHeight, float liquidHeight) {
    const World& w = f.world;
    // Smaller screens draw the vessel 2 % narrower and shifted right by as much.
    const double widthFactor = w.ScreenScale >= 1 ? 1.02 : 1.0;
    const float Lx = static_cast<float>(widthFactor * w.BeakerDiameter);
    // The right edge stays put: with a diameter of 4000 the narrow vessel starts 80 further right
    // and is 80 narrower.
    const float Ix = static_cast<float>(f.ReceiverDrawX + (1.02 - widthFactor) * w.BeakerDiameter);
    drawVesselCylinder(f, f.ReceiverCylinder.get(), Lx, emptyHeight, Ix, f.ReceiverDrawY, 0,
                       {kPurple, f.FiltrateShadeColor, kPurple, f.GlassColor, f.FiltrateColor, f.GlassColor});
    drawVesselCylinder(f, f.ReceiverLiquidCylinder.get(), Lx, liquidHeight, Ix, f.ReceiverDrawY + emptyHeight, 0.1f,
                       {f.LiquidShadeColor, kPurple, kPurple, f.FiltrateColor, f.FiltrateColor, f.FiltrateColor});
    f.Caja.surfaceChanged();
}

// The heights given here place the funnel's parts and stem, while the falling stream takes its
// length from the stored ReceiverEmptyHeight. FunnelSurfaceY is not updated, so a changed empty
// height needs the geometry computed again.
void DrawFunnel(SceneBox& f, float emptyHeight, float liquidHeight, bool flowing) {
    const Stem stem = stemOf(f, emptyHeight, liquidHeight);
    drawFunnelParts(f, emptyHeight, liquidHeight, flowing);
    f.shpAgua1.setVisible(flowing);
    f.shpAgua2.setVisible(flowing);
    drawStem(f, stem);
    // Runs even when the streams are hidden, so they are already in place when shown.
    placeStreams(f, stem);
    f.Caja.surfaceChanged();
}

}  // namespace vesmora
