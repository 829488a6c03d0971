#include "Commands.h"

#include "Separacio.h"
#include "platform/model/Desktop.h"
#include "simulator/core/ResetScene.h"
#include "simulator/core/Tick.h"

namespace vesmora {

void ConnectCommands(Separacio& f) {
    f.tmrRellotge.onTick = [&f] { tmrRellotge_Timer(f); };
    f.AccionsInici.onClick = [&f] { ResetScene(f); };
    f.ArxiuSortir.onClick = [] { platform::quitProgram(); };
    f.onCloseRequest = [] { platform::quitProgram(); };
}

}  // namespace vesmora
