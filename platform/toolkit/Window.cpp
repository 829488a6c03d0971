// SPDX-License-Identifier: GPL-3.0-or-later
#include "Window.h"

#include "Screen.h"

namespace platform {

Window::Window(std::string name) : Container(ControlKind::Window, std::move(name)), menuBar_("", "") {
    setVisible(false);
}

Window::~Window() {
    // Controls go before the containers that list them.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) it->reset();
}

Control* Window::find(const std::string& name) const {
    for (const auto& c : controls_)
        if (c && c->name() == name) return c.get();
    return nullptr;
}

Timer& Window::addTimer(std::string name, int intervalMs, bool enabled) {
    timers_.push_back(std::make_unique<Timer>(std::move(name), intervalMs, enabled));
    return *timers_.back();
}

Timer* Window::findTimer(const std::string& name) const {
    for (const auto& t : timers_)
        if (t->name() == name) return t.get();
    return nullptr;
}

void Window::setState(WindowState s) {
    if (state_ == s) return;
    if (s == WindowState::Minimized) beforeMinimized_ = state_;
    state_ = s;
    changed();
}

float Window::outerWidth() const { return state_ == WindowState::Maximized ? screen().widthTwips : width(); }

void Window::setPicture(std::string path) {
    picture_ = std::move(path);
    changed();
}

void Window::load() {
    if (loaded_) return;
    loaded_ = true;
    if (onLoad) onLoad();
}

void Window::notify(Request r) {
    lastRequest_ = r;
    if (windowObserver_) windowObserver_(*this);
}

void Window::showWindow() {
    load();
    if (!loaded_) return;
    setVisible(true);
    notify(Request::Show);
}

void Window::hideWindow() {
    setVisible(false);
    notify(Request::Hide);
}

void Window::unload() {
    if (!loaded_) return;
    loaded_ = false;
    for (auto& t : timers_) t->setEnabled(false);
    hideWindow();
    if (onUnload) onUnload();
}

void Window::activate() {
    if (state_ == WindowState::Minimized) setState(beforeMinimized_);
    notify(Request::Activate);
}

}  // namespace platform
