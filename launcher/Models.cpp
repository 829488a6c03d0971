// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models.h"

#include <cmath>

#include "CalibrationResult.h"
#include "ControlNames.h"
#include "ModelsCommands.h"
#include "Paths.h"
#include "TitleLayout.h"
#include "platform/system/Random.h"

namespace lumaret {

namespace {

constexpr platform::Rgb kTitleBlue{0, 0, 255};
constexpr platform::Rgb kBoxColour{175, 255, 210};
// Eight pixels of the design screen.
constexpr float kEdgeMargin = 120;

void makeTitleLabel(platform::Label& l, platform::Font font) {
    l.setAutoSize(true);
    l.setFont(font);
    l.setForeColor(kTitleBlue);
    l.setTransparent(true);
}

void makeBar(platform::Label& bar) {
    bar.setBackColor(kTitleBlue);
    bar.setBorder(false);
}

void makeCloseButton(platform::Button& b) {
    b.setCaption("Tancar");
    b.setFont({"MS Sans Serif", 9.75f, false, false});
    b.setBackColor({212, 208, 200});
    b.setCancel(true);
}

// A particle of the title window: a blue shade drawn at random, 1 to 255.
platform::Rgb randomBlueShade() {
    // A draw of 0 gives 1, and a draw of 0.5 gives 128.
    const int b = static_cast<int>(std::floor(255.0f * platform::rnd() + 1.0f));
    return {75, 175, b};
}

}  // namespace

Models::Models(Module& module, std::string calibrationPath, std::string simulatorPath)
    : platform::Window("Models"),
      lblTitol(add<platform::Label>("lblTitol(0)")),
      lblSubtitol(add<platform::Label>("lblSubtitol")),
      lblFi(add<platform::Label>("lblFi")),
      shpBarra1(add<platform::Label>("shpBarra1")),
      shpBarra2(add<platform::Label>("shpBarra2")),
      shpBarra3(add<platform::Label>("shpBarra3")),
      lblCalibratge(add<platform::Label>("lblCalibratge")),
      Caja(add<platform::PictureBox>("Caja")),
      picSobre(add<platform::PictureBox>("picSobre")),
      picRecom(add<platform::PictureBox>("picRecom")),
      cmdSobre(add<platform::Button>("cmdSobre")),
      cmdRecom(add<platform::Button>("cmdRecom")),
      tmrRellotge(addTimer("tmrRellotge", 50, false)),
      mnuOpcions(menuBar().add("mnuOpcions", "&Opcions")),
      OpcionsMinim(mnuOpcions.add("OpcionsMinim", "Minimitzar")),
      OpcionsSortir(mnuOpcions.add("OpcionsSortir", "Sortir")),
      ModelP(menuBar().add("ModelP", "")),
      FinRecom(menuBar().add("FinRecom", "Recomanacions d'ús")),
      mnuAutor(menuBar().add("mnuAutor", "Sobre aquest treball....")),
      Particles(Caja),
      module_(module),
      calibrationPath_(std::move(calibrationPath)),
      simulatorPath_(std::move(simulatorPath)) {
    setCaption("Brivanto");
    setBackColor({192, 192, 255});
    setPicture(kWaterPicture);
    setControlBox(false);
    // The particle box's border and the calibration's result under it end
    // the layout on the right: kept off the screen's edge.
    setEdgeMargin(kEdgeMargin);
    setMaxButton(false);

    makeTitleLabel(lblTitol, {"Arial", 18, false, true});
    makeTitleLabel(lblSubtitol, {"Arial", 24, false, false});
    lblSubtitol.setPointer(platform::Pointer::Custom);  // the pointing hand
    makeTitleLabel(lblFi, {"Arial Black", 21.75f, false, false});
    for (platform::Label* bar : {&shpBarra1, &shpBarra2, &shpBarra3}) makeBar(*bar);
    lblCalibratge.setFont({"Arial", 9, false, false});
    lblCalibratge.setForeColor(kTitleBlue);
    lblCalibratge.setTransparent(true);

    Caja.setBorder(true);
    Caja.setPointer(platform::Pointer::Crosshair);
    makeCloseButton(cmdSobre);
    makeCloseButton(cmdRecom);

    onLoad = [this] { Load(); };
    tmrRellotge.onTick = [this] { Particles.StepParticles(); };
    ConnectTitleCommands(*this);
    DescribeControls(*this);
}

// The order matters: PlaceControls sets the unscaled layout, ScaleTitleLayout works on it, and the
// places that depend on BoxSize are worked out after that. ConfigureParticles comes late because
// it reads the world size and BoxSize.
void Models::Load() {
    maximize();
    PlaceControls();
    ModelP.setCaption("Mètodes de separació");

    Caja.surface().clear();
    Caja.setBackColor(kBoxColour);
    tmrRellotge.setEnabled(true);

    Particles.WorldX = Particles.WorldY = Particles.WorldZ = 5000;
    BoxSize = 3400;
    Particles.Diameter = 400;
    Caja.setTop(400);
    if (module_.ScreenRescale) ScaleTitleLayout(*this, module_.ScreenScale);
    // Keeps the right edge of the box at 14600 times the scale, whatever its width: at scale 1 a
    // box of 3400 starts at 11200.
    Caja.setLeft(14600 * module_.ScreenScale - BoxSize);
    // Uses BoxSize and not the height of Caja, which ConfigureParticles sets only later.
    lblCalibratge.move(Caja.left(), Caja.top() + BoxSize + 120 * module_.ScreenScale, BoxSize,
                       800 * module_.ScreenScale);
    lblCalibratge.setFontSize(9 * module_.ScreenScale);

    ConfigureParticles();
    ClearHoverFrames(*this);
}

// With written false the count plays no part in the text.
void Models::ShowCalibrationResult(int count, bool written) {
    lblCalibratge.setCaption(CalibrationResult(count, written));
}

// Sets the layout for a screen that needs no scaling, so it must run before ScaleTitleLayout. The
// panels and their buttons start hidden until a menu command shows them.
void Models::PlaceControls() {
    cmdSobre.hide();
    cmdSobre.move(10300, 8520, 1095, 375);
    picSobre.move(5550, 0, 6015, 9015);
    picSobre.loadPicture(AboutPicture(1));
    picSobre.hide();
    cmdRecom.hide();
    cmdRecom.move(6850, 8735, 1095, 375);
    picRecom.move(3550, 0, 4455, 9200);
    picRecom.loadPicture(RecommendationsPicture(1));
    picRecom.hide();

    lblTitol.move(5000, 5200);
    lblTitol.setFontSize(18);
    lblTitol.setCaption("Model basat en la teoria cineticomolecular");
    lblSubtitol.setFontSize(24);
    lblSubtitol.move(2000, 2000);
    lblSubtitol.setCaption("Mètodes de separació de mescles");
    shpBarra1.move(1600, 2000, 80, 2000);
    shpBarra2.move(4600, 4500, 80, 2000);
    shpBarra3.move(1600, 7000, 80, 2000);
    lblFi.move(2000, 8400);
    lblFi.setCaption("Fi ");
}

// The world reaches beyond the box on every side, so particles drift in and
// out of it; the box cuts off what lies outside.
void Models::ConfigureParticles() {
    // With a world of 5000 and a diameter of 400, x runs from -1000 to 4600, past both sides of a
    // box 3400 wide.
    Particles.LowWallX = -1000;
    Particles.LowWallY = -1500;
    Particles.LowWallZ = 0;
    // A circle of 400 at the front shrinks to 320 at the back. The value must not be 0 here:
    // ProjectParticle stores DrawSize only with a shrink, and FixOverlapOrder compares those
    // sizes.
    Particles.DepthShrink = 0.2f;
    // A world of 5000 gives shifts of 1000 each way, so depth runs at 45 degrees, up and to the
    // right. Both must be set before ConfigureOblique derives the length and angle from them.
    Particles.ObliqueDX = static_cast<float>(0.2 * Particles.WorldX);
    Particles.ObliqueDY = static_cast<float>(0.2 * Particles.WorldY);
    Particles.ConfigureOblique();
    Caja.setWidth(BoxSize);
    Caja.setHeight(BoxSize);
    tmrRellotge.setInterval(50);
    Particles.ParticleCount = 100;
    // Must be set before CreateParticles, which asks it for a colour once for each particle.
    Particles.circleColor = randomBlueShade;
    Particles.CreateParticles();
}

}  // namespace lumaret
