// SPDX-License-Identifier: GPL-3.0-or-later
#include "Interpreter.h"

#include <iostream>
#include <sstream>

#include "Front.h"
#include "HeadlessSetup.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace headless {

Interpreter::Interpreter(std::string me, platform::FakeClock* clock) : me_(std::move(me)), clock_(clock) {
    add("echo", [](const std::string& text) {
        std::cout << text << "\n";
        return true;
    });
    add("seed", [this](const std::string& args) { return seed(args); });
    add("clock", [this](const std::string& args) { return advanceClock(args); });
}

void Interpreter::add(const std::string& name, Command command) { commands_[name] = std::move(command); }

int Interpreter::run(std::istream& script, Front& front, const std::function<bool(int lineNo)>& stop) {
    std::string line;
    for (int n = 1; std::getline(script, line); ++n) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        lineNo_ = n;
        if (stop && stop(n)) break;
        if (!runLine(line)) return 2;
        front.afterCommand();
    }
    return 0;
}

bool Interpreter::runLine(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    rest = trim(rest);
    const auto it = commands_.find(cmd);
    if (it == commands_.end()) return fail("unknown command \"" + cmd + "\"");
    return it->second(rest);
}

bool Interpreter::command(const std::string& name, const std::string& args) {
    const auto it = commands_.find(name);
    if (it == commands_.end()) return fail("unknown command \"" + name + "\"");
    return it->second(args);
}

bool Interpreter::fail(const std::string& what) const {
    note(what);
    return false;
}

void Interpreter::note(const std::string& what) const {
    std::cerr << me_ << ": line " << lineNo_ << ": " << what << "\n";
}

bool Interpreter::seed(const std::string& args) {
    const auto s = seedValue(args);
    if (!s) return fail("bad seed \"" + args + "\"");
    platform::random().seed(*s);
    return true;
}

bool Interpreter::advanceClock(const std::string& args) {
    if (!clock_) return fail("clock needs the option --fake-clock");
    const auto step = clockStep(args);
    if (!step) return fail("bad clock step \"" + args + "\"; use clock +MS");
    clock_->advance(*step);
    return true;
}

}  // namespace headless
