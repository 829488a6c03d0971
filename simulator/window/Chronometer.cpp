// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chronometer.h"

#include <cmath>
#include <string>

#include "Separacio.h"
#include "platform/system/Clock.h"

namespace vesmora {

namespace {

constexpr float kMinutesPerRestart = 60;

std::string wholeNumber(float v) { return std::to_string(static_cast<long>(v)); }

void clearDisplay(Separacio& f) {
    for (platform::Label* l : {&f.lblMinuts, &f.lblSegons, &f.lblCent}) l->setCaption("0");
}

// Time since the start, in single precision.
float elapsed(const Separacio& f) { return static_cast<float>(f.CronoNow - f.CronoStart); }

// Hundredths of the elapsed time, 0..99.
float hundredthsOf(float e) { return std::floor(100 * e - 100 * std::floor(e)); }

// Whole minutes of the elapsed time; at one hour the count starts again.
void updateMinutes(Separacio& f) {
    f.CronoMinutes = std::floor(elapsed(f) / 60);
    // At least, not exactly, an hour: a tick delayed by more than a minute
    // must not carry the display past 60 minutes.
    if (f.CronoMinutes >= kMinutesPerRestart) {
        f.CronoNextTenth = 0;
        f.CronoSeconds = 0;
        f.CronoMinutes = 0;
        f.CronoStart = f.CronoNow = platform::clock().seconds();
    }
    f.lblMinuts.setCaption(wholeNumber(f.CronoMinutes));
}

void updateSeconds(Separacio& f) {
    f.CronoSeconds = std::floor(elapsed(f)) - 60 * f.CronoMinutes;
    // No update fell in the 59th second (ticks more than a second apart), so
    // the minutes were not brought up to date: do it now, before the seconds
    // can run past 59.
    if (f.CronoSeconds >= 60) {
        updateMinutes(f);
        f.CronoSeconds = std::floor(elapsed(f)) - 60 * f.CronoMinutes;
    }
    f.lblSegons.setCaption(wholeNumber(f.CronoSeconds));
}

}  // namespace

// The start / stop button has no caption: it shows what a press does now.
void ShowStartOrStop(Separacio& f) {
    const bool running = f.Crono.enabled();
    f.cmdIniciCrono.setSymbol(running ? platform::ButtonSymbol::Stop : platform::ButtonSymbol::Start);
    f.cmdIniciCrono.setAccessibleName(running ? "Aturar el cronòmetre" : "Engegar el cronòmetre");
}

void EinesCrono_Click(Separacio& f) { f.picCrono.show(); }

void cmdIniciCrono_Click(Separacio& f) {
    if (f.Crono.enabled()) {
        f.Crono.setEnabled(false);
        ShowStartOrStop(f);
        return;
    }
    f.CronoNextTenth = 0;
    f.CronoSeconds = 0;
    f.CronoMinutes = 0;
    f.CronoStart = platform::clock().seconds();
    clearDisplay(f);
    f.Crono.setEnabled(true);
    ShowStartOrStop(f);
    // Counts as a wrap when the first update's hundredths are 0, which then
    // shows 0 seconds.
    f.CronoHundredths = 1;
}

void cmdTancarCrono_Click(Separacio& f) {
    f.picCrono.hide();
    f.Crono.setEnabled(false);
    ShowStartOrStop(f);
    clearDisplay(f);
}

void Crono_Timer(Separacio& f) {
    f.CronoNow = platform::clock().seconds();
    const float e = elapsed(f);
    float previous = 0;
    if (e >= f.CronoNextTenth) {
        previous = f.CronoHundredths;
        // A late tick catches up by one tenth only.
        f.CronoNextTenth = static_cast<float>(f.CronoNextTenth + 0.1);
        f.CronoHundredths = hundredthsOf(e);
        f.lblCent.setCaption(wholeNumber(f.CronoHundredths));
    }
    // The minutes are recomputed during the whole second the seconds show 59,
    // before the seconds restart at 0 against them.
    if (f.CronoSeconds == 59) updateMinutes(f);
    // The hundredths wrapped: a new second began.
    if (f.CronoHundredths < previous) updateSeconds(f);
}

}  // namespace vesmora
