// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The experiment files of the nine work proposals, built into the program
// (the build takes them from documents/experiments/), in their order.
#include <string>
#include <vector>

namespace vesmora {

struct BuiltInExperiment {
    const char* id;    // the file's base name, "2_quantitat"
    const char* text;  // the file as it is shipped
};

const std::vector<BuiltInExperiment>& BuiltInExperiments();

}  // namespace vesmora
