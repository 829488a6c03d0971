#include "WindowWidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "CaptionButton.h"
#include "FittingLabel.h"
#include "Keyboard.h"
#include "ScrollBarWidget.h"
#include "SurfaceWidget.h"
#include "WidgetSync.h"
#include "WindowFlags.h"
#include "platform/model/Button.h"
#include "platform/model/Label.h"
#include "platform/model/PictureBox.h"
#include "platform/model/ScrollBar.h"
#include "platform/model/TextBox.h"
#include "platform/model/Twips.h"

namespace platform::qt {

namespace {

// The client area of a window: its back colour or picture behind the controls.
class ClientArea : public QWidget {
public:
    ClientArea(Window& w, QWidget* parent) : QWidget(parent), window_(w) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }
    // Reads the window's picture again only when its path changed.
    void syncPicture() {
        if (window_.picture() == path_) return;
        path_ = window_.picture();
        picture_ = path_.empty() ? QImage() : QImage(QString::fromStdString(path_));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Rgb c = window_.backColor();
        p.fillRect(rect(), QColor(c.r, c.g, c.b));
        if (!picture_.isNull()) p.drawImage(0, 0, picture_);
    }
    // Moves over a control reach this area too when the control ignores them;
    // only those over the bare background are the window's.
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        if (window_.onMouseMove && !childAt(at)) window_.onMouseMove(pixelsToTwips(at.x()), pixelsToTwips(at.y()));
    }

private:
    Window& window_;
    std::string path_;
    QImage picture_;
};

// A label that reports clicks and mouse moves to its model when it has
// handlers for them; otherwise they go on to the widget behind it.
class LabelWidget : public FittingLabel {
public:
    LabelWidget(Label& l, QWidget* parent) : FittingLabel(parent), label_(l) {
        setMouseTracking(true);
        setIndent(0);  // a frame does not push the text in beyond its own line
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!label_.onMouseMove || !label_.enabled()) return QLabel::mouseMoveEvent(e);
        label_.onMouseMove(pixelsToTwips(int(e->position().x())), pixelsToTwips(int(e->position().y())));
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
};

}  // namespace

WindowWidget::WindowWidget(Window& window) : window_(window) {
    setWindowFlags(windowFlagsFor(window_));
    client_ = new ClientArea(window_, this);
    setCentralWidget(client_);
    buildControls(window_, client_);
    buildMenus();
    bindTimers();
    window_.setObserver([this](Control&) { syncWindow(); });
    window_.setWindowObserver([this](Window&) { applyRequest(); });
    syncWindow();
    setUpKeyboard(*this);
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
        c->setObserver([w](Control& changed) { syncWidget(changed, *w); });
        if (c->kind() == ControlKind::PictureBox) buildControls(static_cast<Container&>(*c), w);
        syncWidget(*c, *w);
    }
}

QWidget* WindowWidget::createWidget(Control& c, QWidget* parent) {
    switch (c.kind()) {
        case ControlKind::PictureBox: return new SurfaceWidget(static_cast<PictureBox&>(c), parent);
        case ControlKind::Label: return new LabelWidget(static_cast<Label&>(c), parent);
        case ControlKind::Button: {
            auto* b = new CaptionButton(parent);
            auto& model = static_cast<Button&>(c);
            connect(b, &QPushButton::clicked, this, [&model] { model.click(); });
            return b;
        }
        case ControlKind::TextBox: {
            auto& model = static_cast<TextBox&>(c);
            if (model.multiLine()) {
                auto* e = new QPlainTextEdit(parent);
                connect(e, &QPlainTextEdit::textChanged, this, [&model, e] { model.setText(e->toPlainText().toStdString()); });
                return e;
            }
            auto* e = new QLineEdit(parent);
            connect(e, &QLineEdit::textEdited, this, [&model](const QString& t) { model.setText(t.toStdString()); });
            return e;
        }
        case ControlKind::ScrollBar: return new ScrollBarWidget(static_cast<ScrollBar&>(c), parent);
        default: return nullptr;
    }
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
        auto sync = [a](MenuItem& m) {
            a->setText(QString::fromStdString(m.caption()));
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
        Timer* model = t.get();
        connect(q, &QTimer::timeout, this, [model] { model->fire(); });
        auto sync = [q](Timer& m) {
            q->setInterval(m.interval());
            if (m.enabled() && m.interval() > 0) {
                if (!q->isActive()) q->start();
            } else {
                q->stop();
            }
        };
        model->setObserver(sync);
        sync(*model);
        timers_.push_back(std::move(qt));
    }
}

void WindowWidget::syncWindow() {
    setWindowTitle(QString::fromStdString(window_.caption()));
    // The window's font is that of its client area; menus keep the desktop's.
    const QFont f = qtFont(window_.font());
    if (client_->font() != f) client_->setFont(f);
    static_cast<ClientArea*>(client_)->syncPicture();
    client_->update();
    Qt::WindowStates states = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (window_.state() == WindowState::Minimized) states |= Qt::WindowMinimized;
    if (window_.state() == WindowState::Maximized) states |= Qt::WindowMaximized;
    if (states != windowState()) setWindowState(states);
    // Without a window manager a maximised state alone does not resize.
    if (window_.state() == WindowState::Maximized && screen() && geometry() != screen()->availableGeometry())
        setGeometry(screen()->availableGeometry());
    if (window_.state() == WindowState::Normal && window_.width() > 0 && window_.height() > 0) {
        const QSize size(twipsToPixels(window_.width()), twipsToPixels(window_.height()));
        if (window_.fixedBorder()) {
            if (minimumSize() != size || maximumSize() != size) setFixedSize(size);
        } else if (this->size() != size) {
            resize(size);
        }
        // A window given a place of its own goes there; the others stay where the desktop puts them.
        if (window_.left() != 0 || window_.top() != 0) {
            const QPoint place(twipsToPixels(window_.left()), twipsToPixels(window_.top()));
            if (pos() != place) move(place);
        }
    }
}

void WindowWidget::applyRequest() {
    switch (window_.lastRequest()) {
        case Window::Request::Show: show(); break;
        case Window::Request::Hide: hide(); break;
        case Window::Request::Activate:
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            show();
            raise();
            activateWindow();
            break;
        default: break;
    }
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
    window_.setState(s & Qt::WindowMinimized   ? WindowState::Minimized
                     : s & Qt::WindowMaximized ? WindowState::Maximized
                                               : WindowState::Normal);
}

}  // namespace platform::qt
