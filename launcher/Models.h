// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "Module.h"
#include "ParticleBox.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Window.h"

namespace lumaret {

// The title window: the title over a picture of a water surface, a box of
// particles that fly in front of and behind each other, two information
// panels and the menu that starts the simulator.
class Models : public platform::Window {
public:
    Models(Module& module, std::string calibrationPath, std::string simulatorPath);

    // The titles, and the three bars beside them: blue labels without text,
    // since a window holds no shapes of its own.
    platform::Label& lblTitol;
    platform::Label& lblSubtitol;
    platform::Label& lblFi;
    platform::Label& shpBarra1;
    platform::Label& shpBarra2;
    platform::Label& shpBarra3;
    // What the calibration found, under the particle box.
    platform::Label& lblCalibratge;
    platform::PictureBox& Caja;
    // The panels and their buttons, in front of everything else.
    platform::PictureBox& picSobre;
    platform::PictureBox& picRecom;
    platform::Button& cmdSobre;
    platform::Button& cmdRecom;
    platform::Timer& tmrRellotge;

    platform::MenuItem& mnuOpcions;
    platform::MenuItem& OpcionsMinim;
    platform::MenuItem& OpcionsSortir;
    platform::MenuItem& ModelP;
    platform::MenuItem& FinRecom;
    platform::MenuItem& mnuAutor;

    ParticleBox Particles;
    // Width and height of the particle box.
    float BoxSize = 0;

    // Where the calibration file is, and the simulator's program.
    const std::string& calibrationPath() const { return calibrationPath_; }
    const std::string& simulatorPath() const { return simulatorPath_; }

    // Says under the particle box what the calibration found.
    void ShowCalibrationResult(int count, bool written);

private:
    void Load();
    void PlaceControls();
    void ConfigureParticles();

    Module& module_;
    std::string calibrationPath_;
    std::string simulatorPath_;
};

}  // namespace lumaret
