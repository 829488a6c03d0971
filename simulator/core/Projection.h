#pragma once
#include "World.h"

namespace vesmora {

// Turns particle i's world position into the size and place of its circle by
// the oblique projection: `s` scales the circle with depth, `sDivisor` is the
// size in the projection's divisor.
void ProjectParticle(World& w, int i, float s, float sDivisor);

}  // namespace vesmora
