// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class InstanceGuard;
}

namespace vesmora {

class Separacio;
struct SeparacioData;

// The four theory texts shown in the theory panel.
void BuildTheoryTexts(SeparacioData& f);

// The main window's load. With a guard, a second running copy activates the
// first one's window and ends the program (returns false); nothing else runs.
bool LoadSeparacio(Separacio& f, platform::InstanceGuard* guard);

}  // namespace vesmora
