// SPDX-License-Identifier: GPL-3.0-or-later
#include "Separacio.h"

#include "ControlNames.h"
#include "ReadoutGraph.h"

namespace vesmora {

using platform::Font;
using platform::TextAlign;

namespace {

// Builds the main window of the simulator in its starting state. The constructor's initialiser
// list creates the controls, timers and menus, and its body gives them their looks, captions,
// ranges and enabled states. Most places are left to LayoutControls; only the first circle and the
// chronometer's controls get theirs here. The event handlers in other files reach all of this
// through the members of Separacio, and a solid has to be chosen before the menus let the
// experiment go on.
constexpr Rgb kButtonFace{240, 240, 240};

// Returns the control under its own type, so that a call such as setBackColor can follow. Width
// comes before height here, the reverse of the rows in Layout.cpp.
template <class T>
T& placed(T& c, float left, float top, float width, float height) {
    c.move(left, top, width, height);
    return c;
}

// Touches only the caption and the text colour, so a font set earlier is kept.
platform::Label& label(platform::Label& l, const std::string& caption, Rgb fore) {
    l.setCaption(caption);
    l.setForeColor(fore);
    return l;
}

// Callers pass graphical as true together with a colour of their own, and as false with
// kButtonFace.
platform::Button& button(platform::Button& b, const std::string& caption, Rgb back, bool graphical) {
    b.setCaption(caption);
    b.setGraphical(graphical);
    b.setBackColor(back);
    return b;
}

// Starts from a default Font, so setting it on a control replaces the family and size as well as
// the weight.
Font boldFont() {
    Font f;
    f.bold = true;
    return f;
}

}  // namespace

Separacio::Separacio(World& w)
    : platform::Window("Separacio"),
      SceneBox(*this, w),
      lblSolid(add<platform::Label>("lblSolid", &Caja)),
      lblMescla(add<platform::Label>("lblMescla", &Caja)),
      tmrRellotge(addTimer("tmrRellotge", 20, false)),
      Crono(addTimer("Crono", 100, false)),
      picCrono(add<platform::PictureBox>("picCrono")),
      cmdIniciCrono(add<platform::Button>("cmdIniciCrono", &picCrono)),
      cmdTancarCrono(add<platform::Button>("cmdTancarCrono", &picCrono)),
      lblTempus(add<platform::Label>("lblTempus", &picCrono)),
      lblMinSeg(add<platform::Label>("lblMinSeg", &picCrono)),
      lblMinuts(add<platform::Label>("lblMinuts", &picCrono)),
      lblSegons(add<platform::Label>("lblSegons", &picCrono)),
      lblCent(add<platform::Label>("lblCent", &picCrono)),
      picPropietats(add<platform::PictureBox>("picPropietats")),
      lblPropietats(add<platform::Label>("lblPropietats", &picPropietats)),
      cmdEmbut(add<platform::Button>("cmdEmbut")),
      cmdEscalfa(add<platform::Button>("cmdEscalfa")),
      cmdEvapora(add<platform::Button>("cmdEvapora")),
      cmdCristal(add<platform::Button>("cmdCristal")),
      cmdZoom1(add<platform::Button>("cmdZoom1")),
      cmdZoom2(add<platform::Button>("cmdZoom2")),
      lblLiquid(add<platform::Label>("lblLiquid")),
      lblLiquidMax(add<platform::Label>("lblLiquidMax")),
      lblLiquidMin(add<platform::Label>("lblLiquidMin")),
      VScrollLiquid(add<platform::ScrollBar>("VScrollLiquid")),
      VScrollTemp(add<platform::ScrollBar>("VScrollTemp")),
      txtTemp(add<platform::TextBox>("txtTemp")),
      lblTemp(add<platform::Label>("lblTemp")),
      lblTempMax(add<platform::Label>("lblTempMax")),
      lblTempMin(add<platform::Label>("lblTempMin")),
      txtNombreP(add<platform::TextBox>("txtNombreP")),
      txtNombrePL(add<platform::TextBox>("txtNombrePL")),
      txtNombrePS0(add<platform::TextBox>("txtNombrePS0")),
      txtNombrePS1(add<platform::TextBox>("txtNombrePS1")),
      mnuArxiu(menuBar().add("mnuArxiu", "&Arxiu")),
      ArxiuText(mnuArxiu.add("ArxiuText", "Document de text")),
      ArxiuInformE(mnuArxiu.add("ArxiuInformE", "Elaboració d'informe (Word)")),
      ArxiuInformExem(ArxiuInformE.add("ArxiuInformExem", "Exemple")),
      ArxiuInformFitxa(ArxiuInformE.add("ArxiuInformFitxa", "Fitxa per emplenar")),
      ArxiuSortir(mnuArxiu.add("ArxiuSortir", "Sortir")),
      mnuAccions(menuBar().add("mnuAccions", "A&ccions")),
      AccionsInici(mnuAccions.add("AccionsInici", "Tornar a situació inicial")),
      AccionsCongelar(mnuAccions.add("AccionsCongelar", "Congelar imatge")),
      AccionsMarcar(mnuAccions.add("AccionsMarcar", "Marcar/Desmarcar partícules")),
      AccionsAgitar(mnuAccions.add("AccionsAgitar", "Agitar la mescla")),
      mnuEines(menuBar().add("mnuEines", "&Eines")),
      EinesPsolid(mnuEines.add("EinesPsolid", "Nombre de partícules")),
      EinesPsolidA(EinesPsolid.add("EinesPsolidA", "Augmentar")),
      EinesPsolidD(EinesPsolid.add("EinesPsolidD", "Disminuir")),
      EinesDiam(mnuEines.add("EinesDiam", "Diàmetre")),
      EinesDiamAfAu(EinesDiam.add("EinesDiamAfAu", "Afinar (+)")),
      EinesDiamAfDi(EinesDiam.add("EinesDiamAfDi", "Afinar (-)")),
      EinesCrono(mnuEines.add("EinesCrono", "Cronòmetre")),
      mnuMD(menuBar().add("mnuMD", "&Preparació de la mescla/dissolució")),
      MesclaESolid(mnuMD.add("MesclaESolid", "Sòlid de solubilitat semblant a ")),
      MesclaTemp(mnuMD.add("MesclaTemp", "Temperatura")),
      MesclaDSolid(mnuMD.add("MesclaDSolid", "Afegir sòlid")),
      mnuSeparacio(menuBar().add("mnuSeparacio", "&Separacio")),
      SFiltracio(mnuSeparacio.add("SFiltracio", "Filtració")),
      SEvaporacio(mnuSeparacio.add("SEvaporacio", "Evaporacio")),
      SCristalitzacio(mnuSeparacio.add("SCristalitzacio", "Cristal·lització")),
      mnuFinestra(menuBar().add("mnuFinestra", "&Finestra")),
      FinPre(mnuFinestra.add("FinPre", "Presentació")),
      FinTeo(mnuFinestra.add("FinTeo", "Introducció teòrica")),
      FinProp(mnuFinestra.add("FinProp", "Propostes de treball")),
      FinGuia(mnuFinestra.add("FinGuia", "Guia didàctica")),
      mnuAjuda(menuBar().add("mnuAjuda", "A&juda")),
      mnuMesures(menuBar().add("mnuMesures", "&Mesures")),
      MesuresLectura(mnuMesures.add("MesuresLectura", "Lectura i gràfica")) {
    setCaption("Mètodes de separació");
    for (int k = 0; k < kGraphLines; ++k) {
        MesuresLinia[k] =
            &mnuMesures.add("MesuresLinia" + std::to_string(k), std::string("Gràfica: ") + GraphLineName(k));
        MesuresLinia[k]->setChecked(true);
    }

    // The scene box and its shapes.
    Caja.setBorder(false);
    Caja.setBackColor(GlassColor);
    platform::Shape& first = Cercle[0];
    first.move(960, 4680, 255, 255);
    first.setFillColor({0, 0, 255});
    first.setBorderColor({0, 0, 255});
    first.setOpaque(true);
    for (platform::Shape* s : {&shpAgua1, &shpAgua2}) {
        s->setHasBorder(false);
        s->setOpaque(true);
        s->setFillColor({128, 255, 128});
    }
    shpCara.setOpaque(true);
    shpCara.hide();
    for (platform::Label* l : {&lblSolid, &lblMescla}) {
        l->setFont(boldFont());
        l->setForeColor({0, 0, 192});
        l->setAutoSize(true);
    }
    lblSolid.setCaption("Tipus de sòlid");
    lblMescla.setCaption("Tipus de mescla");

    // The chronometer panel.
    picCrono.setBackColor({255, 255, 192});
    placed(cmdIniciCrono, 2400, 960, 375, 375).setBackColor(kButtonFace);
    placed(button(cmdTancarCrono, "Tancar", {224, 224, 224}, true), 2280, 0, 735, 255);
    Font corsiva{"Monotype Corsiva", 9.75f, false, true};
    lblTempus.setFont(corsiva);
    placed(label(lblTempus, "Tempus fugit", {0, 0, 0}), 480, 0, 900, 225).setBackColor({255, 255, 192});
    placed(label(lblMinSeg, " Minuts     Segons", {0, 0, 0}), 240, 1080, 1275, 195).setBackColor({255, 255, 192});
    lblTempus.setAutoSize(true);
    lblMinSeg.setAutoSize(true);
    const float digitLefts[] = {240, 960, 1680};
    platform::Label* digits[] = {&lblMinuts, &lblSegons, &lblCent};
    for (int i = 0; i < 3; ++i) {
        platform::Label& d = *digits[i];
        d.setBackColor({128, 255, 128});
        d.setBorder(true);
        d.setAlignment(TextAlign::Right);
        d.setFontSize(18);
        placed(d, digitLefts[i], 480, 570, 555);
    }

    // The theory panel.
    picPropietats.setBorder(false);
    lblPropietats.setFont(Font{"Arial", 12, true, true});
    label(lblPropietats, "Propietats", {0, 0, 255});

    // Process buttons.
    button(cmdEmbut, "Emplenar l'embut", {192, 255, 192}, true);
    button(cmdEscalfa, "Escalfament", {255, 0, 0}, true);
    button(cmdEvapora, "Evaporació del líquid", {0, 255, 255}, true);
    button(cmdCristal, "Cristal.lització", {255, 255, 255}, true);
    button(cmdZoom1, "Zoom cristall 1", kButtonFace, false);
    button(cmdZoom2, "Zoom cristall 2", kButtonFace, false);

    // Scroll bars with their labels and text box.
    label(lblLiquid, "Evaporació prèvia a la cristal·litació. Deixar ...", {0, 0, 255});
    label(lblLiquidMax, "Tot el líquid", {0, 0, 255});
    label(lblLiquidMin, "1/4 de líquid", {0, 0, 255});
    VScrollLiquid.setRange(100, 0);
    VScrollTemp.setRange(70, 20);
    VScrollTemp.setValue(20);
    // An arrow moves a bar by one degree (or one hundredth of the level), a
    // click on its trough by ten: 20 to 70 °C in five clicks.
    for (platform::ScrollBar* s : {&VScrollLiquid, &VScrollTemp}) s->setSteps(1, 10);
    txtTemp.setAlignment(TextAlign::Right);
    label(lblTemp, "ºC", {64, 0, 64}).setAlignment(TextAlign::Right);
    lblTemp.setAutoSize(true);
    label(lblTempMax, "Temperatura màxima", {255, 0, 0});
    label(lblTempMin, "Temperatura mínima", {0, 0, 255});
    for (platform::TextBox* t : {&txtNombreP, &txtNombrePL, &txtNombrePS0, &txtNombrePS1}) {
        t->setText("Text1");
        t->hide();
    }

    // The six solids, and the shortcuts of the diameter tuning.
    const char* solids[] = {"Sal comuna",   "Pols de marbre", "Sulfat cúpric",
                            "Pols de guix", "Sorra",          "Nitrat potàssic"};
    for (int k = 1; k <= 6; ++k)
        MesclaESolidN[k] = &MesclaESolid.add("MesclaESolid" + std::to_string(k), solids[k - 1]);
    EinesDiamAfAu.setShortcut("Ctrl+A");
    EinesDiamAfDi.setShortcut("Ctrl+D");
    AccionsAgitar.setEnabled(false);
    MesclaDSolid.setEnabled(false);
    mnuSeparacio.setEnabled(false);
    DescribeControls(*this);
}

// Defined here and not in the header, so code that only includes the header does not need the full
// types behind the members to destroy a Separacio.
Separacio::~Separacio() = default;

}  // namespace vesmora
