#pragma once

namespace vesmora {

class Separacio;

// Steps 9 and 10 of the tick: the enlarged view of crystal 1 or 2.
void Zoom1Step(Separacio& f);
void Zoom2Step(Separacio& f);

}  // namespace vesmora
