// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "platform/toolkit/Desktop.h"
#include "simulator/app/ResetScene.h"
#include "simulator/app/Tick.h"
#include "simulator/window/AgitationControls.h"
#include "simulator/window/Chronometer.h"
#include "simulator/window/CrystallizationControls.h"
#include "simulator/window/Documents.h"
#include "simulator/window/EvaporationControls.h"
#include "simulator/window/FiltrationControls.h"
#include "simulator/window/Freeze.h"
#include "simulator/window/Help.h"
#include "simulator/window/Marking.h"
#include "simulator/window/Mixture.h"
#include "simulator/window/ReadoutControls.h"
#include "simulator/window/Separacio.h"
#include "simulator/window/Tuning.h"
#include "simulator/window/ZoomControls.h"

namespace vesmora {

void ConnectCommands(Separacio& f) {
    f.tmrRellotge.onTick = [&f] { tmrRellotge_Timer(f); };
    f.tmrRellotge.hasWork = [&f] { return TickHasWork(f); };
    f.AccionsInici.onClick = [&f] { ResetScene(f); };
    // Files, reports, documents and help.
    f.ArxiuText.onClick = [] { ArxiuText_Click(); };
    f.ArxiuInformExem.onClick = [&f] { ArxiuInformExem_Click(f); };
    f.ArxiuInformFitxa.onClick = [&f] { ArxiuInformFitxa_Click(f); };
    f.ArxiuSortir.onClick = [] { platform::quitProgram(); };
    f.FinPre.onClick = [] { FinPre_Click(); };
    f.FinTeo.onClick = [] { FinTeo_Click(); };
    f.FinProp.onClick = [] { FinProp_Click(); };
    f.FinGuia.onClick = [] { FinGuia_Click(); };
    f.Ajuda.onLoad = [&f] { frmAjuda_Load(f.Ajuda, f.world.ScreenScale); };
    f.mnuAjuda.onClick = [&f] { mnuAjuda_Click(f.Ajuda); };
    // The readout.
    f.Mesures.onLoad = [&f] { frmMesures_Load(f.Mesures, f.world.ScreenScale); };
    f.MesuresLectura.onClick = [&f] { MesuresLectura_Click(f); };
    for (int k = 0; k < kGraphLines; ++k) f.MesuresLinia[k]->onClick = [&f, k] { MesuresLinia_Click(f, k); };
    f.Mesures.cmdDesar.onClick = [&f] { cmdDesar_Click(f); };
    f.Mesures.tmrLectura.onTick = [&f] { tmrLectura_Timer(f); };
    // Awake while something moves (a reading is due after the next ticks) or a
    // command changed what it reads; asleep when the scene is idle or frozen.
    f.Mesures.tmrLectura.hasWork = [&f] {
        return ReadingDue(f) || (ReadoutOpen(f.Mesures) && f.tmrRellotge.enabled() && TickHasWork(f));
    };
    f.onCloseRequest = [] { platform::quitProgram(); };
    // Preparation of the mixture.
    for (int kind = 1; kind <= 6; ++kind) f.solidItem(kind).onClick = [&f, kind] { MesclaESolid_Click(f, kind); };
    f.MesclaTemp.onClick = [&f] { MesclaTemp_Click(f); };
    f.VScrollTemp.onChange = [&f] { VScrollTemp_Change(f); };
    f.MesclaDSolid.onClick = [&f] { MesclaDSolid_Click(f); };
    // Actions on the running simulation; any mouse button marks.
    f.AccionsCongelar.onClick = [&f] { AccionsCongelar_Click(f); };
    f.AccionsMarcar.onClick = [&f] { AccionsMarcar_Click(f); };
    f.AccionsAgitar.onClick = [&f] { AccionsAgitar_Click(f); };
    f.Caja.onMouseDown = [&f](platform::MouseButton, float x, float y) { Caja_MouseDown(f, x, y); };
    // Tools: the size of the block and the chronometer.
    f.EinesPsolidA.onClick = [&f] { EinesPsolidA_Click(f); };
    f.EinesPsolidD.onClick = [&f] { EinesPsolidD_Click(f); };
    f.EinesDiamAfAu.onClick = [&f] { EinesDiamAfAu_Click(f); };
    f.EinesDiamAfDi.onClick = [&f] { EinesDiamAfDi_Click(f); };
    f.EinesCrono.onClick = [&f] { EinesCrono_Click(f); };
    f.cmdIniciCrono.onClick = [&f] { cmdIniciCrono_Click(f); };
    f.cmdTancarCrono.onClick = [&f] { cmdTancarCrono_Click(f); };
    f.Crono.onTick = [&f] { Crono_Timer(f); };
    // Separation.
    f.SEvaporacio.onClick = [&f] { SEvaporacio_Click(f); };
    f.SFiltracio.onClick = [&f] { SFiltracio_Click(f); };
    f.cmdEmbut.onClick = [&f] { cmdEmbut_Click(f); };
    f.SCristalitzacio.onClick = [&f] { SCristalitzacio_Click(f); };
    f.cmdEscalfa.onClick = [&f] { cmdEscalfa_Click(f); };
    f.cmdEvapora.onClick = [&f] { cmdEvapora_Click(f); };
    f.cmdCristal.onClick = [&f] { cmdCristal_Click(f); };
    f.cmdZoom1.onClick = [&f] { cmdZoom1_Click(f); };
    f.cmdZoom2.onClick = [&f] { cmdZoom2_Click(f); };
}

}  // namespace vesmora
