// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// Step 2 of the tick: one more particle passes into solution, or the release
// ends and the separation menu and the agitation become available.
void ReleaseStep(Separacio& f);

}  // namespace vesmora
