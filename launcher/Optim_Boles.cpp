// SPDX-License-Identifier: GPL-3.0-or-later
#include "Optim_Boles.h"

#include "CalibrationFile.h"
#include "CalibrationResult.h"
#include "ControlNames.h"
#include "platform/system/Clock.h"

namespace lumaret {

namespace {

constexpr platform::Rgb kBackground{192, 255, 255};
constexpr int kFirstCount = 50;
constexpr int kCountStep = 10;
constexpr int kTicksPerMeasurement = 10;

}  // namespace

Optim_Boles::Optim_Boles(std::string calibrationPath)
    : platform::Window("Optim_Boles"),
      Caja(add<platform::PictureBox>("Caja")),
      lblOptim(add<platform::Label>("lblOptim")),
      lblPunts(add<platform::Label>("lblPunts")),
      lblProgres(add<platform::Label>("lblProgres")),
      tmrRelloOptim(addTimer("tmrRelloOptim", 50, false)),
      Particles(Caja),
      calibrationPath_(std::move(calibrationPath)) {
    setCaption("Brivanto");
    setBackColor(kBackground);
    setControlBox(false);
    setMovable(false);

    Caja.setBackColor(kBackground);
    Caja.setBorder(false);
    Caja.setPointer(platform::Pointer::Crosshair);

    lblOptim.setAutoSize(true);
    lblOptim.setFont({"MS Sans Serif", 12, true, false});
    lblOptim.setForeColor({0, 0, 192});
    lblOptim.setBackColor(kBackground);
    // Wingdings shows "n" as a filled square.
    lblPunts.setAutoSize(true);
    lblPunts.setFont({"Wingdings", 18, true, false});
    lblPunts.setForeColor({0, 0, 255});
    lblPunts.setBackColor(kBackground);
    lblProgres.setAutoSize(true);
    lblProgres.setFont({"MS Sans Serif", 10, false, false});
    lblProgres.setForeColor({0, 0, 160});
    lblProgres.setBackColor(kBackground);

    onLoad = [this] { Load(); };
    DescribeControls(*this);
    tmrRelloOptim.onTick = [this] { Tick(); };
}

void Optim_Boles::Load() {
    maximize();
    TargetTickTime = kTargetTickTime;

    Particles.Diameter = 256;
    Particles.WorldX = Particles.WorldY = Particles.WorldZ = 6000;
    Particles.LowWallX = Particles.LowWallY = Particles.LowWallZ = 0;
    Particles.ObliqueDX = Particles.ObliqueDY = 1500;
    Particles.ConfigureOblique();
    Particles.DepthShrink = 0;
    Particles.circleColor = [] { return kBackground; };
    Caja.move(360, 768, 8000, 8000);
    tmrRelloOptim.setInterval(50);
    tmrRelloOptim.setEnabled(true);

    Particles.ParticleCount = kFirstCount;
    Particles.CreateParticles();
    // The first measurement starts at the first tick, not here: opening the
    // window on a busy machine can take longer than the ten ticks themselves.
    firstTickPending_ = true;
    TickCounter = 0;

    lblOptim.move(2000, 400);
    lblOptim.setCaption("Optimitzant el nombre de partícules  ");
    lblPunts.move(lblOptim.left() + lblOptim.width(), lblOptim.top() - 20);
    lblPunts.setCaption("n");
    lblProgres.move(2000, lblOptim.top() + lblOptim.height() + 150);
    measurement_ = 1;
    ShowProgress();
}

// The simulator's block grows with the count only up to its largest side: the
// first count that gives that side gives the same block as every count after
// it, so the calibration ends there instead of measuring on.
int Optim_Boles::finalCount() {
    int count = kFirstCount;
    while (BlockSideFor(count) < kLargestBlockSide) count += kCountStep;
    return count;
}

// Every count from the first to the one before the final count.
int Optim_Boles::lastMeasurement() { return (finalCount() - kFirstCount) / kCountStep; }

bool Optim_Boles::IsCalibratedCount(int count) {
    return count >= kFirstCount && count <= finalCount() && (count - kFirstCount) % kCountStep == 0;
}

void Optim_Boles::ShowProgress() {
    lblProgres.setCaption(CalibrationProgress(measurement_, lastMeasurement(), Particles.ParticleCount));
}

// A measurement passes while its ten ticks took no longer than ten target
// tick times. The clock is monotonic, so elapsed time is never negative.
bool Optim_Boles::MeasurementPassed(float elapsed) const { return !(kTicksPerMeasurement * TargetTickTime < elapsed); }

void Optim_Boles::Tick() {
    if (firstTickPending_) {
        firstTickPending_ = false;
        MeasureStart = platform::clock().seconds();
    }
    if (TickCounter == kTicksPerMeasurement) {
        const float elapsed = static_cast<float>(platform::clock().seconds() - MeasureStart);
        if (!MeasurementPassed(elapsed)) {
            Finish();
        } else {
            GrowParticles();
            if (Particles.ParticleCount >= finalCount()) {
                Finish();
            } else {
                ++measurement_;
                ShowProgress();
            }
        }
    }
    Particles.StepParticles();
    ++TickCounter;
}

void Optim_Boles::GrowParticles() {
    lblPunts.setCaption(lblPunts.caption() + "n");
    Particles.ParticleCount += kCountStep;
    Particles.CreateParticles();
    MeasureStart = platform::clock().seconds();
    TickCounter = 0;
}

// A file that cannot be written does not stop the launcher: the simulator
// then starts with its smallest block.
void Optim_Boles::Finish() {
    fileWritten_ = WriteCalibrationFile(calibrationPath_, TargetTickTime, Particles.ParticleCount);
    tmrRelloOptim.setEnabled(false);
    if (showTitle) showTitle();
    hideWindow();
}

}  // namespace lumaret
