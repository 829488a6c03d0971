// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentSteps.h"

#include <sstream>

#include "ExperimentText.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ScrollBar.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

namespace {

std::string withoutAmpersand(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '&') out += c;
    return out;
}

platform::MenuItem* itemNamed(platform::MenuItem& root, const std::string& name) {
    if (root.name() == name || withoutAmpersand(root.caption()) == name) return &root;
    for (auto& child : root.items())
        if (platform::MenuItem* m = itemNamed(*child, name)) return m;
    return nullptr;
}

// Only the scene's menus: the file, window and help menus open documents,
// panels and the end of the program, which are no part of an experiment.
platform::MenuItem* sceneMenuItem(Separacio& f, const std::string& name) {
    for (platform::MenuItem* menu : {&f.mnuAccions, &f.mnuEines, &f.mnuMD, &f.mnuSeparacio})
        if (platform::MenuItem* m = itemNamed(*menu, name)) return m;
    return nullptr;
}

platform::Control* controlNamed(Separacio& f, platform::ControlKind kind, const std::string& name) {
    for (const auto& c : f.controls())
        if (c->kind() == kind && (c->name() == name || withoutAmpersand(c->caption()) == name)) return c.get();
    return nullptr;
}

// Visible and enabled, and so is every container it lies in.
bool reachable(const platform::Control& c) {
    for (const platform::Control* k = &c; k && k->kind() != platform::ControlKind::Window; k = k->parent())
        if (!k->visible() || !k->enabled()) return false;
    return true;
}

std::string disabled(const StepCommand& c) {
    return "«" + c.text() +
           "» no es pot fer en aquest punt de l'experiment, perquè està desactivat o amagat. Comprova l'ordre dels "
           "passos del fitxer.";
}

std::string missing(const std::string& what, const std::string& name) {
    return "no hi ha cap " + what + " «" + name + "» al simulador. Corregeix el nom al fitxer.";
}

long countOr(const std::string& text, long fallback) {
    return text.empty() ? fallback : static_cast<long>(*wholeNumber(text, 0, kMostCommandCount));
}

void tickOnce(Separacio& f) { f.tmrRellotge.fire(); }

std::string menu(Separacio& f, const StepCommand& c, StepClock&) {
    platform::MenuItem* m = sceneMenuItem(f, c.args);
    if (!m) return missing("opció dels menús Accions, Eines, Preparació o Separació", c.args);
    if (!m->reachable()) return disabled(c);
    m->click();
    return {};
}

std::string press(Separacio& f, const StepCommand& c, StepClock&) {
    auto* b = static_cast<platform::Button*>(controlNamed(f, platform::ControlKind::Button, c.args));
    if (!b) return missing("botó", c.args);
    if (!reachable(*b)) return disabled(c);
    b->click();
    return {};
}

std::string scroll(Separacio& f, const StepCommand& c, StepClock&) {
    const auto space = c.args.find_last_of(' ');
    const std::string name = trimmed(c.args.substr(0, space));
    auto* s = static_cast<platform::ScrollBar*>(controlNamed(f, platform::ControlKind::ScrollBar, name));
    if (!s) return missing("barra", name);
    const auto lo = std::min(s->min(), s->max()), hi = std::max(s->min(), s->max());
    const auto v = wholeNumber(c.args.substr(space + 1), lo, hi);
    if (!v)
        return "el valor de «" + name + "» ha de ser del " + std::to_string(lo) + " al " + std::to_string(hi) +
               ". Corregeix-lo al fitxer.";
    if (!reachable(*s)) return disabled(c);
    s->setValue(static_cast<int16_t>(*v));
    return {};
}

std::string click(Separacio& f, const StepCommand& c, StepClock&) {
    std::istringstream in(c.args);
    float x = 0, y = 0;
    in >> x >> y;
    if (!reachable(f.Caja)) return disabled(c);
    if (x < 0 || y < 0 || x >= f.Caja.width() || y >= f.Caja.height())
        return "el clic és fora de l'escena. Corregeix les coordenades al fitxer.";
    if (f.Caja.onMouseDown) f.Caja.onMouseDown(platform::MouseButton::Left, x, y);
    return {};
}

std::string tick(Separacio& f, const StepCommand& c, StepClock&) {
    for (long i = countOr(c.args, 1); i > 0; --i) tickOnce(f);
    return {};
}

std::string tickUntilReleased(Separacio& f, const StepCommand& c, StepClock&) {
    const long limit = countOr(c.args, 10000);
    for (long n = 0; (f.SolidFalling || f.Releasing) && n < limit && f.tmrRellotge.enabled(); ++n) tickOnce(f);
    return {};
}

// Waits, ticking, for a button a process keeps disabled (a pour into the
// funnel), as long as it takes on this screen.
std::string tickUntilEnabled(Separacio& f, const StepCommand& c, StepClock&) {
    platform::Control* b = controlNamed(f, platform::ControlKind::Button, c.args);
    if (!b) return missing("botó", c.args);
    for (long n = 0; !reachable(*b) && n < kMostWaitTicks && f.tmrRellotge.enabled(); ++n) tickOnce(f);
    return {};
}

std::string timer(Separacio& f, const StepCommand& c, StepClock&) {
    std::istringstream in(c.args);
    std::string name, n;
    in >> name >> n;
    platform::Timer* t = f.findTimer(name);
    if (!t) return missing("temporitzador", name);
    for (long i = countOr(n, 1); i > 0; --i) t->fire();
    return {};
}

std::string advanceClock(Separacio&, const StepCommand& c, StepClock& clock) {
    clock.advance(static_cast<double>(*wholeNumber(c.args.substr(1), 0, kMostCommandCount)) / 1000.0);
    return {};
}

}  // namespace

bool ButtonWaitsForAProcess(Separacio& f, const std::string& name) {
    platform::Control* b = controlNamed(f, platform::ControlKind::Button, name);
    return b && !reachable(*b);
}

StepClock::StepClock() : before_(platform::clock()) {
    scripted_.now = before_.seconds();
    platform::setClock(&scripted_);
}

StepClock::~StepClock() { platform::setClock(&before_); }

std::string doStepCommand(Separacio& f, const StepCommand& c, StepClock& clock) {
    using Doer = std::string (*)(Separacio&, const StepCommand&, StepClock&);
    const std::pair<const char*, Doer> doers[] = {
        {"menu", menu},   {"press", press},        {"scroll", scroll},
        {"click", click}, {"tick", tick},          {"tick-until-released", tickUntilReleased},
        {"timer", timer}, {"clock", advanceClock}, {"tick-until-enabled", tickUntilEnabled}};
    for (const auto& [word, doer] : doers)
        if (c.word == word) return doer(f, c, clock);
    return "«" + c.word + "» no és cap ordre d'un experiment.";
}

}  // namespace vesmora
