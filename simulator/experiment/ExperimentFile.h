// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An experiment file (.brivanto): UTF-8 text whose first line names the format
// and its version, then a header (title, question, particles a side, seed,
// screen, how many steps make the set-up) and the steps, each a printed text
// followed by indented commands of the headless runner's language (menu,
// press, scroll, click, tick, tick-until-released, tick-until-enabled, timer,
// clock):
//
//   brivanto-experiment 1
//   title: Es dissol més sòlid si n'hi posem més?
//   question: Se'n dissoldran més partícules?
//   particles-per-side: 4
//   seed: 3
//   screen: 1024x768
//   ready-steps: 1
//   step: Tria **Pols de guix**.
//       menu Pols de guix
//
// Reading checks everything that can be checked without the simulator; what
// depends on the state (a name, a disabled step) is checked by a rehearsal.
// Every refusal is a message in Catalan saying what is wrong and what to do.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vesmora {

inline constexpr const char* kExperimentFormat = "brivanto-experiment";
inline constexpr int kExperimentVersion = 1;
// Refused before reading: no experiment comes near these sizes.
inline constexpr std::uintmax_t kMostExperimentBytes = 16u << 20;
inline constexpr std::size_t kMostLineBytes = 64u << 10;
// The particles a side a clean start can have, as the calibration gives them.
inline constexpr int kFewestPerSide = 4, kMostPerSide = 6;
// The most ticks a file may ask for in all, so that opening one never hangs.
inline constexpr long kMostTicks = 200000;
// The most ticks "tick-until-enabled" waits for a button.
inline constexpr long kMostWaitTicks = 10000;

// One command of a step: its word and the rest of its line.
struct StepCommand {
    int line = 0;
    std::string word, args;
    std::string text() const { return args.empty() ? word : word + " " + args; }
};

struct ExperimentStep {
    std::string text;  // as printed, with **bold** for what the pupil chooses
    std::vector<StepCommand> commands;
};

struct Experiment {
    std::string title, question;
    int particlesPerSide = kFewestPerSide;
    uint32_t seed = 1;
    int screenWidth = 1024, screenHeight = 768;
    int readySteps = 0;  // the steps done when it opens ready
    std::vector<ExperimentStep> steps;
};

// An experiment, or the message that says why there is none.
struct ExperimentReading {
    std::optional<Experiment> experiment;
    std::string message;
};

// Reads the text of an experiment file.
ExperimentReading parseExperiment(const std::string& bytes);
// The refusal of a file of `bytes` over kMostExperimentBytes.
std::string ExperimentTooBig(std::uintmax_t bytes);
// Reads the file at `path`, refusing one too big before reading it.
ExperimentReading readExperimentFile(const std::string& path);

// The text of an experiment file: parseExperiment() reads it back unchanged.
std::string experimentText(const Experiment& e);

}  // namespace vesmora
