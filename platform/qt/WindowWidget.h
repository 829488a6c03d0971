#pragma once
#include <QMainWindow>
#include <map>
#include <memory>

#include "platform/model/Window.h"

class QAction;
class QMenu;
class QTimer;

namespace platform::qt {

// Shows a model window as a real window: menu bar, client area with one
// widget per control (placed in pixels from the twips of the model), and a
// Qt timer for each model timer. Every change of the model is synced back.
class WindowWidget : public QMainWindow {
public:
    explicit WindowWidget(Window& window);
    ~WindowWidget() override;

    Window& model() { return window_; }
    // The widget that shows a control, or null.
    QWidget* widgetFor(const Control& c) const;
    QAction* actionFor(const MenuItem& item) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void buildControls(Container& container, QWidget* parentWidget);
    QWidget* createWidget(Control& c, QWidget* parent);
    void buildMenus();
    void addMenuItem(MenuItem& item, QMenu* menu);
    void bindTimers();
    void syncWindow();
    void applyRequest();

    Window& window_;
    QWidget* client_;
    std::map<const Control*, QWidget*> widgets_;
    std::map<const MenuItem*, QAction*> actions_;
    std::vector<std::unique_ptr<QTimer>> timers_;
    bool closing_ = false;
};

}  // namespace platform::qt
