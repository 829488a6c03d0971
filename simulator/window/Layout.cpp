// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"

#include <optional>
#include <vector>

#include "Separacio.h"

namespace vesmora {

namespace {

// Places the controls and sets the scene's base sizes from tables of design values, each row
// giving height before width. LayoutControls applies the main table at factor 1 and sets the
// background colours. ScaleControls applies the tables again with the screen factor, always from
// the design values, so factors never build up. The theory panel is the exception:
// PlaceTheoryPanel moves it to a place chosen by the caller.
struct Entry {
    platform::Control& c;
    float left, top, height, width, fontSize;
    std::optional<Rgb> back;
};

constexpr Rgb kWindowBack{220, 255, 255};

// Built anew on each call, because the rows refer to the controls of f and take its current
// GlassColor. A font size of 0 or an empty colour means that the row leaves that property alone.
std::vector<Entry> layoutTable(Separacio& f) {
    const Rgb glass = f.GlassColor;
    return {
        {f.cmdCristal, 12800, 8000, 495, 1575, 10, {}},
        {f.cmdEmbut, 13500, 2000, 735, 1455, 10, {}},
        {f.cmdEscalfa, 9800, 7000, 495, 1455, 10, {}},
        {f.cmdEvapora, 12800, 7000, 735, 1695, 10, {}},
        {f.cmdZoom1, 13000, 8600, 500, 1500, 10, {}},
        {f.cmdZoom2, 13000, 9200, 500, 1500, 10, {}},
        {f.lblLiquid, 12900, 2600, 1215, 1575, 10, kWindowBack},
        {f.lblLiquidMax, 13320, 3960, 495, 1335, 10, kWindowBack},
        {f.lblLiquidMin, 13320, 6120, 495, 1335, 10, kWindowBack},
        {f.lblMescla, 100, 9400, 495, 1335, 12, glass},
        {f.picCrono, 11900, 4500, 1500, 3000, 0, {}},
        {f.picPropietats, 11000, 6700, 3500, 4700, 0, kWindowBack},
        {f.lblPropietats, 200, 200, 4500, 3800, 13, kWindowBack},
        {f.lblSolid, 100, 9000, 495, 1335, 12, glass},
        {f.lblTemp, 11000, 4960, 240, 210, 10, kWindowBack},
        {f.lblTempMax, 10320, 3960, 495, 1335, 10, kWindowBack},
        {f.lblTempMin, 10320, 6120, 495, 1335, 10, kWindowBack},
        {f.txtTemp, 10440, 4920, 315, 500, 10, {}},
        {f.VScrollLiquid, 12840, 3960, 2655, 375, 0, {}},
        {f.VScrollTemp, 9840, 3960, 2655, 375, 0, {}},
    };
}

// The chronometer's controls keep their design places as the base of scaling.
std::vector<Entry> chronometerDesign(Separacio& f) {
    // The same places and font sizes are set in the constructor of Separacio, so change both
    // together or the panel will shift when it is scaled.
    return {
        {f.lblMinuts, 240, 480, 555, 570, 18, {}},     {f.lblSegons, 960, 480, 555, 570, 18, {}},
        {f.lblCent, 1680, 480, 555, 570, 18, {}},      {f.lblMinSeg, 240, 1080, 195, 1275, 8.25f, {}},
        {f.lblTempus, 480, 0, 225, 900, 9.75f, {}},    {f.cmdTancarCrono, 2280, 0, 255, 735, 8.25f, {}},
        {f.cmdIniciCrono, 2400, 960, 375, 375, 0, {}},
    };
}

// Swaps the row's height and width into the order move expects. For cmdCristal at scale 0.5 this
// gives left 6400, top 4000, width 787.5, height 247.5 and font size 5.
void place(const Entry& e, float scale) {
    e.c.move(e.left * scale, e.top * scale, e.width * scale, e.height * scale);
    if (e.fontSize > 0) e.c.setFontSize(e.fontSize * scale);
}

// Also puts the liquid back to its full height, so calling this during an experiment would undo
// any change of level.
void applyBaseGeometry(Separacio& f, float scale) {
    World& w = f.world;
    w.SceneHeight = 10000 * scale;
    f.BeakerTop = 1800 * scale;
    w.BeakerDiameter = 4000 * scale;
    f.BeakerHeight = 6000 * scale;
    w.LiquidHeight = 3800 * scale;
    f.InitialLiquidHeight = 3800 * scale;
    f.Caja.move(1000 * scale, 200 * scale);
    f.BlockX = 0.5f * 4000 * scale;
    f.BlockYStart = 1500 * scale;
    f.BlockZ = 3000 * scale;
    f.ZoomOffsetY = -3000 * scale;
}

}  // namespace

void LayoutControls(Separacio& f) {
    f.setFontSize(12);
    applyBaseGeometry(f, 1.0f);
    // Must follow applyBaseGeometry, which sets both heights: 6000 - 3800 = 2200.
    f.EmptyHeight = f.BeakerHeight - f.world.LiquidHeight;
    f.Caja.setBackColor(f.GlassColor);
    for (const Entry& e : layoutTable(f)) {
        place(e, 1.0f);
        if (e.back) e.c.setBackColor(*e.back);
    }
}

void ScaleControls(Separacio& f) {
    const float s = f.world.ScreenScale;
    f.setFontSize(12 * s);
    f.world.LengthUnit = 10 * s;
    applyBaseGeometry(f, s);
    f.EmptyHeight = (6000 - 3800) * s;
    // Leaves picPropietats where PlaceTheoryPanel put it, but its label is still reset to the
    // table's size. A label size given by PlaceTheoryPanel therefore lasts only if that call comes
    // after this one.
    for (const Entry& e : layoutTable(f))
        if (&e.c != &f.picPropietats) place(e, s);
    for (const Entry& e : chronometerDesign(f)) place(e, s);
}

// Sets only the size of the label; its offset inside the panel comes from layoutTable.
void PlaceTheoryPanel(Separacio& f, const TheoryPanelPlace& base, const std::string& text) {
    const float s = f.world.ScreenScale;
    f.picPropietats.move(base.left * s, base.top * s, base.width * s, base.height * s);
    f.lblPropietats.setHeight(base.labelHeight * s);
    f.lblPropietats.setWidth(base.labelWidth * s);
    f.lblPropietats.setCaption(text);
}

}  // namespace vesmora
