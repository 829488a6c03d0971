#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/model/Button.h"
#include "platform/model/Label.h"
#include "platform/model/PictureBox.h"
#include "platform/model/ScrollBar.h"
#include "platform/model/ShapeArray.h"
#include "platform/model/TextBox.h"
#include "platform/model/Window.h"
#include "platform/system/WordProcessor.h"
#include "simulator/core/World.h"
#include "simulator/drawing/CBase.h"
#include "simulator/drawing/CCilindro.h"
#include "simulator/solid/CSolido.h"
#include "simulator/window/Help.h"

namespace vesmora {

using platform::Rgb;

// The main window "Mètodes de separació": the scene box with its particle
// circles, the buttons and panels of the processes, the scroll bars, the menus,
// and the window's own fields (index lists, phase flags, vessel geometry,
// colours, texts and drawing objects). The shared module is `world`.
class Separacio : public platform::Window {
public:
    explicit Separacio(World& world);
    ~Separacio() override;

    World& world;

    // Controls.
    platform::PictureBox& Caja;
    platform::ShapeArray Cercle;
    platform::Shape& shpAgua1;
    platform::Shape& shpAgua2;
    platform::Shape& shpCara;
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

    // Index lists and velocity copies.
    std::array<int16_t, kListEntries> ReleaseOrder{};
    std::array<int16_t, kListEntries> DissolvedList{};
    std::array<int16_t, kListEntries> ShuffleIn{};
    std::array<int16_t, kListEntries> ShuffleOut{};
    std::array<float, kParticleSlots> SavedVelX{}, SavedVelY{}, SavedVelZ{};
    int16_t DissolvedCount = 0;
    float SpeedUnit = 0;

    // Vessel geometry (twips).
    float BeakerHeight = 6000, BeakerTop = 1800, EmptyHeight = 2200, InitialLiquidHeight = 3800;
    float BeakerRadius = 2000, BeakerLeft = 200, BeakerSurfaceY = 4900;
    float BeakerDrawX = 0, BeakerDrawY = 0;
    float FunnelDrawX = 0, FunnelDrawY = 0, ReceiverDrawX = 0, ReceiverDrawY = 0;
    float FunnelLeft = 0, FunnelSurfaceY = 0, FunnelLiquidHeight = 0, FunnelEmptyHeight = 0, FunnelHeight = 0;
    float ReceiverLeft = 0, ReceiverSurfaceY = 0, ReceiverLiquidHeight = 0, ReceiverEmptyHeight = 0, ReceiverHeight = 0;
    float BlockX = 2000, BlockZ = 3000, BlockYStart = 1500, BlockY = 1500;

    // Phase flags and state.
    int16_t MixState = -1;
    bool SolidFalling = false;
    bool Releasing = false;
    bool FiltrationSetup = false;
    bool EvaporationOn = false;
    bool CrystallizationSetup = false;
    bool EvaporateToLevelOn = false;
    bool CrystalGrowthOn = false;
    bool PouringOn = false;
    bool FiltrationOn = false;
    int16_t PourCount = 0;
    bool Zoom1On = false;
    bool Zoom2On = false;
    int16_t CrystalSeeds = 0, Crystal1Last = 0, Crystal2First = 0, Crystal2Last = 0;
    float Crystal1SeedX = 0;
    int16_t CrystalCellsX = 5, CrystalCellsZ = 3;
    float ZoomOffsetY = -3000;
    bool MarkMode = false;
    int16_t SolidKind = 0;
    int16_t Temperature = 20;
    float DissolvableFraction = 0;
    float TargetLiquidHeight = 0;
    // Clock reading in seconds at the first agitation tick, 0 = not started.
    // A double: a monotonic clock counts from boot and outgrows a float's digits.
    double AgitationStart = 0;
    float PolarRadius = 0, PolarAngle = 0, PolarDX = 0, PolarDZ = 0;

    // Chronometer: clock readings at the start and at the last tick (doubles,
    // like AgitationStart), the minutes, seconds and hundredths shown, and the
    // elapsed time at which the hundredths are next updated.
    double CronoStart = 0, CronoNow = 0;
    float CronoMinutes = 0, CronoSeconds = 0, CronoHundredths = 0, CronoNextTenth = 0;

    // The word processor while a report command runs, and its selection.
    std::shared_ptr<platform::WordApplication> WordApp;
    std::shared_ptr<platform::WordSelection> WordSelection;
    // The help window "Ajuda".
    frmAjuda Ajuda;

    // Colours.
    Rgb GlassColor{255, 255, 200};
    Rgb LiquidColor{225, 255, 200};
    Rgb LiquidShadeColor{170, 255, 185};
    Rgb FiltrateColor{225, 255, 200};
    Rgb FiltrateShadeColor{170, 255, 185};

    // Theory texts, shown in lblPropietats.
    std::string TextDissolution, TextFiltration, TextEvaporation, TextCrystallization;

    // Drawing objects.
    std::unique_ptr<CCilindro> BeakerCylinder, BeakerLiquidCylinder;
    std::unique_ptr<CBase> Plate;
    // The block of the current solid.
    std::unique_ptr<CSolido> Solid;
    std::unique_ptr<CCilindro> ReceiverCylinder, ReceiverLiquidCylinder, FunnelCylinder, FunnelLiquidCylinder, FilterCylinder;

    // The menu item of a solid 1..6.
    platform::MenuItem& solidItem(int kind) { return *MesclaESolidN.at(kind); }
};

}  // namespace vesmora
