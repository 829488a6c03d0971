// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// Puts the main window back as the program starts it with a block of
// `perSide` particles a side: the initial situation, and besides what
// "Tornar a situació inicial" keeps (the block's size and the particles'
// tuned diameter, the liquid-level bar, the marks and the marking mode, the
// frozen picture, the chronometer, the crystals' counts). The calibration
// file is not touched.
void StartClean(Separacio& f, int perSide);

}  // namespace vesmora
