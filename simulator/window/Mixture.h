// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace vesmora {

class Separacio;

// The soluble share a solid gets from its menu item (gypsum: ten particles'
// worth of a block of `solidCount`).
float MenuFraction(int kind, int16_t solidCount);
// The soluble share of copper sulfate (3) and potassium nitrate (6) at
// `temperature` degrees, not yet limited to 1.
float TemperatureFraction(int kind, int16_t temperature);
// The kind of mixture a share gives: a solution alone only when at most one
// particle's worth of the solid stays undissolved.
const char* MixtureCaption(float fraction, int16_t solidCount);

// The handlers of the preparation menu.
void MesclaESolid_Click(Separacio& f, int kind);
void MesclaTemp_Click(Separacio& f);
void VScrollTemp_Change(Separacio& f);
void MesclaDSolid_Click(Separacio& f);

}  // namespace vesmora
