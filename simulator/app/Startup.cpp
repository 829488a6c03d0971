// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "ResetScene.h"
#include "platform/system/WindowFunctions.h"
#include "platform/toolkit/Desktop.h"
#include "simulator/core/Module.h"
#include "simulator/window/Layout.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

namespace {

// Finds the window of the copy already running, restores it when minimised
// and brings it to the front.
void activateFirstInstance(Separacio& f) {
    const std::string windowClass = WindowClassName(&f);
    // The title is read before the caption changes below, since it is what the other copy's window
    // is searched by.
    const std::string title = f.caption();
    // With a different caption, this window no longer matches the title, so the search cannot find
    // this copy itself.
    f.setCaption("Otra instancia");
    const platform::WindowHandle other = platform::FindWindowA(windowClass, title);
    if (platform::IsIconic(other)) platform::ShowWindow(other, platform::SW_RESTORE);
    platform::SetForegroundWindow(other);
}

}  // namespace

// Only stores the texts. LoadSeparacio calls it before ResetScene, which puts TextDissolution in
// the theory panel.
void BuildTheoryTexts(SeparacioData& f) {
    f.TextDissolution =
        "Quan es fa la mescla d'un sòlid i un líquid, si el sòlid és soluble, les seves partícules van passant a la "
        "dissolució degut als xocs amb les partícules de dissolvent, que es mouen contínuament al seu voltant. La "
        "quantitat dissolta depèn de la solubilitat del sòlid.";
    f.TextFiltration =
        "La filtració permet separar un sòlid insoluble del dissolvent. Les partícules de sòlid no passen a través del "
        "filtre i sí ho fan les partícules de dissolvent. En el cas d'un sòlid parcialment soluble, passarà a través "
        "del filtre la part soluble, però no la insoluble.";
    f.TextEvaporation =
        "Amb l'evaporació, el dissolvent passa a estat gasós, amb el que queda el sòlid en el fons del vas. Si es "
        "vulgués recuperar el dissolvent, s'hauria de fer passar per un conducte fred per provocar la seva "
        "condensació.";
    f.TextCrystallization =
        "L'operació de cristal·lització es mostra en tres etapes: primer s'escalfa la dissolució per assegurar la "
        "completa dissolució d'aquestes substàncies, després s'evapora part del dissolvent i per últim es deixa "
        "refredar. Els cristalls es van formant molt lentament.";
}

// Expects DetectScreen and ReadCalibration to have filled the World already. The check for another
// copy comes first, so a second copy returns before any shape is made or layout done. The rest
// sets the values that ResetScene copies from, then calls it.
bool LoadSeparacio(Separacio& f, platform::InstanceGuard* guard) {
    World& w = f.world;
    if (guard) {
        guard->registerWindow(f);
        if (guard->anotherInstanceRunning()) {
            activateFirstInstance(f);
            platform::quitProgram();
            return false;
        }
    }
    f.Cercle[0].hide();
    f.shpCara.hide();
    f.shpAgua1.hide();
    f.shpAgua2.hide();
    // The window owns these three shapes, which are made before ResetScene redraws the scene.
    f.BeakerCylinder = std::make_unique<CCilindro>();
    f.BeakerLiquidCylinder = std::make_unique<CCilindro>();
    f.Plate = std::make_unique<CBase>();
    BuildTheoryTexts(f);
    f.maximize();
    f.setBackColor({220, 255, 255});
    f.GlassColor = {255, 255, 200};
    w.ModelFactor = 1;
    // Must come before DefaultDiameter is copied below; it sets that diameter to 64.
    SetDefaults(w);
    LayoutControls(f);
    if (w.ScreenRescale) ScaleControls(f);
    w.LatticeSpacing = 1;
    // ResetScene copies TunedDiameter into Diameter, so the tuned value needs a start here.
    w.TunedDiameter = w.DefaultDiameter;
    w.Diameter = w.DefaultDiameter;
    // ReadCalibration gives at least 4 per side, so the solid has 4 to 6 per side, or 64 to 216
    // particles. A calibrated count of 1000 gives 10 per side, is cut to 6 and makes 216, which
    // fits in 16 bits.
    if (w.ParticlesPerSide > 6) w.ParticlesPerSide = 6;
    w.SolidCountSetting = static_cast<int16_t>(w.ParticlesPerSide * w.ParticlesPerSide * w.ParticlesPerSide);
    f.Caja.show();
    ResetScene(f);
    f.lblPropietats.setCaption(f.TextDissolution);
    f.tmrRellotge.setInterval(20);
    f.picCrono.hide();
    return true;
}

}  // namespace vesmora
