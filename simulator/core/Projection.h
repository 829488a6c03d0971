#pragma once
#include "World.h"

namespace platform {
class ShapeArray;
}

namespace vesmora {

// Turns particle i's world position into the size and place of its circle by
// the oblique projection: `s` scales the circle with depth, `sDivisor` is the
// size in the projection's divisor.
void ProjectParticle(World& w, int i, float s, float sDivisor);

struct SeparacioData;

// Moves circle i to where particle i now projects, with the diameter in the
// divisor, as the agitation and the pours do; the circle keeps its drawn size.
void PlaceCircleKeepingSize(SeparacioData& f, platform::ShapeArray& Cercle, int i);

}  // namespace vesmora
