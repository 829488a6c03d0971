// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

#include "ParticleBox.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Window.h"

namespace lumaret {

// The calibration window. It animates a particle box drawn in the colour of
// the window, so that nothing of it is seen, and adds ten particles at a time
// while ten ticks take no longer than 0.7 s, until the count gives the
// simulator its largest block. The count it reaches goes into the
// calibration file; then the title window opens and this one hides.
class Optim_Boles : public platform::Window {
public:
    explicit Optim_Boles(std::string calibrationPath);

    platform::PictureBox& Caja;
    platform::Label& lblOptim;
    platform::Label& lblPunts;
    // The measurement under way, in words.
    platform::Label& lblProgres;
    platform::Timer& tmrRelloOptim;
    ParticleBox Particles;

    // Target duration of one tick, in seconds: kTargetTickTime from the load.
    static constexpr float kTargetTickTime = 0.07f;
    float TargetTickTime = 0;
    // Clock reading at the start of the current measurement (the first starts
    // at the first tick, each later one at the tick that grew the count). Kept in double:
    // the monotonic clock counts from an arbitrary start and its readings may
    // be far too large for single precision to hold milliseconds.
    double MeasureStart = 0;
    int TickCounter = 0;

    // Whether the calibration file could be written (the launcher goes on either way).
    bool fileWritten() const { return fileWritten_; }
    // The count at which the calibration ends without measuring it: the
    // first that gives the simulator's block its largest side.
    static int finalCount();
    // The most measurements a calibration makes.
    static int lastMeasurement();
    // Whether a calibration can end at `count`: one of the first count, the
    // first plus ten, and so on up to the final count.
    static bool IsCalibratedCount(int count);
    const std::string& calibrationPath() const { return calibrationPath_; }

    // What opening the title window means (set by the program).
    std::function<void()> showTitle;

private:
    void Load();
    void Tick();
    bool MeasurementPassed(float elapsed) const;
    void GrowParticles();
    void ShowProgress();
    void Finish();

    std::string calibrationPath_;
    bool fileWritten_ = false;
    int measurement_ = 0;
    bool firstTickPending_ = false;  // from the load to the first tick
};

}  // namespace lumaret
