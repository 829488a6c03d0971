// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowWidget.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "CaptionButton.h"
#include "FittingLabel.h"
#include "FocusRing.h"
#include "FreePlace.h"
#include "Keyboard.h"
#include "ScaledStyle.h"
#include "ScrollBarWidget.h"
#include "SurfaceWidget.h"
#include "TextBoxWidget.h"
#include "WidgetSync.h"
#include "WindowFlags.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/ScrollBar.h"
#include "platform/toolkit/TextBox.h"
#include "platform/toolkit/TextFit.h"
#include "platform/toolkit/Twips.h"
#include "platform/view/Timers.h"
#include "platform/view/Units.h"

namespace platform::qt {

// The client area of a window: its back colour or picture behind the
// controls. The picture follows the display factor.
class ClientArea : public QWidget {
public:
    ClientArea(Window& w, WindowWidget& owner) : QWidget(&owner), window_(w), owner_(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }
    // Reads the window's picture again only when its path changed.
    void syncPicture() {
        if (window_.picture() == path_) return;
        path_ = window_.picture();
        // Only a regular file is read (a pipe would be waited on): anything
        // else in its place counts as a missing picture.
        const QString file = QString::fromStdString(path_);
        encoded_.clear();
        if (!path_.empty() && QFileInfo(file).isFile()) {
            QFile in(file);
            if (in.open(QIODevice::ReadOnly)) encoded_ = in.readAll();
        }
        // Decoded only when first painted: a window built hidden (the title
        // window behind the calibration) holds only the bytes until shown.
        picture_ = QImage();
        naturalSize_ = QSize();
        shown_ = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const Rgb c = window_.backColor();
        p.fillRect(e->rect(), QColor(c.r, c.g, c.b));
        if (encoded_.isEmpty()) return;
        if (!naturalSize_.isValid()) picture_ = decoded();
        if (encoded_.isEmpty()) return;
        const QSize natural = naturalSize_;
        const double f = owner_.displayFactor();
        if (f == 1.0 && natural.width() >= width() && natural.height() >= height()) {
            shown_ = QImage();
            if (picture_.isNull()) picture_ = decoded();
            p.drawImage(0, 0, picture_);
            return;
        }
        // Scaled once for each factor, at the screen's own resolution; where
        // the client area is wider or taller than the picture at the factor
        // (another aspect than the design's), stretched that way to fill it.
        // Only the scaled copy is kept: a new size decodes the file's bytes again.
        const double dpr = devicePixelRatioF();
        const QSize size(std::lround(std::max(natural.width() * f, static_cast<double>(width())) * dpr),
                         std::lround(std::max(natural.height() * f, static_cast<double>(height())) * dpr));
        if (shown_.size() != size) {
            // The copy at the old size goes before the file is decoded again:
            // never more than the decoded picture and one scaled copy at once.
            shown_ = QImage();
            if (picture_.isNull()) picture_ = decoded();
            shown_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            shown_.setDevicePixelRatio(dpr);
        }
        picture_ = QImage();
        p.drawImage(0, 0, shown_);
    }
    void hideEvent(QHideEvent*) override {
        // Hidden, the picture is only its file's bytes; a paint decodes it again.
        picture_ = QImage();
        shown_ = QImage();
    }
    void resizeEvent(QResizeEvent*) override { owner_.clientResized(); }
    // Moves over a control reach this area too when the control ignores them;
    // only those over the bare background are the window's.
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPointF at = e->position();
        const double f = owner_.displayFactor();
        if (window_.onMouseMove && !childAt(at.toPoint()))
            window_.onMouseMove(view::twipsOf(at.x() / f), view::twipsOf(at.y() / f));
    }

private:
    Window& window_;
    WindowWidget& owner_;
    // The picture as decoded, or null until first painted and while only its
    // scaled copy is needed.
    // Bytes that decode to nothing are dropped, as a missing picture.
    QImage decoded() {
        QImage image = QImage::fromData(encoded_);
        naturalSize_ = image.size();
        if (image.isNull()) encoded_.clear();
        return image;
    }

    std::string path_;
    QByteArray encoded_;  // the file's bytes, a small part of the decoded picture
    QSize naturalSize_;
    QImage picture_, shown_;
};

namespace {

// The share of its width a label sized to its text counts for once the
// window is shown: the smallest fit and a little more, for the font's size
// realised in whole pixels.
constexpr double kRowShare = kSmallestFit + 0.05;

// A label that reports clicks and mouse moves to its model when it has
// handlers for them; otherwise they go on to the widget behind it.
class LabelWidget : public FittingLabel {
public:
    LabelWidget(Label& l, QWidget* parent, const double& factor) : FittingLabel(parent), label_(l), factor_(factor) {
        setMouseTracking(true);
        setIndent(0);  // a frame does not push the text in beyond its own line
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!label_.onMouseMove || !label_.enabled()) return QLabel::mouseMoveEvent(e);
        label_.onMouseMove(view::twipsOf(e->position().x() / factor_), view::twipsOf(e->position().y() / factor_));
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (!label_.onClick) QLabel::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!label_.onClick) return QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) label_.click();
    }

private:
    Label& label_;
    const double& factor_;
};

// Platforms with no window manager, where a window's state changes nothing
// of its size and place by itself.
bool withoutWindowManager() {
    const QString p = QGuiApplication::platformName();
    return p == "offscreen" || p == "minimal";
}

}  // namespace

WindowWidget::WindowWidget(Window& window) : window_(window) {
    setWindowFlags(windowFlagsFor(window_));
    setAttribute(Qt::WA_ShowWithoutActivating, !window_.takesFocusOnShow());
    client_ = new ClientArea(window_, *this);
    setCentralWidget(client_);
    buildControls(window_, client_);
    buildMenus();
    bindTimers();
    window_.setObserver([this](Control&) { syncWindow(); });
    window_.setWindowObserver([this](Window&) { applyRequest(); });
    syncWindow();
    setUpKeyboard(*this);
    focusRing_ = new FocusRing(
        *client_, [this](const QWidget& w) { return ringBacks(w); }, factor_);
}

// What the focus ring lies against: the control's own colour (a scroll bar's
// is the desktop's) and that of the box or window it sits on.
std::pair<QColor, QColor> WindowWidget::ringBacks(const QWidget& w) const {
    auto colour = [](Rgb c) { return QColor(c.r, c.g, c.b); };
    for (const auto& [control, widget] : widgets_) {
        if (widget != &w) continue;
        const Control* parent = control->parent();
        const QColor behind = colour(parent && parent != &window_ ? parent->backColor() : window_.backColor());
        const QColor own = control->kind() == ControlKind::ScrollBar ? w.palette().color(QPalette::Button)
                                                                     : colour(control->backColor());
        return {own, behind};
    }
    return {w.palette().color(QPalette::Window), colour(window_.backColor())};
}

WindowWidget::~WindowWidget() {
    window_.setObserver(nullptr);
    window_.setWindowObserver(nullptr);
    for (auto& [control, widget] : widgets_) const_cast<Control*>(control)->setObserver(nullptr);
    for (auto& [item, action] : actions_) const_cast<MenuItem*>(item)->setObserver(nullptr);
    for (auto& t : window_.timers()) t->setObserver(nullptr);
}

QWidget* WindowWidget::widgetFor(const Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* WindowWidget::actionFor(const MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

void WindowWidget::buildControls(Container& container, QWidget* parentWidget) {
    for (Control* c : container.children()) {
        QWidget* w = createWidget(*c, parentWidget);
        if (!w) continue;
        widgets_[c] = w;
        if (c->kind() == ControlKind::PictureBox) surfaces_.push_back(static_cast<SurfaceWidget*>(w));
        c->setObserver([this, w](Control& changed) { syncControl(changed, *w); });
        if (c->kind() == ControlKind::PictureBox) buildControls(static_cast<Container&>(*c), w);
        if (&container == &window_) growExtent(*c);
        c->takeChanges();
        syncWidget(*c, *w, factor_);
    }
}

QWidget* WindowWidget::createWidget(Control& c, QWidget* parent) {
    switch (c.kind()) {
        case ControlKind::PictureBox: return new SurfaceWidget(static_cast<PictureBox&>(c), parent);
        case ControlKind::Label: return new LabelWidget(static_cast<Label&>(c), parent, factor_);
        case ControlKind::Button: {
            auto* b = new CaptionButton(parent);
            auto& model = static_cast<Button&>(c);
            connect(b, &QPushButton::clicked, this, [&model] { model.click(); });
            return b;
        }
        case ControlKind::TextBox: return makeTextBoxWidget(static_cast<TextBox&>(c), parent);
        case ControlKind::ScrollBar: return new ScrollBarWidget(static_cast<ScrollBar&>(c), parent);
        default: return nullptr;
    }
}

void WindowWidget::syncControl(Control& c, QWidget& w) {
    wakeTimersLater();
    const unsigned changes = c.takeChanges();
    syncWidget(c, w, factor_, changes);
    if ((changes & change::kVisible) && isShownCancel(c)) w.setFocus(Qt::OtherFocusReason);
    if (changes & change::kGeometry) cutToClient(c, w);
    if ((changes & change::kGeometry) && c.parent() == &window_) checkExtentLater();
    if (changes & (change::kGeometry | change::kVisible)) clearOwnWindowsLater();
}

// A control of this window that appears or moves under a window placed
// beside it (the help) sends that window to another place, once the
// program's handler has finished; one the pupil has moved stays.
void WindowWidget::clearOwnWindowsLater() {
    if (clearCheckPending_ || ownFactor_) return;
    clearCheckPending_ = true;
    QTimer::singleShot(0, this, [this] {
        clearCheckPending_ = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* other = dynamic_cast<WindowWidget*>(top); other && other != this) other->keepClearOfOthers();
    });
}

void WindowWidget::keepClearOfOthers() {
    if (!ownFactor_ || fixedFactor_ || !placedAt_ || !isVisible() || isMinimized()) return;
    if ((outerGeometry().topLeft() - *placedAt_).manhattanLength() > 40) return;
    if (coversAny(outerGeometry(), othersControls(false))) placeOwnGeometry();
}

// A control of the window that reaches further than any before makes the
// layout larger: looked at once the program has finished what it is doing,
// for a layout applied in steps (the base places first, then scaled down)
// passes through places it does not keep.
void WindowWidget::checkExtentLater() {
    if (extentCheckPending_) return;
    extentCheckPending_ = true;
    QTimer::singleShot(0, this, [this] {
        extentCheckPending_ = false;
        bool grown = false;
        for (const Control* c : window_.children()) grown = growExtent(*c, sizedToText(*c) ? kRowShare : 1.0) || grown;
        if (!grown) return;
        if (ownFactor_)
            placeOwnGeometry();
        else
            clientResized();
    });
}

// A label sized to its text that grows once the window is shown (the row of
// squares that counts the calibration's steps) counts at the smallest size
// its text is fitted to (FittingLabel): the window's other texts keep their
// size as long as it can be shown so, and never become smaller than it.
bool WindowWidget::sizedToText(const Control& c) {
    return c.kind() == ControlKind::Label && static_cast<const Label&>(c).autoSize();
}

// The layout as the window is first shown: what the program set up while
// loading it does not count, only where its controls are then.
void WindowWidget::measureExtent() { extent_ = view::extentOf(window_); }

bool WindowWidget::growExtent(const Control& c, double widthShare) {
    return view::growExtent(extent_, c, window_, widthShare);
}

namespace {

double fitFactor(view::Extent extent, QSize area) { return view::fitFactor(extent, area.width(), area.height()); }

}  // namespace

void WindowWidget::fixDisplayFactor(double f) {
    fixedFactor_ = f;
    applyFactor(f);
}

void WindowWidget::clientResized() {
    if (fixedFactor_)
        applyFactor(*fixedFactor_);
    else if (ownFactor_)
        applyFactor(*ownFactor_);
    else
        applyFactor(fitFactor(withEdgeRoom(extent_), client_->size()));
}

view::Extent WindowWidget::withEdgeRoom(view::Extent e) const {
    const double m = window_.edgeMargin() / kTwipsPerPixel;
    return {e.width + m, e.height + m};
}

void WindowWidget::applyFactor(double f) {
    if (f == factor_) return;
    factor_ = f;
    const QFont font = qtFont(window_.font(), factor_);
    if (client_->font() != font) client_->setFont(font);
    for (SurfaceWidget* s : surfaces_) s->setFactor(factor_);
    scaleMenus();
    relayout(window_);
    client_->update();
    clearOwnWindowsLater();
}

// The menus grow with the window on a large screen: the desktop's menu font
// at the display factor, never smaller than the desktop's own. The style
// sizes a menu's items by their text plus margins of its own that do not
// grow with the font, then draws the text inside wider margins, so a large
// font's longest item came out cut short ("Marcar/Desma…r partícules"):
// each menu is made wider by as much as its font grew.
void WindowWidget::scaleMenus() {
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar) return;
    QFont font = QApplication::font(bar);
    font.setPointSizeF(QApplication::font().pointSizeF() * std::max(1.0, factor_));
    if (bar->font() != font) bar->setFont(font);
    for (QMenu* m : bar->findChildren<QMenu*>()) {
        if (m->style() != &ScaledStyle::instance()) m->setStyle(&ScaledStyle::instance());
        if (m->font() != font) m->setFont(font);
    }
    widenMenus();
}

// Again whenever an item's text changes.
void WindowWidget::widenMenus() {
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar) return;
    const int grown = std::max(0, QFontMetrics(bar->font()).height() - QFontMetrics(QApplication::font(bar)).height());
    for (QMenu* m : bar->findChildren<QMenu*>()) {
        m->setMinimumWidth(0);
        if (grown > 0) m->setMinimumWidth(m->sizeHint().width() + grown);
        relayoutItems(*m);
    }
}

// A menu lays its items out again only when one of them changes: its
// places, measured above at no minimum width, follow the new width so.
void WindowWidget::relayoutItems(QMenu& m) {
    if (m.actions().isEmpty()) return;
    QActionEvent changed(QEvent::ActionChanged, m.actions().first());
    QCoreApplication::sendEvent(&m, &changed);
}

void WindowWidget::relayout(Container& container) {
    for (Control* c : container.children()) {
        QWidget* w = widgetFor(*c);
        if (!w) continue;
        syncWidget(*c, *w, factor_, change::kGeometry | change::kFont);
        cutToClient(*c, *w);
        if (c->kind() == ControlKind::PictureBox) relayout(static_cast<Container&>(*c));
    }
}

bool WindowWidget::event(QEvent* e) {
    // Just before the window paints: the shapes that changed give the region.
    if (e->type() == QEvent::UpdateRequest)
        for (SurfaceWidget* s : surfaces_) s->flushChanges();
    return QMainWindow::event(e);
}

void WindowWidget::buildMenus() {
    for (auto& top : window_.menuBar().items()) {
        if (top->hasSubmenu()) {
            QMenu* menu = menuBar()->addMenu(QString::fromStdString(top->caption()));
            actions_[top.get()] = menu->menuAction();
            for (auto& item : top->items()) addMenuItem(*item, menu);
        } else {
            // A menu-bar entry that is itself a command.
            QAction* a = menuBar()->addAction(QString::fromStdString(top->caption()));
            MenuItem* model = top.get();
            connect(a, &QAction::triggered, this, [model] { model->click(); });
            actions_[top.get()] = a;
        }
    }
    for (auto& [item, action] : actions_) {
        QAction* a = action;
        auto sync = [this, a](MenuItem& m) {
            if (const QString text = QString::fromStdString(m.caption()); a->text() != text) {
                a->setText(text);
                widenMenus();
            }
            a->setEnabled(m.enabled());
            a->setVisible(m.visible());
            a->setCheckable(m.checked() || a->isCheckable());
            a->setChecked(m.checked());
            if (!m.shortcut().empty()) a->setShortcut(QKeySequence(QString::fromStdString(m.shortcut())));
        };
        auto* model = const_cast<MenuItem*>(item);
        model->setObserver(sync);
        sync(*model);
    }
}

void WindowWidget::addMenuItem(MenuItem& item, QMenu* menu) {
    if (item.hasSubmenu()) {
        QMenu* sub = menu->addMenu(QString::fromStdString(item.caption()));
        actions_[&item] = sub->menuAction();
        for (auto& child : item.items()) addMenuItem(*child, sub);
        return;
    }
    QAction* a = menu->addAction(QString::fromStdString(item.caption()));
    connect(a, &QAction::triggered, this, [&item] { item.click(); });
    actions_[&item] = a;
}

void WindowWidget::bindTimers() {
    for (auto& t : window_.timers()) {
        auto qt = std::make_unique<QTimer>();
        QTimer* q = qt.get();
        // The tick is the animation's clock: no coalescing to the nearest 5 %.
        q->setTimerType(Qt::PreciseTimer);
        Timer* model = t.get();
        connect(q, &QTimer::timeout, this, [model, q] {
            model->fire();
            // Nothing left to do: asleep until something changes.
            if (!view::timerRuns(*model)) q->stop();
        });
        auto sync = [this, q](Timer& m) { syncTimer(m, *q); };
        model->setObserver(sync);
        sync(*model);
        timers_.push_back(std::move(qt));
    }
    // A command can give an idle timer work without changing a control: any
    // input to the program looks at the timers again.
    qApp->installEventFilter(this);
}

void WindowWidget::syncTimer(Timer& m, QTimer& q) {
    q.setInterval(m.interval());
    if (view::timerRuns(m)) {
        if (!q.isActive()) q.start();
    } else {
        q.stop();
    }
}

// Sleeping timers that have work again start; looked at once the handler
// that changed something has finished.
void WindowWidget::wakeTimersLater() {
    if (timerCheckPending_ || !anyTimerAsleep()) return;
    timerCheckPending_ = true;
    QTimer::singleShot(0, this, [this] {
        timerCheckPending_ = false;
        const auto& models = window_.timers();
        for (std::size_t i = 0; i < models.size() && i < timers_.size(); ++i)
            if (!timers_[i]->isActive()) syncTimer(*models[i], *timers_[i]);
    });
}

// Enabled in the model but not running: asleep for want of work.
bool WindowWidget::anyTimerAsleep() const {
    const auto& models = window_.timers();
    for (std::size_t i = 0; i < models.size() && i < timers_.size(); ++i)
        if (view::timerAsleep(*models[i], timers_[i]->isActive())) return true;
    return false;
}

bool WindowWidget::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut: wakeTimersLater(); break;
        default: break;
    }
    return QMainWindow::eventFilter(o, e);
}

QRect WindowWidget::availableArea() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins WindowWidget::frameMargins() const {
    const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Before the desktop has framed the window: a usual title bar and border.
    return m.isNull() && !withoutWindowManager() ? QMargins(4, 30, 4, 4) : m;
}

int WindowWidget::menuHeight() const {
    const QWidget* m = menuWidget();
    return m && !m->isHidden() ? m->sizeHint().height() : 0;
}

// A window restored from maximised, or shown without a size of its own: its
// layout at the largest factor up to 1 that leaves a margin of the available
// area, in the middle of it, its frame inside it.
QRect WindowWidget::restoredGeometry() const {
    const QRect area = availableArea() - frameMargins();
    const QSize room(area.width(), area.height() - menuHeight());
    const double f = view::restoredFactor(extent_, room.width(), room.height());
    QSize size(std::lround(extent_.width * f), std::lround(extent_.height * f) + menuHeight());
    if (extent_.empty()) size = QSize(area.width() * 3 / 4, area.height() * 3 / 4);
    size = size.boundedTo(area.size());
    QRect r(QPoint(0, 0), size);
    r.moveCenter(area.center());
    return r;
}

// A window maximised while it loads had the layout of its design then; the
// size it gets back when the desktop restores it is that of the layout it
// shows, given before it is first mapped (a window manager keeps the size a
// window was mapped with). A shown window's new geometry would end its
// maximised state: that is put back at once.
void WindowWidget::keepRestoredGeometry() {
    // Without one, the window takes its restored size when it is restored (changeEvent).
    if (withoutWindowManager()) return;
    const Qt::WindowStates states = windowState();
    setGeometry(restoredGeometry());
    if (windowState() != states) setWindowState(states);
}

// A window with a size and place of its own (the help window): the model
// gives its outer size, frame included, in the reference layout; it keeps
// its proportions on this screen, and its client area is as large as the
// controls the program sized to fit inside that frame. Beside the program's
// other windows it goes where it covers none of their controls or menus
// (besideOthers), shorter where there is no room for all of it.
void WindowWidget::placeOwnGeometry() {
    const QRect area = availableArea();
    const view::Extent design{view::pixelsOf(window_.left() + window_.width()),
                              view::pixelsOf(window_.top() + window_.height())};
    const double fit = fixedFactor_ ? *fixedFactor_ : fitFactor(design, area.size());
    QPoint place(area.left() + std::lround(view::pixelsOf(window_.left()) * fit),
                 area.top() + std::lround(view::pixelsOf(window_.top()) * fit));
    double f = fit;
    std::optional<int> clientHeight;
    if (!fixedFactor_) {
        if (const auto beside = besideOthers(fit)) {
            f = beside->factor;
            place = beside->place;
            clientHeight = beside->clientHeight;
        }
    }
    ownFactor_ = f;
    const bool recut = clientHeight != shortClient_;
    shortClient_ = clientHeight;
    if (f != factor_)
        applyFactor(f);
    else if (recut)
        relayout(window_);
    QSize size = ownSizeAt(f);
    if (size.isEmpty()) return;
    if (shortClient_) size.setHeight(std::min(size.height(), *shortClient_ + menuHeight()));
    if (window_.fixedBorder()) {
        if (minimumSize() != size || maximumSize() != size) setFixedSize(size);
    } else if (this->size() != size) {
        resize(size);
    }
    moveFrameTo(place);
    keepOnScreen();
    placedAt_ = outerGeometry().topLeft();
}

// A window shown shorter than its controls: a control that reaches below
// its client area ends at its foot (the help's text box, which scrolls).
void WindowWidget::cutToClient(const Control& c, QWidget& w) const {
    if (!shortClient_ || c.parent() != &window_) return;
    const int room = std::max(0, *shortClient_ - w.y());
    if (w.height() > room) w.resize(w.width(), room);
}

// The client area ends where its controls end, as they are shown at `f`.
QSize WindowWidget::ownSizeAt(double f) const {
    QSize client;
    for (const Control* c : window_.children())
        if (c->width() > 0 && c->height() > 0)
            client = client.expandedTo(QSize(shownPixels(c->left(), f) + shownPixels(c->width(), f),
                                             shownPixels(c->top(), f) + shownPixels(c->height(), f)));
    if (client.isEmpty()) return {};
    return QSize(client.width(), client.height() + menuHeight());
}

// On the screen, what the other shown windows of the program offer to the
// pupil's hands: every control but the plain texts (with `withTexts`, those
// too), as far as it is seen (the theory panel lies over the scene's empty
// side), the menu bars and the title bars the desktop puts on them.
std::vector<QRect> WindowWidget::othersControls(bool withTexts) const {
    std::vector<QRect> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* other = dynamic_cast<WindowWidget*>(top);
        if (!other || other == this || !other->isVisible() || other->isMinimized()) continue;
        const QRect frame = other->frameGeometry(), inner = other->geometry();
        if (inner.top() > frame.top())
            out.emplace_back(frame.left(), frame.top(), frame.width(), inner.top() - frame.top());
        if (QWidget* m = other->menuWidget(); m && m->isVisible())
            out.emplace_back(m->mapToGlobal(QPoint(0, 0)), m->size());
        for (const QRect& r : other->controlsSeen(withTexts)) out.push_back(r);
    }
    return out;
}

// The parts of the screen where this window's controls (bare panels and,
// unless `withTexts`, labels aside) are seen: each one's rectangle inside
// its panel, less what the controls above it hide of it.
std::vector<QRect> WindowWidget::controlsSeen(bool withTexts) const {
    std::map<const QWidget*, const Control*> controlOf;
    for (const auto& [control, widget] : widgets_) controlOf[widget] = control;
    auto onScreen = [](const QWidget& w) {
        QRect r(w.mapToGlobal(QPoint(0, 0)), w.size());
        if (const QWidget* panel = w.parentWidget(); panel && !panel->isWindow())
            r &= QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size());
        return r;
    };
    std::vector<QRect> out;
    for (const auto& [control, widget] : widgets_) {
        if ((control->kind() == ControlKind::Label && !withTexts) || !widget->isVisible()) continue;
        // A borderless panel in the window's colour is only its controls.
        if (control->kind() == ControlKind::PictureBox && !control->border() &&
            control->backColor() == window_.backColor())
            continue;
        QRegion seen(onScreen(*widget));
        const QObjectList& siblings = widget->parentWidget()->children();
        for (auto it = std::find(siblings.begin(), siblings.end(), widget); it != siblings.end(); ++it) {
            const auto above = controlOf.find(qobject_cast<QWidget*>(*it));
            if (above == controlOf.end() || above->first == widget || !above->first->isVisible() ||
                above->second->transparent())
                continue;
            seen -= onScreen(*above->first);
        }
        for (const QRect& r : seen) out.push_back(r);
    }
    return out;
}

// The largest factor down to three quarters of `fit`, and the place, at
// which the window's frame lies inside the available area over none of the
// other windows' controls and texts; the right-most place first, then the
// top-most. Where there is none: the same over their texts but none of their
// controls. Where there is none either: the window shorter, over their texts (labels, the
// theory panel) and bare background only, down to a quarter of its client
// height, at the factor and place that show the most of it. Where even that
// finds no room, the place at the smallest factor and height that covers the
// least of the controls.
std::optional<WindowWidget::OwnPlace> WindowWidget::besideOthers(double fit) const {
    const std::vector<QRect> obstacles = othersControls(false);
    if (obstacles.empty()) return std::nullopt;
    const std::vector<QRect> withTexts = othersControls(true);
    const QRect area = availableArea();
    const QMargins m = frameMargins();
    const int chrome = m.top() + m.bottom() + menuHeight();
    std::vector<double> factors;
    for (double f = fit; f >= 0.75 * fit - 1e-9; f -= 0.025 * fit) factors.push_back(f);
    for (const auto* avoided : {&withTexts, &obstacles})
        for (double f : factors)
            if (const auto r = clearPlace(area, *avoided, ownSizeAt(f).grownBy(m)))
                return OwnPlace{f, r->topLeft(), std::nullopt};
    std::optional<OwnPlace> best;
    long long bestShown = 0;
    for (double f : factors) {
        const QSize outer = ownSizeAt(f).grownBy(m);
        const int client = outer.height() - chrome;
        if (client <= 0) continue;
        const auto r = tallestClearPlace(area, obstacles, outer.width(), outer.height(), chrome + (client + 3) / 4);
        if (!r) continue;
        const long long shown = static_cast<long long>(outer.width()) * (r->height() - chrome);
        if (shown > bestShown) {
            bestShown = shown;
            best = OwnPlace{f, r->topLeft(), r->height() - chrome};
        }
    }
    if (best) return best;
    const QSize outer = ownSizeAt(factors.back()).grownBy(m);
    const int client = (outer.height() - chrome + 3) / 4;
    if (const auto r = leastCoveringPlace(area, obstacles, QSize(outer.width(), chrome + client)))
        return OwnPlace{factors.back(), r->topLeft(), client};
    return std::nullopt;
}

// The whole frame inside the available area, the title bar first.
void WindowWidget::keepOnScreen() {
    const QRect area = availableArea();
    const QMargins m = frameMargins();
    QRect outer(outerGeometry().topLeft(), size().grownBy(m));
    if (outer.right() > area.right()) outer.moveRight(area.right());
    if (outer.bottom() > area.bottom()) outer.moveBottom(area.bottom());
    if (outer.left() < area.left()) outer.moveLeft(area.left());
    if (outer.top() < area.top()) outer.moveTop(area.top());
    moveFrameTo(outer.topLeft());
}

// The window's frame on the screen. Once a window is shown, the frame Qt
// keeps for the widget can lag behind the desktop's (it is read again only on
// some events, and the desktop may not have told its margins yet): the frame
// is worked out from the client area and the margins known now, or a usual
// title bar and border.
QRect WindowWidget::outerGeometry() const {
    if (!isVisible()) return frameGeometry();
    return geometry().marginsAdded(frameMargins());
}

// Puts the window's frame at `place`. A hidden window is placed by its frame
// (the desktop frames it there when it maps it). A shown one is moved by its
// client area, inside those margins: moved by its frame, Qt would use the
// lagging frame above and leave the window a title bar higher than the place
// chosen, over what lies above it. Where the desktop's frame is thinner than
// the margins assumed, it lies inside the place chosen.
void WindowWidget::moveFrameTo(QPoint place) {
    if (!isVisible()) {
        if (pos() != place) move(place);
        return;
    }
    const QMargins m = frameMargins();
    const QPoint client = place + QPoint(m.left(), m.top());
    if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
}

// Where no window manager maximises, the window takes the available area itself.
void WindowWidget::maximizeByHand() {
    if (withoutWindowManager()) {
        const QRect area = availableArea();
        // A shown window that the platform has maximised inside its frame stays so.
        if (geometry() != area && (!isVisible() || frameGeometry() != area)) setGeometry(area);
        return;
    }
    QTimer::singleShot(500, this, [this] {
        if (isMaximized() && windowHandle() && windowHandle()->frameMargins().isNull() && geometry() != availableArea())
            setGeometry(availableArea());
    });
}

void WindowWidget::syncWindow() {
    wakeTimersLater();
    setWindowTitle(QString::fromStdString(window_.caption()));
    // The window's font is that of its client area; menus keep the desktop's.
    const QFont f = qtFont(window_.font(), factor_);
    if (client_->font() != f) client_->setFont(f);
    static_cast<ClientArea*>(client_)->syncPicture();
    client_->update();
    const bool ownSize = window_.width() > 0 && window_.height() > 0;
    Qt::WindowStates states = windowState();
    switch (window_.state()) {
        case WindowState::Minimized:
            // A maximised window stays maximised under its icon.
            states |= Qt::WindowMinimized;
            break;
        case WindowState::Maximized:
            states = (states & ~Qt::WindowMinimized) | Qt::WindowMaximized;
            // What restoring it will give, set before it is maximised.
            if (!isMaximized()) setGeometry(restoredGeometry());
            break;
        case WindowState::Normal: states &= ~(Qt::WindowMinimized | Qt::WindowMaximized); break;
    }
    if (states != windowState()) setWindowState(states);
    if (!(ownSize && window_.state() == WindowState::Normal)) {
        ownFactor_.reset();
        shortClient_.reset();
        placedAt_.reset();
    }
    if (window_.state() == WindowState::Maximized) {
        maximizeByHand();
    } else if (window_.state() == WindowState::Normal) {
        if (ownSize)
            placeOwnGeometry();
        else if (!isVisible())
            setGeometry(restoredGeometry());
        else
            keepOnScreen();
    }
}

// A window left hidden gives back its native window and the screen-sized
// buffer it was painted into; showing it again makes both anew. Done once the
// events under way are delivered, never inside one of the window's own.
void WindowWidget::releaseScreenBufferLater() {
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() && testAttribute(Qt::WA_WState_Created)) destroy(true, true);
    });
}

void WindowWidget::applyRequest() {
    switch (window_.lastRequest()) {
        case Window::Request::Show:
            if (!isVisible()) {
                measureExtent();
                if (ownFactor_)
                    placeOwnGeometry();
                else if (window_.state() == WindowState::Maximized)
                    keepRestoredGeometry();
            }
            show();
            // (SurfaceWidget has no meta-object of its own: found by its C++ type.)
            for (QWidget* w : findChildren<QWidget*>())
                if (auto* box = dynamic_cast<SurfaceWidget*>(w)) box->letGoIfHidden();
            // The frame is known once the desktop has put it round the window.
            QTimer::singleShot(0, this, [this] {
                // A window placed beside the others is placed again with its real frame.
                if (ownFactor_ && isVisible() && !isMinimized())
                    placeOwnGeometry();
                else if (!isMaximized() && !isMinimized())
                    keepOnScreen();
            });
            if (!isMaximized() && !isMinimized()) keepOnScreen();
            break;
        case Window::Request::Hide:
            hide();
            releaseScreenBufferLater();
            break;
        case Window::Request::Activate:
            // Back to the state it had before it was minimised (the model has
            // set it), then to the front.
            if (windowState() & Qt::WindowMinimized)
                setWindowState((windowState() & ~Qt::WindowMinimized) | beforeMinimized_);
            show();
            raise();
            activateWindow();
            break;
        default: break;
    }
}

// Escape presses the shown close button of a panel; elsewhere it closes a
// fixed window with a size of its own and a close button (the help), as that
// button does; the main windows keep Escape for their controls.
void WindowWidget::keyPressEvent(QKeyEvent* e) {
    const bool escape = e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier;
    if (escape && pressShownCancel()) return;
    const bool ownSize = window_.width() > 0 && window_.height() > 0;
    if (escape && ownSize && window_.controlBox() && window_.fixedBorder()) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool WindowWidget::isShownCancel(const Control& c) {
    return c.kind() == ControlKind::Button && static_cast<const Button&>(c).cancel() && c.visible() && c.enabled();
}

bool WindowWidget::pressShownCancel() {
    for (const auto& [control, widget] : widgets_) {
        if (!isShownCancel(*control) || !widget->isVisible()) continue;
        static_cast<Button*>(const_cast<Control*>(control))->click();
        return true;
    }
    return false;
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    if (closing_ || !window_.loaded()) {
        e->accept();
        return;
    }
    e->ignore();
    closing_ = true;
    if (window_.onCloseRequest)
        window_.onCloseRequest();
    else
        window_.unload();
    closing_ = false;
}

void WindowWidget::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    const Qt::WindowStates s = windowState();
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    // Restored from maximised where nobody keeps the size it had before: the
    // window takes a size inside the available area, its title bar on screen.
    const bool noFrame = withoutWindowManager() || (windowHandle() && windowHandle()->frameMargins().isNull());
    if ((old & Qt::WindowMaximized) && !(s & (Qt::WindowMaximized | Qt::WindowMinimized)) && noFrame &&
        !(window_.width() > 0 && window_.height() > 0))
        setGeometry(restoredGeometry());
    // Back from minimised: as it was before, maximised or full screen, even
    // where the desktop brings it back in its normal state.
    if ((s & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
        beforeMinimized_ = old & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if ((old & Qt::WindowMinimized) && !(s & Qt::WindowMinimized) && beforeMinimized_ && !(s & beforeMinimized_)) {
        const Qt::WindowStates back = s | beforeMinimized_;
        beforeMinimized_ = {};
        setWindowState(back);
        return;
    }
    window_.setState(s & Qt::WindowMinimized   ? WindowState::Minimized
                     : s & Qt::WindowMaximized ? WindowState::Maximized
                                               : WindowState::Normal);
}

}  // namespace platform::qt
