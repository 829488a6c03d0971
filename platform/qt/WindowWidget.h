// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/toolkit/Window.h"
#include "platform/view/Layout.h"

class QAction;
class QMenu;
class QTimer;

namespace platform::qt {

class SurfaceWidget;
class FocusRing;

// Shows a model window as a real window: menu bar, client area with one
// widget per control, and a Qt timer for each model timer. Every change of
// the model is synced back.
//
// The model thinks in twips, 15 a model pixel; the window shows them at its
// display factor, logical pixels a model pixel, chosen so that the window's
// whole layout fits its client area (fitting the screen's available area)
// and fills it as far as the aspect allows. It is chosen again whenever the
// client area changes size.
class WindowWidget : public QMainWindow {
public:
    explicit WindowWidget(Window& window);
    ~WindowWidget() override;

    Window& model() { return window_; }
    // The widget that shows a control, or null.
    QWidget* widgetFor(const Control& c) const;
    QAction* actionFor(const MenuItem& item) const;

    double displayFactor() const { return factor_; }
    FocusRing& focusRing() const { return *focusRing_; }
    // Keeps the factor at `f` whatever the size (the headless runner's pictures, tests).
    void fixDisplayFactor(double f);
    // The width and height in model pixels that the layout needs: every
    // control of the window, the largest it has been.
    QSizeF layoutExtent() const { return QSizeF(extent_.width, extent_.height); }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend class ClientArea;
    void buildControls(Container& container, QWidget* parentWidget);
    QWidget* createWidget(Control& c, QWidget* parent);
    void buildMenus();
    void addMenuItem(MenuItem& item, QMenu* menu);
    void bindTimers();
    void syncTimer(Timer& m, QTimer& q);
    void wakeTimersLater();
    bool anyTimerAsleep() const;
    void syncControl(Control& c, QWidget& w);
    void syncWindow();
    void applyRequest();
    void releaseScreenBufferLater();
    void clientResized();
    // Grows the layout to take `c`, counting that share of its width.
    bool growExtent(const Control& c, double widthShare = 1.0);
    static bool sizedToText(const Control& c);
    // The layout with the room the window keeps at its right and bottom edges.
    view::Extent withEdgeRoom(view::Extent e) const;
    void checkExtentLater();
    void measureExtent();
    void applyFactor(double f);
    void scaleMenus();
    void widenMenus();
    static void relayoutItems(QMenu& m);
    void relayout(Container& container);
    QRect availableArea() const;
    QMargins frameMargins() const;
    QRect outerGeometry() const;
    void moveFrameTo(QPoint place);
    int menuHeight() const;
    QRect restoredGeometry() const;
    void keepRestoredGeometry();
    void placeOwnGeometry();
    QSize ownSizeAt(double f) const;
    std::vector<QRect> othersControls(bool withTexts) const;
    std::vector<QRect> controlsSeen(bool withTexts) const;
    // Where a window with a size of its own goes: its factor, the place of
    // its frame and, where it is shown shorter than its controls, the height
    // of its client area.
    struct OwnPlace {
        double factor;
        QPoint place;
        std::optional<int> clientHeight;
    };
    std::optional<OwnPlace> besideOthers(double fit) const;
    void cutToClient(const Control& c, QWidget& w) const;
    void clearOwnWindowsLater();
    void keepClearOfOthers();
    void keepOnScreen();
    void maximizeByHand();
    std::pair<QColor, QColor> ringBacks(const QWidget& w) const;
    static bool isShownCancel(const Control& c);
    bool pressShownCancel();

    Window& window_;
    QWidget* client_;
    std::map<const Control*, QWidget*> widgets_;
    std::vector<SurfaceWidget*> surfaces_;
    std::map<const MenuItem*, QAction*> actions_;
    std::vector<std::unique_ptr<QTimer>> timers_;
    bool closing_ = false;
    bool extentCheckPending_ = false;
    bool timerCheckPending_ = false;
    double factor_ = 1.0;
    std::optional<double> fixedFactor_;
    std::optional<double> ownFactor_;  // of a window with a size of its own
    std::optional<int> shortClient_;   // its client height where it is shown shorter
    std::optional<QPoint> placedAt_;   // where it was put beside the others
    bool clearCheckPending_ = false;
    view::Extent extent_;
    FocusRing* focusRing_ = nullptr;
    Qt::WindowStates beforeMinimized_;
};

}  // namespace platform::qt
