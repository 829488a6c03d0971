// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/system/WordProcessor.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/ScrollBar.h"
#include "platform/toolkit/TextBox.h"
#include "platform/toolkit/Window.h"
#include "simulator/drawing/SceneBox.h"
#include "simulator/solid/CSolido.h"
#include "simulator/window/Help.h"
#include "simulator/window/ReadoutWindow.h"

namespace vesmora {

// The main window "Mètodes de separació": the scene box with its particle
// circles (SceneBox), the buttons and panels of the processes, the scroll bars
// and the menus. Its data apart from the controls (index lists, phase flags,
// vessel geometry, colours, texts, and the shared module `world`) is
// SeparacioData, under the scene box.
class Separacio : public platform::Window, public SceneBox {
public:
    explicit Separacio(World& world);
    ~Separacio() override;

    // Controls (the scene box and its shapes come first, from SceneBox).
    platform::Label& lblSolid;
    platform::Label& lblMescla;
    platform::Timer& tmrRellotge;
    platform::Timer& Crono;
    platform::PictureBox& picCrono;
    platform::Button& cmdIniciCrono;
    platform::Button& cmdTancarCrono;
    platform::Label& lblTempus;
    platform::Label& lblMinSeg;
    platform::Label& lblMinuts;
    platform::Label& lblSegons;
    platform::Label& lblCent;
    platform::PictureBox& picPropietats;
    platform::Label& lblPropietats;
    platform::Button& cmdEmbut;
    platform::Button& cmdEscalfa;
    platform::Button& cmdEvapora;
    platform::Button& cmdCristal;
    platform::Button& cmdZoom1;
    platform::Button& cmdZoom2;
    platform::Label& lblLiquid;
    platform::Label& lblLiquidMax;
    platform::Label& lblLiquidMin;
    platform::ScrollBar& VScrollLiquid;
    platform::ScrollBar& VScrollTemp;
    platform::TextBox& txtTemp;
    platform::Label& lblTemp;
    platform::Label& lblTempMax;
    platform::Label& lblTempMin;
    platform::TextBox& txtNombreP;
    platform::TextBox& txtNombrePL;
    platform::TextBox& txtNombrePS0;
    platform::TextBox& txtNombrePS1;

    // Menus.
    platform::MenuItem& mnuArxiu;
    platform::MenuItem& ArxiuText;
    platform::MenuItem& ArxiuInformE;
    platform::MenuItem& ArxiuInformExem;
    platform::MenuItem& ArxiuInformFitxa;
    platform::MenuItem& ArxiuSortir;
    platform::MenuItem& mnuAccions;
    platform::MenuItem& AccionsInici;
    platform::MenuItem& AccionsCongelar;
    platform::MenuItem& AccionsMarcar;
    platform::MenuItem& AccionsAgitar;
    platform::MenuItem& mnuEines;
    platform::MenuItem& EinesPsolid;
    platform::MenuItem& EinesPsolidA;
    platform::MenuItem& EinesPsolidD;
    platform::MenuItem& EinesDiam;
    platform::MenuItem& EinesDiamAfAu;
    platform::MenuItem& EinesDiamAfDi;
    platform::MenuItem& EinesCrono;
    platform::MenuItem& mnuMD;
    platform::MenuItem& MesclaESolid;
    std::array<platform::MenuItem*, 7> MesclaESolidN{};  // items 1..6
    platform::MenuItem& MesclaTemp;
    platform::MenuItem& MesclaDSolid;
    platform::MenuItem& mnuSeparacio;
    platform::MenuItem& SFiltracio;
    platform::MenuItem& SEvaporacio;
    platform::MenuItem& SCristalitzacio;
    platform::MenuItem& mnuFinestra;
    platform::MenuItem& FinPre;
    platform::MenuItem& FinTeo;
    platform::MenuItem& FinProp;
    platform::MenuItem& FinGuia;
    platform::MenuItem& mnuAjuda;
    // The readout's menu, after the others so that they keep their places.
    platform::MenuItem& mnuMesures;
    platform::MenuItem& MesuresLectura;
    // The lines the graph draws, each checked while it is drawn.
    std::array<platform::MenuItem*, kGraphLines> MesuresLinia{};

    // The word processor while a report command runs, and its selection.
    std::shared_ptr<platform::WordApplication> WordApp;
    std::shared_ptr<platform::WordSelection> WordSelection;
    // The help window "Ajuda".
    frmAjuda Ajuda;
    // The readout window "Mesures".
    frmMesures Mesures;

    // The block of the current solid.
    std::unique_ptr<CSolido> Solid;

    // The menu item of a solid 1..6.
    platform::MenuItem& solidItem(int kind) { return *MesclaESolidN.at(kind); }
};

}  // namespace vesmora
