// SPDX-License-Identifier: GPL-3.0-or-later
#include "VesmoraScript.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "Front.h"
#include "HeadlessDump.h"
#include "HeadlessSetup.h"
#include "Interpreter.h"
#include "Json.h"
#include "Readings.h"
#include "platform/system/Clock.h"
#include "platform/system/Programs.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ScrollBar.h"
#include "platform/toolkit/Shape.h"
#include "platform/toolkit/TextBox.h"
#include "simulator/app/Program.h"
#include "simulator/experiment/CleanStart.h"
#include "simulator/experiment/ExperimentFile.h"
#include "simulator/experiment/Rehearsal.h"
#include "simulator/window/Readout.h"

namespace headless {

namespace {

const char* kHelp = R"(usage: %s [options] [FILE]

Runs the simulator Vesmora without showing a window. Commands are read from
FILE, or from standard input when FILE is missing or "-". The program is the
same as the one the pupil sees: the start-up window has opened the main window
"Mètodes de separació" in its initial situation before the first command.
Nothing moves between commands: the main timer ticks only on "tick".

Options:
  --help                this text
  --screen WIDTHxHEIGHT size of the screen in pixels (default 1024x768), from
                        640x480 to 7680x4320; it decides the screen class and
                        the size of the pictures
  --calibration PATH    calibration file to read (default: none, so the block
                        has 4 particles a side)
  --seed N              seed of the random generator, 0 to 4294967295 (default 1)
  --fake-clock          a scripted clock in place of the real one: it starts at
                        1000 s and moves only on "clock +MS", so runs with the
                        agitation or the chronometer are reproducible
  --seeds N             play the script N times (1 to 1000), with the seeds
                        from --seed on, and write instead of the readouts, as
                        JSON, the minimum, median and maximum of each number of
                        each "measure" over the runs, with "runs" (in how many
                        runs it was measured) and "words" (the range as a
                        printed answer gives it: "entre 23 i 46"); "dump",
                        "png" and "echo" do nothing then

Commands, one a line; blank lines and lines starting with "#" are skipped.
A NAME is a control or menu item name (MesclaESolid1, cmdEmbut) or its caption
without the "&" (Sal comuna, Afegir sòlid); the rest of the line is the name.
Controls are treated as the window treats them: a disabled or hidden one (or
one inside a hidden or disabled picture box) is ignored, with a note on
standard error.
  menu NAME             choose a menu item
  press NAME            press a command button
  scroll NAME VALUE     set the value of a scroll bar (raises its change event);
                        VALUE is an integer inside the bar's range
  click X Y             press the left mouse button on the scene box at X, Y
                        (twips inside the box; a click outside it is ignored)
  tick [N]              run N ticks of the main timer tmrRellotge (default 1,
                        at most 1000000); a disabled timer does not tick
  tick-until-released [MAX]
                        run ticks while the block falls or particles pass into
                        solution, at most MAX (default 10000)
  tick-until-enabled NAME
                        run ticks while the button NAME is disabled or hidden
                        (a process still running), at most 10000
  timer NAME [N]        fire another timer of the main window N times (Crono)
  seed N                seed the random generator again
  clock +MS             move the scripted clock MS milliseconds on (needs
                        --fake-clock)
  dump [FILE]           write the state as JSON to FILE, or to standard output:
                        flags, counts, menus, labels, the process buttons, the
                        crystals' bookkeeping, the filtration's pours and
                        levels, the index lists and every
                        particle of the solid; then "windows": each window's
                        caption, state and every control (kind, caption,
                        geometry in twips, font, colours, visible, enabled,
                        value), menu item (caption, enabled, check mark,
                        shortcut) and timer; "shapes", "helpText",
                        "clipboard" and "vessels" (the three vessels' frames)
  png FILE              save a picture of the main window as PNG
  experiment FILE       open an experiment file (.brivanto): the window put
                        back as at the start with the file's block size, its
                        seed, then every step; a file that cannot be done
                        (checked on an unseen copy first) changes nothing
  echo TEXT             write TEXT to standard output
  measure [FILE]        write the readout as JSON to FILE, or to standard
                        output: the particles of the solid in each place that
                        exists now ("block", "dissolved" in the main beaker,
                        "undissolved" grains in it, "funnel", "receiver",
                        "crystal1", "crystal2", and "inCrystals" the two
                        together; a place that does not exist has no key),
                        "solid", "dissolvedTotal", "dissolvable" (what
                        the solid can dissolve at this temperature),
                        "temperature" (°C of the water), "liquidPercent" (the
                        main beaker's liquid, % of the start), "seconds"
                        (the ticks since the reset in which something moved,
                        × 0.02 s) and "text" (the readout's lines as the
                        window shows them)

Exit status: 0 when every command ran; 2 on a bad option, an unknown command
or name, a bad argument or a file that cannot be written, with a message on
standard error.
)";

struct Options {
    int width = 1024, height = 768;
    std::string calibration = "/nonexistent/Optim_boles.txt";
    uint32_t seed = 1;
    std::string input = "-";
    bool fakeClock = false;
    int seeds = 0;  // 0: one run, readouts written
};

// The options; an empty text, or the reason they are wrong.
std::string parseOptions(const std::string& me, int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::cout << helpText(kHelp, me);
            std::exit(0);
        } else if (a == "--seeds") {
            if (!hasValue) return a + " needs a value";
            const auto n = integer(argv[++i], 1, 1000);
            if (!n) return "--seeds needs a number from 1 to 1000";
            o.seeds = static_cast<int>(*n);
        } else if (a == "--screen" || a == "--calibration" || a == "--seed") {
            if (!hasValue) return a + " needs a value";
            const std::string v = argv[++i];
            if (a == "--calibration") {
                if (v.empty()) return "--calibration needs a path";
                o.calibration = v;
            } else if (a == "--seed") {
                if (std::string wrong = seedOption(v, o.seed); !wrong.empty()) return wrong;
            } else if (std::string wrong = screenOption(v, o.width, o.height); !wrong.empty()) {
                return wrong;
            }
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

template <class T>
T* findControl(platform::Window& w, platform::ControlKind kind, const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& c : w.controls())
        if (c->kind() == kind && (c->name() == name || withoutAmpersand(c->caption()) == name))
            return static_cast<T*>(c.get());
    return nullptr;
}

void collectMenus(platform::MenuItem& item, JsonObject& out) {
    for (auto& child : item.items()) {
        out[child->name()] = JsonObject{{"caption", child->caption()},
                                        {"enabled", child->enabled()},
                                        {"checked", child->checked()},
                                        {"reachable", child->reachable()}};
        collectMenus(*child, out);
    }
}

class Runner {
public:
    // With `stats`, the readouts go there and nothing is written.
    Runner(vesmora::Program& p, Interpreter& script, Front& front, SeedStatistics* stats)
        : p_(p), f_(p.main), script_(script), front_(front), stats_(stats) {
        for (const auto& [name, command] : commands())
            script.add(name, [this, command = command](const std::string& args) { return (this->*command)(args); });
        script.add("experiment", [this](const std::string& path) { return experiment(path); });
        if (stats_) script.add("echo", [](const std::string&) { return true; });
    }

private:
    using Command = bool (Runner::*)(const std::string&);
    static const std::map<std::string, Command>& commands() {
        static const std::map<std::string, Command> table = {{"menu", &Runner::menu},
                                                             {"press", &Runner::press},
                                                             {"scroll", &Runner::scroll},
                                                             {"click", &Runner::click},
                                                             {"tick", &Runner::ticks},
                                                             {"tick-until-released", &Runner::tickUntilReleased},
                                                             {"tick-until-enabled", &Runner::tickUntilEnabled},
                                                             {"timer", &Runner::timer},
                                                             {"dump", &Runner::dump},
                                                             {"png", &Runner::png},
                                                             {"measure", &Runner::measure}};
        return table;
    }

    bool fail(const std::string& what) { return script_.fail(what); }
    void note(const std::string& what) { script_.note(what); }

    bool menu(const std::string& name) {
        if (name.empty()) return fail("menu needs a name");
        platform::MenuItem* m = findMenuItem(f_.menuBar(), name);
        if (!m) return fail("no menu item \"" + name + "\"");
        if (!m->reachable()) note("menu item \"" + name + "\" is disabled; nothing happens");
        m->click();
        return true;
    }

    bool press(const std::string& name) {
        if (name.empty()) return fail("press needs a name");
        auto* b = findControl<platform::Button>(f_, platform::ControlKind::Button, name);
        if (!b) return fail("no button \"" + name + "\"");
        if (!reachable(*b)) {
            note("button \"" + name + "\" is disabled or hidden; nothing happens");
            return true;
        }
        b->click();
        return true;
    }

    bool scroll(const std::string& args) {
        const auto space = args.find_last_of(' ');
        if (space == std::string::npos) return fail("scroll needs a name and a value");
        const std::string name = trim(args.substr(0, space)), value = args.substr(space + 1);
        auto* s = findControl<platform::ScrollBar>(f_, platform::ControlKind::ScrollBar, name);
        if (!s) return fail("no scroll bar \"" + name + "\"");
        const auto v = integer(value, std::min(s->min(), s->max()), std::max(s->min(), s->max()));
        if (!v)
            return fail("bad value \"" + value + "\" for \"" + name + "\" (an integer from " +
                        std::to_string(std::min(s->min(), s->max())) + " to " +
                        std::to_string(std::max(s->min(), s->max())) + ")");
        if (!reachable(*s)) {
            note("scroll bar \"" + name + "\" is disabled or hidden; nothing happens");
            return true;
        }
        s->setValue(static_cast<int16_t>(*v));
        return true;
    }

    bool click(const std::string& args) {
        std::istringstream in(args);
        float x = 0, y = 0;
        std::string extra;
        if (!(in >> x >> y) || (in >> extra) || !std::isfinite(x) || !std::isfinite(y))
            return fail("click needs X and Y in twips");
        if (!reachable(f_.Caja)) {
            note("the scene box is disabled or hidden; nothing happens");
        } else if (x < 0 || y < 0 || x >= f_.Caja.width() || y >= f_.Caja.height()) {
            note("click outside the scene box; nothing happens");
        } else if (f_.Caja.onMouseDown) {
            f_.Caja.onMouseDown(platform::MouseButton::Left, x, y);
        }
        return true;
    }

    bool ticks(const std::string& args) {
        long n = 0;
        if (!count(args, 1, n)) return fail("bad tick count \"" + args + "\"");
        for (long i = 0; i < n; ++i) tick();
        return true;
    }

    bool tickUntilReleased(const std::string& args) {
        long limit = 0;
        if (!count(args, 10000, limit)) return fail("bad tick limit \"" + args + "\"");
        long n = 0;
        while ((f_.SolidFalling || f_.Releasing) && n < limit && f_.tmrRellotge.enabled()) {
            tick();
            ++n;
        }
        if (f_.SolidFalling || f_.Releasing) note("release not ended after " + std::to_string(n) + " ticks");
        return true;
    }

    bool tickUntilEnabled(const std::string& name) {
        auto* b = findControl<platform::Button>(f_, platform::ControlKind::Button, name);
        if (!b) return fail("no button \"" + name + "\"");
        long n = 0;
        while (!reachable(*b) && n < 10000 && f_.tmrRellotge.enabled()) {
            tick();
            ++n;
        }
        if (!reachable(*b)) note("button \"" + name + "\" still disabled after " + std::to_string(n) + " ticks");
        return true;
    }

    bool timer(const std::string& args) {
        std::istringstream in(args);
        std::string name, n;
        in >> name >> n;
        platform::Timer* t = f_.findTimer(name);
        if (!t) return fail("no timer \"" + name + "\"");
        long times = 0;
        if (!count(n, 1, times)) return fail("bad count \"" + n + "\"");
        for (long i = 0; i < times; ++i) t->fire();
        return true;
    }

    void tick() {
        if (f_.tmrRellotge.enabled()) ++ticks_;
        f_.tmrRellotge.fire();
    }

    JsonObject state() {
        const vesmora::World& w = p_.world;
        JsonObject o;
        o["ticks"] = static_cast<double>(ticks_);
        o["timerEnabled"] = f_.tmrRellotge.enabled();
        o["ScreenScale"] = w.ScreenScale;
        o["ParticlesPerSide"] = w.ParticlesPerSide;
        o["SolidCount"] = w.SolidCount;
        o["Diameter"] = w.Diameter;
        o["LiquidHeight"] = w.LiquidHeight;
        o["SolidKind"] = f_.SolidKind;
        o["Temperature"] = f_.Temperature;
        o["DissolvableFraction"] = f_.DissolvableFraction;
        o["DissolvedCount"] = f_.DissolvedCount;
        o["BlockY"] = f_.BlockY;
        o["BeakerSurfaceY"] = f_.BeakerSurfaceY;
        o["MixState"] = f_.MixState;
        const std::pair<const char*, bool> flags[] = {{"SolidFalling", f_.SolidFalling},
                                                      {"Releasing", f_.Releasing},
                                                      {"FiltrationSetup", f_.FiltrationSetup},
                                                      {"EvaporationOn", f_.EvaporationOn},
                                                      {"CrystallizationSetup", f_.CrystallizationSetup},
                                                      {"EvaporateToLevelOn", f_.EvaporateToLevelOn},
                                                      {"CrystalGrowthOn", f_.CrystalGrowthOn},
                                                      {"PouringOn", f_.PouringOn},
                                                      {"FiltrationOn", f_.FiltrationOn},
                                                      {"Zoom1On", f_.Zoom1On},
                                                      {"Zoom2On", f_.Zoom2On},
                                                      {"MarkMode", f_.MarkMode}};
        for (const auto& [name, value] : flags) o[name] = value;
        o["lblSolid"] = f_.lblSolid.caption();
        o["lblMescla"] = f_.lblMescla.caption();
        o["txtTemp"] = f_.txtTemp.caption();
        o["TargetLiquidHeight"] = f_.TargetLiquidHeight;
        JsonObject crystals{{"CrystalSeeds", f_.CrystalSeeds},
                            {"Crystal1Last", f_.Crystal1Last},
                            {"Crystal2First", f_.Crystal2First},
                            {"Crystal2Last", f_.Crystal2Last},
                            {"Crystal1SeedX", f_.Crystal1SeedX}};
        for (platform::TextBox* t : {&f_.txtNombreP, &f_.txtNombrePL, &f_.txtNombrePS0, &f_.txtNombrePS1})
            crystals[t->name()] = t->text();
        o["crystals"] = crystals;
        o["filtration"] = JsonObject{{"PourCount", f_.PourCount},
                                     {"FunnelLeft", f_.FunnelLeft},
                                     {"FunnelSurfaceY", f_.FunnelSurfaceY},
                                     {"FunnelLiquidHeight", f_.FunnelLiquidHeight},
                                     {"ReceiverLeft", f_.ReceiverLeft},
                                     {"ReceiverSurfaceY", f_.ReceiverSurfaceY},
                                     {"ReceiverLiquidHeight", f_.ReceiverLiquidHeight},
                                     {"SceneWidth", w.SceneWidth}};
        JsonObject buttons;
        for (platform::Button* b :
             {&f_.cmdEscalfa, &f_.cmdEvapora, &f_.cmdCristal, &f_.cmdZoom1, &f_.cmdZoom2, &f_.cmdEmbut})
            buttons[b->name()] =
                JsonObject{{"caption", b->caption()}, {"visible", b->visible()}, {"enabled", b->enabled()}};
        o["buttons"] = buttons;
        JsonObject menus;
        collectMenus(f_.menuBar(), menus);
        o["menus"] = menus;

        JsonArray order, dissolved, particles;
        for (int k = 0; k < w.SolidCount; ++k) order.append(f_.ReleaseOrder[k]);
        for (int k = 0; k < f_.DissolvedCount; ++k) dissolved.append(f_.DissolvedList[k]);
        for (int i = 0; i < w.SolidCount && f_.Cercle.exists(i); ++i) {
            particles.append(JsonObject{{"i", i},
                                        {"state", w.ParticleState[i]},
                                        {"x", w.PosX[i]},
                                        {"y", w.PosY[i]},
                                        {"z", w.PosZ[i]},
                                        {"vx", w.VelX[i]},
                                        {"vy", w.VelY[i]},
                                        {"vz", w.VelZ[i]},
                                        {"size", w.DrawSize[i]},
                                        {"left", w.ScreenLeft[i]},
                                        {"top", w.ScreenTop[i]},
                                        {"visible", f_.Cercle[i].visible()}});
        }
        o["ReleaseOrder"] = order;
        o["DissolvedList"] = dissolved;
        o["circles"] = f_.Cercle.loadedCount();
        o["particles"] = particles;

        // Everything the pupil sees, added after the keys above, which stay as they were.
        o["windows"] = JsonObject{{p_.startup.name(), windowState(p_.startup)},
                                  {f_.name(), windowState(f_)},
                                  {f_.Ajuda.name(), windowState(f_.Ajuda)}};
        o["shapes"] = JsonObject{{"shpCara", shapeState(f_.shpCara)},
                                 {"shpAgua1", shapeState(f_.shpAgua1)},
                                 {"shpAgua2", shapeState(f_.shpAgua2)}};
        o["helpText"] = f_.Ajuda.txtAjuda.text();
        o["clipboard"] = platform::clipboardText();
        o["vessels"] = JsonObject{{"BeakerLeft", f_.BeakerLeft},
                                  {"BeakerSurfaceY", f_.BeakerSurfaceY},
                                  {"BeakerRadius", f_.BeakerRadius},
                                  {"LiquidHeight", w.LiquidHeight},
                                  {"FunnelLeft", f_.FunnelLeft},
                                  {"FunnelSurfaceY", f_.FunnelSurfaceY},
                                  {"FunnelLiquidHeight", f_.FunnelLiquidHeight},
                                  {"ReceiverLeft", f_.ReceiverLeft},
                                  {"ReceiverSurfaceY", f_.ReceiverSurfaceY},
                                  {"ReceiverLiquidHeight", f_.ReceiverLiquidHeight}};
        return o;
    }

    bool dump(const std::string& path) {
        if (stats_) return true;
        return writeOutput(toIndentedJson(state()), path) ? true : fail("cannot write \"" + path + "\"");
    }

    // The file's steps run through the commands a script has, so that its
    // dump is the script's; the rehearsal has made sure that none is refused.
    bool experiment(const std::string& path) {
        if (path.empty()) return fail("experiment needs a file name");
        const vesmora::ExperimentReading read = vesmora::readExperimentFile(path);
        if (!read.experiment) return fail(read.message);
        const vesmora::Experiment& e = *read.experiment;
        const int all = static_cast<int>(e.steps.size());
        if (const std::string why = vesmora::RehearseExperiment(e, all); !why.empty()) return fail(why);
        vesmora::StartClean(f_, e.particlesPerSide);
        platform::random().seed(e.seed);
        ticks_ = 0;
        for (const vesmora::ExperimentStep& step : e.steps)
            for (const vesmora::StepCommand& c : step.commands) {
                if (!script_.command(c.word, c.args)) return false;
                front_.afterCommand();
            }
        return true;
    }

    bool png(const std::string& path) {
        if (path.empty()) return fail("png needs a file name");
        if (stats_) return true;
        return front_.savePicture(f_, path) ? true : fail("cannot write \"" + path + "\"");
    }

    bool measure(const std::string& path) {
        const vesmora::Measurement m = vesmora::ReadMeasurement(f_);
        if (stats_) {
            stats_->add(measures_++, script_.lineNo(), m);
            return true;
        }
        const std::string text = toIndentedJson(readoutJson(m, vesmora::ReadoutLines(m)));
        return writeOutput(text, path) ? true : fail("cannot write \"" + path + "\"");
    }

    vesmora::Program& p_;
    vesmora::Separacio& f_;
    Interpreter& script_;
    Front& front_;
    SeedStatistics* stats_;
    std::size_t measures_ = 0;
    long ticks_ = 0;
};

// One run of the script from the start-up on; the exit status.
int runOnce(const std::string& me, const Options& o, const uint32_t seed, std::istream& in, Front& front,
            SeedStatistics* stats) {
    if (!front.setUp("Vesmora", o.width, o.height)) return 2;
    // No dialog may wait for a click: messages go to standard error.
    platform::desktop().messageBox = [me](const std::string& text, const std::string&) {
        std::cerr << me << ": message: " << text << "\n";
    };
    bool quit = false;
    platform::desktop().quit = [&quit] { quit = true; };
    // No application is started for a document: the request is told instead.
    platform::setDocumentOpener([me](const std::string& path, platform::OpenFailed) {
        std::cerr << me << ": document handed to the desktop: " << path << "\n";
    });

    // The agitation takes "unset" from a start time of 0, so the scripted clock starts later.
    platform::FakeClock scriptedClock;
    scriptedClock.now = 1000;
    if (o.fakeClock) platform::setClock(&scriptedClock);

    platform::random().seed(seed);
    vesmora::Program program(false, o.calibration);
    FrontClosing closing{front};
    platform::view::bindWindows(front, program.windows());
    program.start();
    program.startup.Timer1.fire();
    if (!program.mainLoaded()) {
        std::cerr << me << ": the main window did not open\n";
        platform::setClock(nullptr);
        return 2;
    }

    // Nothing runs between commands: the timers tick only when told.
    Interpreter script(me, o.fakeClock ? &scriptedClock : nullptr);
    Runner runner(program, script, front, stats);
    const int status = script.run(in, front, [&quit](int) { return quit; });
    platform::setClock(nullptr);
    return status;
}

// The script played with each seed from --seed on; the statistics on standard output.
int runSeeds(const std::string& me, const Options& o, std::istream& in, Front& front) {
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    SeedStatistics stats;
    for (int k = 0; k < o.seeds; ++k) {
        std::istringstream script(text);
        if (const int status = runOnce(me, o, o.seed + static_cast<uint32_t>(k), script, front, &stats); status != 0)
            return status;
    }
    std::cout << toIndentedJson(stats.result(o.seeds));
    return 0;
}

}  // namespace

int runVesmora(const std::string& me, int argc, char** argv, Front& front) {
    Options o;
    if (const std::string wrong = parseOptions(me, argc, argv, o); !wrong.empty()) {
        std::cerr << me << ": " << wrong << "; see --help\n";
        return 2;
    }
    std::ifstream file;
    if (o.input != "-") {
        file.open(o.input);
        if (!file) {
            std::cerr << me << ": cannot read \"" << o.input << "\"\n";
            return 2;
        }
    }
    std::istream& in = o.input == "-" ? std::cin : file;
    if (o.seeds > 0) return runSeeds(me, o, in, front);
    return runOnce(me, o, o.seed, in, front, nullptr);
}

}  // namespace headless
