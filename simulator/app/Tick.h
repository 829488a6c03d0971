#pragma once

namespace vesmora {

class Separacio;

// One tick of the main timer: the guarded blocks of the simulation in order.
void tmrRellotge_Timer(Separacio& f);

}  // namespace vesmora
