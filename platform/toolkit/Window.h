// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Container.h"
#include "Menu.h"
#include "Timer.h"

namespace platform {

enum class WindowState { Normal, Minimized, Maximized };

// A top-level window. It owns its controls, its menu bar and its timers;
// controls are found by name. Showing, hiding and unloading are requests
// that the binding carries out.
class Window : public Container {
public:
    using Observer = std::function<void(Window&)>;

    explicit Window(std::string name);
    ~Window() override;

    // Creates a control owned by this window inside `parent` (this window when null).
    template <class T>
    T& add(std::string name, Container* parent = nullptr) {
        static_assert(std::is_base_of_v<Control, T>);
        auto owned = std::make_unique<T>(std::move(name));
        T& ref = *owned;
        (parent ? parent : this)->addChild(&ref);
        controls_.push_back(std::move(owned));
        return ref;
    }
    Control* find(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    MenuItem& menuBar() { return menuBar_; }
    const MenuItem& menuBar() const { return menuBar_; }
    MenuItem* findMenu(const std::string& name) { return menuBar_.find(name); }

    Timer& addTimer(std::string name, int intervalMs, bool enabled);
    Timer* findTimer(const std::string& name) const;
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

    WindowState state() const { return state_; }
    void setState(WindowState s);
    void maximize() { setState(WindowState::Maximized); }
    void minimize() { setState(WindowState::Minimized); }
    // Width in twips: the screen's width while maximised, else the window's own.
    float outerWidth() const;

    bool controlBox() const { return controlBox_; }
    void setControlBox(bool v) { controlBox_ = v; }
    bool movable() const { return movable_; }
    void setMovable(bool v) { movable_ = v; }
    // Room, in twips, that a binding keeps between the controls and the
    // right and bottom edges when it fits the window's layout to the screen,
    // so that a border or a text at the layout's edge never meets the
    // screen's edge.
    float edgeMargin() const { return edgeMargin_; }
    void setEdgeMargin(float twips) { edgeMargin_ = twips; }
    // Without a maximise button the window keeps its other title-bar buttons.
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool v) { maxButton_ = v; }
    // A fixed border: the user cannot resize the window, and it has no minimise or maximise button.
    bool fixedBorder() const { return fixedBorder_; }
    void setFixedBorder(bool v) { fixedBorder_ = v; }
    // A window that shows without taking the keyboard from the active one: a
    // panel beside the main window, whose menus keep their shortcuts.
    bool takesFocusOnShow() const { return takesFocusOnShow_; }
    void setTakesFocusOnShow(bool v) { takesFocusOnShow_ = v; }

    // Picture drawn unscaled at the top-left, behind the controls.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string path);

    bool loaded() const { return loaded_; }
    // Runs the load handler once; show() loads first.
    void load();
    void showWindow();
    void hideWindow();
    // Hides the window, stops its timers and runs the unload handler.
    void unload();
    // Brings the window to the front, restoring it when minimised to the
    // state it had before (a maximised window comes back maximised).
    void activate();

    // The mouse moving over the window's background, where no control lies (twips).
    std::function<void(float x, float y)> onMouseMove;

    std::function<void()> onLoad;
    std::function<void()> onUnload;
    // Asked when the user closes the window; the default is to unload.
    std::function<void()> onCloseRequest;

    void setWindowObserver(Observer o) { windowObserver_ = std::move(o); }
    enum class Request { None, Show, Hide, Activate };
    Request lastRequest() const { return lastRequest_; }

private:
    void notify(Request r);
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    MenuItem menuBar_;
    WindowState state_ = WindowState::Normal;
    WindowState beforeMinimized_ = WindowState::Normal;
    bool controlBox_ = true;
    bool maxButton_ = true;
    bool movable_ = true;
    float edgeMargin_ = 0;
    bool fixedBorder_ = false;
    bool takesFocusOnShow_ = true;
    bool loaded_ = false;
    std::string picture_;
    Request lastRequest_ = Request::None;
    Observer windowObserver_;
};

}  // namespace platform
