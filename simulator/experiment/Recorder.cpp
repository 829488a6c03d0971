// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recorder.h"

#include <cmath>
#include <cstdio>

#include "platform/system/Clock.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/ScrollBar.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

namespace {

constexpr int16_t kStirring = 1;  // MixState while the mixture is stirred

std::string withoutAmpersand(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '&') out += c;
    return out;
}

// Twips as the runner reads them back, exactly.
std::string twips(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

}  // namespace

Recorder::Recorder(Separacio& f) : f_(f) {
    wrapMenus();
    wrapControls();
    wrapTick();
}

void Recorder::startClean(int perSide, uint32_t seed, const std::string& title, const std::string& question) {
    e_ = Experiment{};
    e_.title = title;
    e_.question = question;
    e_.particlesPerSide = perSide;
    e_.seed = seed;
    // The screen the ticks are counted on: its size sets how long a process takes.
    e_.screenWidth = static_cast<int>(platform::screen().widthTwips / 15);
    e_.screenHeight = static_cast<int>(platform::screen().heightTwips / 15);
    pendingTicks_ = 0;
    clockNoted_ = platform::clock().seconds();
}

Experiment Recorder::recorded() const {
    Experiment e = e_;
    if (pendingTicks_ > 0 && !e.steps.empty())
        e.steps.back().commands.push_back({0, "tick", std::to_string(pendingTicks_)});
    e.readySteps = static_cast<int>(e.steps.size());
    return e;
}

// The leaves of the scene's menus; the others are no part of an experiment.
void Recorder::wrapMenus() {
    std::vector<platform::MenuItem*> items;
    const auto collect = [&items](platform::MenuItem& m, const auto& self) -> void {
        if (m.onClick) items.push_back(&m);
        for (auto& child : m.items()) self(*child, self);
    };
    for (platform::MenuItem* menu : {&f_.mnuAccions, &f_.mnuEines, &f_.mnuMD, &f_.mnuSeparacio})
        collect(*menu, collect);
    for (platform::MenuItem* m : items) {
        m->onClick = [this, m, done = m->onClick] {
            action("Tria «" + withoutAmpersand(m->caption()) + "».", "menu", m->name());
            ++depth_;
            done();
            --depth_;
        };
    }
}

void Recorder::wrapControls() {
    for (const auto& c : f_.controls()) {
        if (c->kind() == platform::ControlKind::Button) {
            auto* b = static_cast<platform::Button*>(c.get());
            if (!b->onClick) continue;
            b->onClick = [this, b, done = b->onClick] {
                action("Prem «" + withoutAmpersand(b->caption()) + "».", "press", b->name());
                ++depth_;
                done();
                --depth_;
            };
        } else if (c->kind() == platform::ControlKind::ScrollBar) {
            // A bar without a handler (the liquid level) is read later by a button: its moves count too.
            auto* s = static_cast<platform::ScrollBar*>(c.get());
            s->onChange = [this, s, done = s->onChange] {
                action("Mou la barra fins a " + std::to_string(s->value()) + ".", "scroll",
                       s->name() + " " + std::to_string(s->value()));
                ++depth_;
                if (done) done();
                --depth_;
            };
        }
    }
    if (!f_.Caja.onMouseDown) return;
    f_.Caja.onMouseDown = [this, done = f_.Caja.onMouseDown](platform::MouseButton b, float x, float y) {
        if (b == platform::MouseButton::Left && f_.MarkMode)
            action("Fa clic sobre una partícula per marcar-la o desmarcar-la.", "click", twips(x) + " " + twips(y));
        ++depth_;
        done(b, x, y);
        --depth_;
    };
}

void Recorder::wrapTick() {
    f_.tmrRellotge.onTick = [this, done = f_.tmrRellotge.onTick] {
        beforeTick();
        ++depth_;
        done();
        --depth_;
    };
}

void Recorder::action(const std::string& text, const std::string& word, const std::string& args) {
    if (!recording()) return;
    flushTicks();
    e_.steps.push_back({text, {{0, word, args}}});
}

// While the mixture is stirred the clock decides when it ends: its steps are
// noted in whole milliseconds, counted from what was noted, so none is lost.
void Recorder::beforeTick() {
    if (!recording() || e_.steps.empty()) return;
    if (f_.MixState == kStirring) {
        const long ms = std::lround((platform::clock().seconds() - clockNoted_) * 1000);
        if (ms > 0) {
            flushTicks();
            e_.steps.back().commands.push_back({0, "clock", "+" + std::to_string(ms)});
            clockNoted_ += ms / 1000.0;
        }
    } else {
        clockNoted_ = platform::clock().seconds();
    }
    ++pendingTicks_;
}

void Recorder::flushTicks() {
    if (pendingTicks_ == 0 || e_.steps.empty()) return;
    e_.steps.back().commands.push_back({0, "tick", std::to_string(pendingTicks_)});
    pendingTicks_ = 0;
}

}  // namespace vesmora
