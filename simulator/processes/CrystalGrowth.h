// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

struct SceneBox;

// One tick of the crystals' growth: a nucleus forms while fewer than two have,
// then one dissolved particle near a nucleus joins its crystal; the lists of
// dissolved particles are rebuilt.
void GrowCrystals(SceneBox& f);

}  // namespace vesmora
