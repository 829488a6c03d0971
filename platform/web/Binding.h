// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BoxImage.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Window.h"
#include "platform/view/Binding.h"
#include "platform/view/FreePlace.h"
#include "platform/view/Layout.h"

namespace platform::web {

// Shows model windows in the page: one element a control (a canvas for a
// picture box, a text for a label, a button, an input or text area, a range
// input for a scroll bar), a menu bar of buttons and lists, and each window as
// a panel. Every change of the model is put on the page once the handler that
// made it has finished (flush); user actions come back by the ids the
// binding gives its elements (WebEvents.cpp).
//
// As on the desktop, each window has one display factor, CSS pixels a model
// pixel, at which its layout fits the viewport; picture boxes are drawn at the
// factor times the device's pixel ratio.
class Binding : public view::Binding {
public:
    static Binding& instance();

    void show(Window& w) override;
    // Takes a window off the page before it goes (a program that ends).
    void release(const Window& w) override;
    // Puts the pending changes on the page and lets timers without work
    // sleep (waking those that have work again); called after every event.
    void flush();
    // Runs `task` once the current event is over and its changes are on the
    // page (ending a program from inside its own handler).
    void later(std::function<void()> task) { later_.push_back(std::move(task)); }
    // Paints the picture boxes that changed (once a frame).
    void paint();
    // The viewport changed size or pixel ratio: every window fits again.
    void viewport(double width, double height, double pixelRatio);

    // From the page.
    void click(int id);
    void chooseMenu(int id);
    void scroll(int id, int value);
    void text(int id, const std::string& text);
    void mouse(int id, int kind, int button, double x, double y);
    void closeRequest(int windowId);
    void fireTimer(int id);

    double factorOf(const Window& w) const;

private:
    struct Shown {
        Window* window = nullptr;
        int id = 0;
        double factor = 1;
        view::Extent extent;  // model pixels
        bool shown = false;
        bool maximized = false;
        double barBottom = 0;  // CSS pixels: where its menu bar ends, when maximised
        double layoutTop = 0;  // CSS pixels: how far down its client area the layout starts
        double x = 0, y = 0, width = 0, height = 0, menu = 0;  // where its panel was put, CSS pixels
        bool besideOthers = false;                             // placed by the program, beside the others
        Rgb back;  // the window's colour its controls' text was made readable on
    };
    struct TimerState {
        int interval = 0;
        bool runs = false;
        bool operator==(const TimerState&) const = default;
    };
    int newId() { return nextId_++; }
    void flushChanges();
    void syncTimer(int id, const Timer& t);
    void syncTimers();
    void buildControls(Shown& s, Container& container, int parentId);
    void buildMenu(Shown& s, MenuItem& item, int parentId);
    void syncControl(Control& c, unsigned changes);
    void syncWindow(Shown& s);
    void syncMenu(MenuItem& m);
    void fit(Shown& s);
    void placeBesideOthers(Shown& s, double menu, double& f, double& x, double& y, double& width, double& height);
    std::vector<view::Rect> othersControls(const Shown& s) const;
    void keepClearOfOthers();
    double menuScale(const Shown& s) const;
    double displayScale() const;
    double barBottom() const;
    void relayout(Shown& s, Container& container);
    void relook(Container& container);
    void paintBox(PictureBox& box);
    void forgetControls(Container& container);
    Shown* shownOf(const Window& w);
    Shown* shownOfId(int id);

    int nextId_ = 1;
    std::map<int, Control*> controls_;
    std::map<const Control*, int> controlIds_;
    std::map<const Control*, Shown*> windowOf_;
    std::map<int, MenuItem*> menus_;
    std::map<const MenuItem*, int> menuIds_;
    std::map<int, Timer*> timers_;
    std::map<const Window*, std::vector<int>> timerIds_;
    std::map<int, TimerState> toldTimers_;  // what the page was last told
    std::vector<Shown*> windows_;
    std::set<Control*> pending_;
    std::set<MenuItem*> pendingMenus_;
    std::set<Shown*> pendingWindows_;
    std::set<PictureBox*> dirtyBoxes_;
    CanvasPatch piece_;  // the piece of a box being put, reused
    std::vector<std::function<void()>> later_;
    bool othersMoved_ = false;  // a maximised window's control moved or showed
    double viewWidth_ = 1024, viewHeight_ = 768, pixelRatio_ = 1;
};

}  // namespace platform::web
