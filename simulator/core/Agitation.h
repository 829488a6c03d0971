#pragma once

namespace vesmora {

class Separacio;

// Step 4 of the tick: bound particles settle after an agitation.
void SettleStep(Separacio& f);
// Step 5 of the tick: one tick of the agitation.
void AgitateStep(Separacio& f);

}  // namespace vesmora
