// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

struct SceneBox;
struct SeparacioData;

// Sets up the funnel with its filter above an empty receiving vessel, to the
// right of the beaker, in a wider scene box, and draws them.
void SetUpFiltration(SceneBox& f);
// The next tick pours a quarter of the liquid into the funnel.
void StartPour(SeparacioData& f);
// Step 11 of the tick: one pour of the mixture into the funnel.
void PourStep(SceneBox& f);
// The filtrate flows through the filter for one tick.
void DrainStep(SceneBox& f);

}  // namespace vesmora
