// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumaret {

class Models;

// Connects the title window's menu, clickable labels with their hover
// frames, panels and closing to the commands below.
void ConnectTitleCommands(Models& w);
// The two panels are alternatives: showing one hides the other.
void ShowRecommendations(Models& w);
void ShowAbout(Models& w);
// Removes the hover frames of the two clickable labels.
void ClearHoverFrames(Models& w);
// Stops the animation and starts the simulator.
void LaunchSimulator(Models& w);
// Deletes the calibration file and ends the launcher.
void Leave(Models& w);

}  // namespace lumaret
