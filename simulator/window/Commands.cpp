/*
 * Binds the main window's timer, menu, close request and scroll bar to the functions that carry
 * them out.
 */
#include "Commands.h"

#include "Separacio.h"
#include "platform/model/Desktop.h"
#include "simulator/core/ResetScene.h"
#include "simulator/core/Tick.h"
#include "simulator/solid/Mixture.h"

namespace vesmora {

// The handlers hold `f` by reference, so it must outlive them; `kind` is copied, since the loop
// variable is gone by the time of a click.
void ConnectCommands(Separacio& f) {
    f.tmrRellotge.onTick = [&f] { tmrRellotge_Timer(f); };
    f.AccionsInici.onClick = [&f] { ResetScene(f); };
    f.ArxiuSortir.onClick = [] { platform::quitProgram(); };
    f.onCloseRequest = [] { platform::quitProgram(); };
    // Preparation of the mixture.
    for (int kind = 1; kind <= 6; ++kind) f.solidItem(kind).onClick = [&f, kind] { MesclaESolid_Click(f, kind); };
    f.MesclaTemp.onClick = [&f] { MesclaTemp_Click(f); };
    f.VScrollTemp.onChange = [&f] { VScrollTemp_Change(f); };
    f.MesclaDSolid.onClick = [&f] { MesclaDSolid_Click(f); };
}

}  // namespace vesmora
