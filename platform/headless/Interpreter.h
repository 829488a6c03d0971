// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script language of the headless runners: one command a line, its first
// word the command and the rest its argument; blank lines and lines starting
// with "#" skipped. The commands every runner has (echo, seed, clock) are
// here; each runner adds those of its program.
#include <functional>
#include <istream>
#include <map>
#include <string>

namespace platform {
class FakeClock;
}

namespace headless {

class Front;

class Interpreter {
public:
    // A command's work on the rest of its line; false on an error, already told.
    using Command = std::function<bool(const std::string& args)>;

    // `me` starts every message ("vesmora-headless"); `clock` is the scripted
    // clock of --fake-clock, or null.
    Interpreter(std::string me, platform::FakeClock* clock);

    void add(const std::string& name, Command command);
    // Runs one command as a line of the script would; false when it is unknown or fails.
    bool command(const std::string& name, const std::string& args);

    // Runs the script to its end, or until `stop` says so before a command;
    // after each command the front runs what it left. The exit status: 0, or
    // 2 at the first command that fails.
    int run(std::istream& script, Front& front, const std::function<bool(int lineNo)>& stop = {});

    // "ME: line N: WHAT" on standard error; fail() answers false for the command.
    bool fail(const std::string& what) const;
    void note(const std::string& what) const;
    const std::string& me() const { return me_; }
    // The line of the command that runs now.
    int lineNo() const { return lineNo_; }

private:
    bool runLine(const std::string& line);
    bool seed(const std::string& args);
    bool advanceClock(const std::string& args);

    std::string me_;
    platform::FakeClock* clock_;
    std::map<std::string, Command> commands_;
    int lineNo_ = 0;
};

}  // namespace headless
