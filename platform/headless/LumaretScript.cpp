// SPDX-License-Identifier: GPL-3.0-or-later
#include "LumaretScript.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Front.h"
#include "HeadlessDump.h"
#include "HeadlessSetup.h"
#include "Interpreter.h"
#include "Json.h"
#include "launcher/Program.h"
#include "platform/system/Clock.h"
#include "platform/system/Programs.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/Screen.h"

namespace headless {

namespace {

const char* kHelp = R"(usage: %s [options] [FILE]

Runs the launcher Lumaret without showing a window. Commands are read from
FILE, or from standard input when FILE is missing or "-". The program is the
same as the one the user starts: before the first command the start-up window
ControlPantalla is shown maximised and its timer has not ticked yet. Its first
tick sorts the screen into its class and opens the calibration window
Optim_Boles; the calibration's last tick writes the calibration file and opens
the title window Models. Nothing moves between commands: the timers tick only
on "tick". Starting the simulator is recorded, not done.

Options:
  --help                this text
  --screen WIDTHxHEIGHT size of the screen in pixels (default 1024x768), from
                        640x480 to 7680x4320; it decides the screen class
  --calibration PATH    where the calibration file is written (default: in a
                        new private temporary folder, removed at the end)
  --seed N              seed of the random generator, 0 to 4294967295 (default 1)
  --fake-clock          a scripted clock in place of the real one: it starts at
                        1000 s and moves only on "clock +MS", so each
                        measurement of the calibration takes the time the
                        script gives it
  --start-fails TEXT    starting the simulator fails, TEXT being the system's
                        description of the failure (default: it succeeds)

Commands, one a line; blank lines and lines starting with "#" are skipped.
A NAME is a control, menu item or timer name (lblSubtitol, FinRecom) or a
caption without the "&" and the spaces around it (Fi, Recomanacions d'ús); the
rest of the line is the name. Names are looked up in the window in front
first, then in the other two. Controls are treated as the window treats them:
one that is disabled or hidden, inside a hidden picture box or in a window
that is not shown is ignored, with a note on standard error.
  tick [N]              run N ticks (default 1, at most 1000000), each of the
                        timer of the window in front at that moment: Timer1,
                        then tmrRelloOptim, then tmrRellotge
  tick TIMER [N]        run N ticks of that timer; a disabled timer does not
                        tick (noted)
  clock +MS             move the scripted clock MS milliseconds on (needs
                        --fake-clock)
  menu NAME             choose a menu item (ModelP, OpcionsSortir)
  press NAME            press a command button (cmdSobre, cmdRecom)
  click NAME            click a label (lblSubtitol, lblFi)
  hover NAME            move the mouse over a control (lblFi, Caja), or over
                        a window's background when NAME is the window's name
  seed N                seed the random generator again
  dump [FILE]           write the state as JSON to FILE, or to standard output:
                        the screen class and the screen's size in twips, the
                        window in front, the ticks run of each timer,
                        "calibration" (its count, tick counter, target tick
                        time, the start of its measurement, its squares,
                        whether the file was written and the file's bytes, one
                        character a byte, or null when there is none), "title"
                        (the title window's particle box and the circles of
                        its particles), "desktop" (messages, pointer, the
                        programs asked to start, whether the end was asked)
                        and "windows": each window's caption, state
                        and every control (kind, caption, geometry in twips,
                        font, colours, visible, enabled), menu item and timer
  png WINDOW FILE       save a picture of a window (ControlPantalla,
                        Optim_Boles or Models) as PNG
  echo TEXT             write TEXT to standard output

When the launcher ends (Sortir, Fi) the rest of the script is skipped.

Exit status: 0 when every command ran; 2 on a bad option, an unknown command
or name, a bad argument or a file that cannot be written, with a message on
standard error.
)";

struct Options {
    int width = 1024, height = 768;
    std::string calibration;  // empty: a private temporary folder
    uint32_t seed = 1;
    std::string input = "-";
    bool fakeClock = false;
    std::string startError;  // empty: the start of the simulator succeeds
};

// The value of an option that takes one; an empty text, or the reason it is wrong.
std::string optionValue(const std::string& a, const std::string& v, Options& o) {
    if (a == "--calibration") {
        if (v.empty()) return "--calibration needs a path";
        o.calibration = v;
    } else if (a == "--seed") {
        return seedOption(v, o.seed);
    } else if (a == "--start-fails") {
        if (v.empty()) return "--start-fails needs a text";
        o.startError = v;
    } else {
        return screenOption(v, o.width, o.height);
    }
    return {};
}

// The options; an empty text, or the reason they are wrong.
std::string parseOptions(const std::string& me, int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << helpText(kHelp, me);
            std::exit(0);
        } else if (a == "--screen" || a == "--calibration" || a == "--seed" || a == "--start-fails") {
            if (i + 1 >= argc) return a + " needs a value";
            if (std::string wrong = optionValue(a, argv[++i], o); !wrong.empty()) return wrong;
        } else if (a == "--fake-clock") {
            o.fakeClock = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return "unknown option \"" + a + "\"";
        } else if (o.input != "-") {
            return "more than one script file";
        } else {
            o.input = a;
        }
    }
    return {};
}

const char* pointerName(platform::Pointer p) {
    switch (p) {
        case platform::Pointer::Default: return "default";
        case platform::Pointer::Busy: return "busy";
        case platform::Pointer::Crosshair: return "crosshair";
        case platform::Pointer::Custom: return "custom";
    }
    return "?";
}

JsonArray texts(const std::vector<std::string>& list) {
    JsonArray a;
    for (const std::string& s : list) a.append(s);
    return a;
}

int circlesShown(lumaret::ParticleBox& box) {
    int n = 0;
    for (int i = 0; i < lumaret::ParticleBox::kCircles; ++i) n += box.circle(i).visible();
    return n;
}

// The circles of the particles in use: place, size and colours.
JsonArray circles(lumaret::ParticleBox& box) {
    JsonArray a;
    for (int i = 0; i < box.ParticleCount; ++i) a.append(shapeState(box.circle(i)));
    return a;
}

// The file's bytes, one character a byte; null when there is no file.
Json fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Json::latin1(bytes.str());
}

class Runner {
public:
    Runner(lumaret::Program& p, Interpreter& script, Front& front, const std::vector<std::string>& started)
        : p_(p), script_(script), front_(front), started_(started) {
        const std::pair<const char*, bool (Runner::*)(const std::string&)> commands[] = {
            {"tick", &Runner::ticks},  {"menu", &Runner::menu}, {"press", &Runner::press}, {"click", &Runner::click},
            {"hover", &Runner::hover}, {"dump", &Runner::dump}, {"png", &Runner::png}};
        for (const auto& entry : commands)
            script.add(entry.first,
                       [this, command = entry.second](const std::string& args) { return (this->*command)(args); });
    }

    std::vector<platform::Window*> windows() { return p_.windows(); }

private:
    bool fail(const std::string& what) { return script_.fail(what); }
    void note(const std::string& what) { script_.note(what); }

    static bool shown(const platform::Window& w) { return w.loaded() && w.visible(); }

    // The window the user sees: each opens the next and hides or unloads itself.
    platform::Window* front() {
        const std::vector<platform::Window*> all = windows();
        for (auto w = all.rbegin(); w != all.rend(); ++w)
            if (shown(**w)) return *w;
        return nullptr;
    }

    // The window in front first, then the others in the order they open.
    std::vector<platform::Window*> searchOrder() {
        platform::Window* f = front();
        std::vector<platform::Window*> order;
        if (f) order.push_back(f);
        for (platform::Window* w : windows())
            if (w != f) order.push_back(w);
        return order;
    }

    // A control of that kind by name, or by caption preferring one the user can reach.
    platform::Control* findControl(platform::ControlKind kind, const std::string& name) {
        if (name.empty()) return nullptr;
        platform::Control* byCaption = nullptr;
        for (platform::Window* w : searchOrder())
            for (const auto& c : w->controls()) {
                if (c->kind() != kind) continue;
                if (c->name() == name) return c.get();
                if (trim(withoutAmpersand(c->caption())) != name) continue;
                if (!byCaption || (!usable(*byCaption) && usable(*c))) byCaption = c.get();
            }
        return byCaption;
    }

    // Reachable inside its window, and the window is shown.
    static bool usable(const platform::Control& c) {
        const platform::Control* top = &c;
        while (top->parent()) top = top->parent();
        return reachable(c) && shown(static_cast<const platform::Window&>(*top));
    }

    bool menu(const std::string& name) {
        if (name.empty()) return fail("menu needs a name");
        for (platform::Window* w : searchOrder())
            if (platform::MenuItem* m = findMenuItem(w->menuBar(), name); m && m != &w->menuBar()) {
                if (!m->reachable() || !shown(*w)) {
                    note("menu item \"" + name + "\" is disabled or hidden; nothing happens");
                    return true;
                }
                m->click();
                return true;
            }
        return fail("no menu item \"" + name + "\"");
    }

    bool press(const std::string& name) {
        if (name.empty()) return fail("press needs a name");
        auto* b = static_cast<platform::Button*>(findControl(platform::ControlKind::Button, name));
        if (!b) return fail("no button \"" + name + "\"");
        if (!usable(*b)) {
            note("button \"" + name + "\" is disabled or hidden; nothing happens");
            return true;
        }
        b->click();
        return true;
    }

    bool click(const std::string& name) {
        if (name.empty()) return fail("click needs a name");
        auto* l = static_cast<platform::Label*>(findControl(platform::ControlKind::Label, name));
        if (!l) return fail("no label \"" + name + "\"");
        if (!usable(*l)) {
            note("label \"" + name + "\" is disabled or hidden; nothing happens");
            return true;
        }
        if (l->onClick) l->onClick();
        return true;
    }

    bool hover(const std::string& name) {
        if (name.empty()) return fail("hover needs a name");
        for (platform::Window* w : windows())
            if (w->name() == name) return hoverBackground(*w);
        platform::Control* c = findControl(platform::ControlKind::Label, name);
        if (!c) c = findControl(platform::ControlKind::PictureBox, name);
        if (!c) return fail("no label, picture box or window \"" + name + "\"");
        if (!usable(*c)) {
            note("\"" + name + "\" is disabled or hidden; nothing happens");
            return true;
        }
        const float x = c->width() / 2, y = c->height() / 2;
        if (c->kind() == platform::ControlKind::Label) {
            auto& l = static_cast<platform::Label&>(*c);
            if (l.onMouseMove) l.onMouseMove(x, y);
        } else {
            auto& b = static_cast<platform::PictureBox&>(*c);
            if (b.onMouseMove) b.onMouseMove(platform::MouseButton::None, x, y);
        }
        return true;
    }

    bool hoverBackground(platform::Window& w) {
        if (!shown(w)) {
            note("window \"" + w.name() + "\" is not shown; nothing happens");
            return true;
        }
        if (w.onMouseMove) w.onMouseMove(0, 0);
        return true;
    }

    platform::Timer* findTimer(const std::string& name) {
        for (platform::Window* w : windows())
            if (platform::Timer* t = w->findTimer(name)) return t;
        return nullptr;
    }

    // "tick [N]" or "tick TIMER [N]": a first word that starts like a number is the count.
    bool ticks(const std::string& args) {
        std::istringstream in(args);
        std::string first, second, extra;
        in >> first >> second >> extra;
        const bool counted = !first.empty() && (first[0] == '-' || (first[0] >= '0' && first[0] <= '9'));
        long n = 0;
        if (counted || first.empty()) {
            if (!second.empty() || !count(first, 1, n)) return fail("bad tick count \"" + args + "\"");
            return tickFront(n);
        }
        platform::Timer* t = findTimer(first);
        if (!t) return fail("no timer \"" + first + "\"");
        if (!extra.empty() || !count(second, 1, n)) return fail("bad tick count \"" + args + "\"");
        return tickTimer(*t, n);
    }

    // One tick of `t`; false when it is disabled and nothing happened.
    bool fire(platform::Timer& t) {
        if (!t.enabled()) return false;
        ++ticksRun_[t.name()];
        t.fire();
        return true;
    }

    bool tickTimer(platform::Timer& t, long n) {
        long done = 0;
        while (done < n && fire(t)) ++done;
        if (done < n) note(stopped(t, done, n));
        return true;
    }

    bool tickFront(long n) {
        for (long done = 0; done < n; ++done) {
            platform::Window* w = front();
            if (!w) {
                note("no window is shown; " + std::to_string(n - done) + " ticks not run");
                return true;
            }
            platform::Timer& t = *w->timers().front();
            if (!fire(t)) {
                note(stopped(t, done, n));
                return true;
            }
        }
        return true;
    }

    static std::string stopped(const platform::Timer& t, long done, long n) {
        if (done == 0) return "timer \"" + t.name() + "\" is disabled; nothing happens";
        return "timer \"" + t.name() + "\" stopped after " + std::to_string(done) + " of " + std::to_string(n) +
               " ticks";
    }

    JsonObject calibrationState() {
        lumaret::Optim_Boles& c = p_.calibration;
        return JsonObject{{"ParticleCount", c.Particles.ParticleCount},
                          {"TickCounter", c.TickCounter},
                          {"TargetTickTime", c.TargetTickTime},
                          {"MeasureStart", c.MeasureStart},
                          {"squares", static_cast<int>(c.lblPunts.caption().size())},
                          {"circlesShown", circlesShown(c.Particles)},
                          {"timerEnabled", c.tmrRelloOptim.enabled()},
                          {"fileWritten", c.fileWritten()},
                          {"file", fileBytes(c.calibrationPath())}};
    }

    JsonObject titleState() {
        lumaret::Models& m = p_.title;
        const lumaret::ParticleBox& b = m.Particles;
        return JsonObject{{"ParticleCount", b.ParticleCount},
                          {"Diameter", b.Diameter},
                          {"WorldX", b.WorldX},
                          {"WorldY", b.WorldY},
                          {"WorldZ", b.WorldZ},
                          {"LowWallX", b.LowWallX},
                          {"LowWallY", b.LowWallY},
                          {"LowWallZ", b.LowWallZ},
                          {"ObliqueDX", b.ObliqueDX},
                          {"ObliqueDY", b.ObliqueDY},
                          {"DepthShrink", b.DepthShrink},
                          {"BoxSize", m.BoxSize},
                          {"circlesShown", circlesShown(m.Particles)},
                          {"circles", circles(m.Particles)},
                          {"timerEnabled", m.tmrRellotge.enabled()}};
    }

    JsonObject desktopState() {
        const platform::Desktop::Record& r = platform::desktop().record;
        return JsonObject{{"messages", texts(r.messages)},
                          {"pointer", pointerName(r.pointer)},
                          {"programsStarted", texts(started_)},
                          {"quitRequested", r.quitRequested}};
    }

    JsonObject state() {
        JsonObject o;
        o["ScreenScale"] = p_.module.ScreenScale;
        o["ScreenRescale"] = p_.module.ScreenRescale;
        o["screen"] =
            JsonObject{{"widthTwips", platform::screen().widthTwips}, {"heightTwips", platform::screen().heightTwips}};
        platform::Window* f = front();
        o["front"] = f ? Json(f->name()) : Json(nullptr);
        JsonObject ticks;
        for (platform::Window* w : windows())
            for (const auto& t : w->timers()) ticks[t->name()] = static_cast<double>(ticksRun_[t->name()]);
        o["ticks"] = ticks;
        o["calibration"] = calibrationState();
        o["title"] = titleState();
        o["desktop"] = desktopState();
        JsonObject all;
        for (platform::Window* w : windows()) all[w->name()] = windowState(*w);
        o["windows"] = all;
        return o;
    }

    bool dump(const std::string& path) {
        return writeOutput(toIndentedJson(state()), path) ? true : fail("cannot write \"" + path + "\"");
    }

    bool png(const std::string& args) {
        const auto space = args.find(' ');
        const std::string name = args.substr(0, space);
        const std::string path = space == std::string::npos ? "" : trim(args.substr(space + 1));
        if (name.empty() || path.empty()) return fail("png needs a window and a file name");
        for (platform::Window* w : windows()) {
            if (w->name() != name) continue;
            return front_.savePicture(*w, path) ? true : fail("cannot write \"" + path + "\"");
        }
        return fail("no window \"" + name + "\"");
    }

    lumaret::Program& p_;
    Interpreter& script_;
    Front& front_;
    const std::vector<std::string>& started_;
    std::map<std::string, long> ticksRun_;
};

// The recording desktop, with each message also told on standard error, and
// a starter that notes the programs asked for and gives the answer of --start-fails.
void installRecorders(const std::string& me, const Options& o, std::vector<std::string>& started) {
    platform::resetDesktop();
    platform::Desktop& d = platform::desktop();
    d.messageBox = [&d, me](const std::string& text, const std::string&) {
        d.record.messages.push_back(text);
        std::cerr << me << ": message: " << text << "\n";
    };
    platform::setProgramStarter([failure = o.startError, &started](const std::string& path, std::string* error) {
        started.push_back(path);
        if (!failure.empty() && error) *error = failure;
        return failure.empty();
    });
}

// A new folder of a name nobody can guess, readable by this user only,
// removed with what it holds when the run ends.
class PrivateTemporaryFolder {
public:
    explicit PrivateTemporaryFolder(const std::string& prefix) {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / (prefix + "XXXXXX")).string();
        if (!error && mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateTemporaryFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
    PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;
    // Empty when the folder could not be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

int runLumaret(const std::string& me, int argc, char** argv, Front& front) {
    Options o;
    if (const std::string wrong = parseOptions(me, argc, argv, o); !wrong.empty()) {
        std::cerr << me << ": " << wrong << "; see --help\n";
        return 2;
    }
    platform::ensureRuntimeFolder();
    if (!front.setUp("Lumaret", o.width, o.height)) return 2;
    std::vector<std::string> started;
    installRecorders(me, o, started);

    std::ifstream file;
    if (o.input != "-") {
        file.open(o.input);
        if (!file) {
            std::cerr << me << ": cannot read \"" << o.input << "\"\n";
            return 2;
        }
    }
    std::istream& in = o.input == "-" ? std::cin : file;

    std::unique_ptr<PrivateTemporaryFolder> folder;
    if (o.calibration.empty()) {
        folder = std::make_unique<PrivateTemporaryFolder>(me + "-");
        if (folder->path().empty()) {
            std::cerr << me << ": cannot make a folder in the temporary folder\n";
            return 2;
        }
        o.calibration = folder->path() + "/Optim_boles.txt";
    }

    // As in the simulator's runner, the scripted clock starts well after 0.
    platform::FakeClock scriptedClock;
    scriptedClock.now = 1000;
    if (o.fakeClock) platform::setClock(&scriptedClock);

    platform::random().seed(o.seed);
    lumaret::Program program(o.calibration);
    FrontClosing closing{front};
    Interpreter script(me, o.fakeClock ? &scriptedClock : nullptr);
    Runner runner(program, script, front, started);
    platform::view::bindWindows(front, runner.windows());
    program.start();

    // Nothing runs between commands: the timers tick only when told.
    const int status = script.run(in, front, [&script](int) {
        if (!platform::desktop().record.quitRequested) return false;
        script.note("the launcher has ended; the rest of the script is skipped");
        return true;
    });
    platform::setClock(nullptr);
    return status;
}

}  // namespace headless
