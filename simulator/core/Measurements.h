// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readout of an experiment: how many of the solid's particles are in each
// place, what the solid can dissolve, the temperature, the liquid left and the
// time, all read from the model's own state (no control, no picture).
#include <cstdint>

namespace vesmora {

struct SeparacioData;

// The main timer's nominal rate (one tick every 20 ms): the experiment's clock
// counts its ticks. Dividing by it gives the nearest double to the time in
// hundredths, which a multiplication by 0.02 would not.
inline constexpr double kTicksPerSecond = 50;

struct Measurement {
    // Which places exist now; a place that does not exist counts 0.
    bool hasSolid = false;     // a solid has been chosen since the reset
    bool hasBlock = false;     // the block is whole: nothing agitated since the reset
    bool hasFilter = false;    // the funnel and the receiving vessel are set up
    bool hasCrystal1 = false;  // the first nucleus has formed
    bool hasCrystal2 = false;  // the second nucleus has formed

    int solid = 0;        // particles of the solid
    int block = 0;        // bound in the whole block (on its plate, falling or on the floor)
    int dissolved = 0;    // dissolved in the main beaker's liquid
    int undissolved = 0;  // bound grains in the main beaker, after the block broke up
    int funnel = 0;       // in the funnel: in its liquid or on the filter
    int receiver = 0;     // passed through the filter into the receiving vessel
    int crystal1 = 0;
    int crystal2 = 0;
    int dissolvedTotal = 0;      // dissolved anywhere
    int dissolvable = 0;         // what the solid can dissolve at this temperature
    int temperature = 20;        // °C of the water
    double liquidPercent = 100;  // liquid left in the main beaker, % of the start
    double seconds = 0;          // on the experiment's clock, since the reset
};

// The readout of the state now. `temperature` is the water's, as the window
// shows it (the heating of the crystallization brings it to 100 °C without
// changing the mixture's setting).
Measurement Measure(const SeparacioData& f, int temperature);

// The particles a solid of `count` particles dissolves with `fraction`: the
// release goes on while count × fraction, in single precision, is above the
// particles already dissolved, so this is that product rounded up.
int DissolvableCount(int count, float fraction);

}  // namespace vesmora
