// SPDX-License-Identifier: GPL-3.0-or-later
// Throws random input at one of the two programs as a pupil might, on the X
// display of its environment where a window manager runs: keys with and
// without modifiers, mnemonics, clicks, drags, the wheel, resizes and window
// states, into whichever of its windows are shown (menus and message boxes
// included). Ending the program from its menu or by closing it starts it
// again. Documents and programs go to stand-ins that open nothing.
//   storm_probe vesmora|lumaret ACTIONS SEED
// Writes each action to stderr before doing it; exits 0 when the program
// lived and answered to the end, 3 when its event loop stopped answering.
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include "launcher/Program.h"
#include "platform/qt/QtDesktop.h"
#include "platform/system/Programs.h"
#include "platform/toolkit/Desktop.h"
#include "simulator/app/Program.h"

namespace {

// One of the programs with its binding, made again when it ends.
class Target {
public:
    Target(bool simulator, std::string calibration) : simulator_(simulator), calibration_(std::move(calibration)) {
        start();
    }
    void restart() {
        binding_.reset();
        vesmora_.reset();
        lumaret_.reset();
        start();
    }

private:
    void start() {
        binding_ = std::make_unique<platform::qt::Binding>();
        if (simulator_) {
            vesmora_ = std::make_unique<vesmora::Program>(false, calibration_);
            binding_->bind(vesmora_->startup);
            binding_->bind(vesmora_->main);
            binding_->bind(vesmora_->main.Ajuda);
            vesmora_->start();
        } else {
            lumaret_ = std::make_unique<lumaret::Program>(calibration_);
            binding_->bind(lumaret_->startup);
            binding_->bind(lumaret_->calibration);
            binding_->bind(lumaret_->title);
            lumaret_->start();
        }
    }
    bool simulator_;
    std::string calibration_;
    std::unique_ptr<vesmora::Program> vesmora_;
    std::unique_ptr<lumaret::Program> lumaret_;
    std::unique_ptr<platform::qt::Binding> binding_;
};

const Qt::Key kKeys[] = {Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                         Qt::Key_Up,       Qt::Key_Down,    Qt::Key_Left,  Qt::Key_Right,  Qt::Key_PageUp,
                         Qt::Key_PageDown, Qt::Key_Home,    Qt::Key_End,   Qt::Key_Delete, Qt::Key_Backspace,
                         Qt::Key_Insert,   Qt::Key_F1,      Qt::Key_F4,    Qt::Key_F10,    Qt::Key_Menu};

class Storm {
public:
    explicit Storm(quint32 seed) : random_(seed) {}
    std::atomic<long> actions{0};

    void step() {
        ++actions;
        QWidget* top = pickWindow();
        if (!top || !top->windowHandle()) return;
        QWindow* w = top->windowHandle();
        std::fprintf(stderr, "in %s \"%s\"\n", top->metaObject()->className(), qPrintable(top->windowTitle()));
        const QPoint at = randomPoint(top);
        switch (random_.bounded(12)) {
            case 0:
            case 1:
            case 2: key(w); break;
            case 3: mnemonic(w); break;
            case 4:
            case 5:
            case 6:
                say("click", at);
                click(w, button(), at, false);
                break;
            case 7:
                say("double", at);
                click(w, Qt::LeftButton, at, true);
                break;
            case 8: drag(w, at); break;
            case 9: wheel(top, at); break;
            case 10: resize(top); break;
            default: windowState(top); break;
        }
    }

private:
    QWidget* pickWindow() {
        QList<QWidget*> shown;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) shown << t;
        // A popup menu or a modal box takes the input as it would from a pupil.
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && random_.bounded(4)) return modal;
        return shown.isEmpty() ? nullptr : shown[random_.bounded(shown.size())];
    }
    QPoint randomPoint(QWidget* w) {
        return QPoint(random_.bounded(std::max(1, w->width())), random_.bounded(std::max(1, w->height())));
    }
    Qt::MouseButton button() {
        return random_.bounded(5) ? Qt::LeftButton : random_.bounded(2) ? Qt::RightButton : Qt::MiddleButton;
    }
    Qt::KeyboardModifiers modifiers() {
        Qt::KeyboardModifiers m;
        if (random_.bounded(4) == 0) m |= Qt::ControlModifier;
        if (random_.bounded(6) == 0) m |= Qt::ShiftModifier;
        if (random_.bounded(8) == 0) m |= Qt::AltModifier;
        return m;
    }
    void key(QWindow* w) {
        const Qt::KeyboardModifiers m = modifiers();
        const bool letter = random_.bounded(2);
        const Qt::Key k = letter ? static_cast<Qt::Key>(Qt::Key_A + random_.bounded(26))
                                 : kKeys[random_.bounded(static_cast<quint32>(std::size(kKeys)))];
        std::fprintf(stderr, "key %d mods %x\n", k, static_cast<unsigned>(m));
        if (letter)
            press(w, static_cast<char>('a' + (k - Qt::Key_A)), m);
        else
            press(w, k, m);
    }
    void mnemonic(QWindow* w) {
        const char c = static_cast<char>('a' + random_.bounded(26));
        std::fprintf(stderr, "alt %c\n", c);
        press(w, c, Qt::AltModifier);
    }
    // A key that closes its window (a menu, a message box) sends its release
    // nowhere. A popup menu, which a key may delete while the toolkit's test
    // path to its window still holds it, takes its keys as a widget.
    template <typename K>
    static void press(QWindow* w, K key, Qt::KeyboardModifiers m) {
        const QPointer<QWindow> alive(w);
        if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->windowHandle() == w) {
            const QPointer<QWidget> menu(popup);
            QTest::keyPress(popup, key, m);
            if (menu) QTest::keyRelease(menu, key, m);
            return;
        }
        QTest::keyPress(w, key, m);
        if (alive) QTest::keyRelease(alive, key, m);
    }
    static void click(QWindow* w, Qt::MouseButton b, QPoint at, bool twice) {
        const QPointer<QWindow> alive(w);
        for (int i = 0; i < (twice ? 2 : 1) && alive; ++i) {
            QTest::mousePress(alive, b, {}, at);
            if (alive) QTest::mouseRelease(alive, b, {}, at);
        }
    }
    void drag(QWindow* w, QPoint from) {
        const QPointer<QWindow> alive(w);
        const QPointer<QWidget> top(QWidget::find(w->winId()));
        say("drag", from);
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        for (int i = 0; i < 4 && alive && top; ++i) QTest::mouseMove(alive, randomPoint(top));
        if (alive && top) QTest::mouseRelease(alive, Qt::LeftButton, {}, randomPoint(top));
    }
    void wheel(QWidget* top, QPoint at) {
        QWidget* target = top->childAt(at);
        if (!target) target = top;
        const QPoint local = target->mapFrom(top, at);
        const int delta = (random_.bounded(2) ? 120 : -120) * (1 + static_cast<int>(random_.bounded(3)));
        say("wheel", at);
        QWheelEvent e(local, target->mapToGlobal(local), {}, QPoint(0, delta), Qt::NoButton, modifiers(),
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    }
    void resize(QWidget* top) {
        if (qobject_cast<QMenu*>(top)) return;
        const QSize s(200 + random_.bounded(1200), 150 + random_.bounded(900));
        std::fprintf(stderr, "resize %dx%d\n", s.width(), s.height());
        top->resize(s);
    }
    void windowState(QWidget* top) {
        if (qobject_cast<QMenu*>(top)) return;
        static const Qt::WindowStates states[] = {Qt::WindowNoState, Qt::WindowMaximized, Qt::WindowMinimized,
                                                  Qt::WindowFullScreen};
        const Qt::WindowStates s = states[random_.bounded(4)];
        std::fprintf(stderr, "state %x\n", static_cast<unsigned>(s));
        top->setWindowState(s);
        if (s == Qt::WindowNoState) top->activateWindow();
    }
    static void say(const char* what, QPoint at) { std::fprintf(stderr, "%s %d,%d\n", what, at.x(), at.y()); }

    QRandomGenerator random_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    qputenv("QT_QPA_PLATFORM", "xcb");
    platform::ensureRuntimeFolder();
    QApplication app(argc, argv);
    platform::qt::installDesktop();
    const bool simulator = std::string(argv[1]) == "vesmora";
    const long actions = std::atol(argv[2]);
    const auto seed = static_cast<quint32>(std::strtoul(argv[3], nullptr, 10));
    std::setvbuf(stderr, nullptr, _IOLBF, 0);

    platform::setDocumentOpener(
        [](const std::string& path, platform::OpenFailed) { std::fprintf(stderr, "opened %s\n", path.c_str()); });
    platform::setProgramStarter([](const std::string& path, std::string*) {
        std::fprintf(stderr, "started %s\n", path.c_str());
        return true;
    });
    const std::string calibration =
        qEnvironmentVariable("BRIVANTO_STORM_CALIBRATION", "/nonexistent/Optim_boles.txt").toStdString();
    Target target(simulator, calibration);
    // Ending the program starts it again, once every handler that was running
    // is over: the message boxes and menus open in steps below are closed
    // first, so that no step of the program is left halfway inside one.
    bool restartPending = false;
    platform::desktop().quit = [&] {
        if (!restartPending) std::fprintf(stderr, "quit: starting again\n");
        restartPending = true;
    };

    Storm storm(seed);
    // Each step asks for the next before it acts: a step that opens a message
    // box's own loop goes on from inside it.
    bool storming = true;
    int depth = 0;
    std::function<void()> next = [&] {
        if (!storming) return;
        // The storm ends after its fixed number of actions, whatever the
        // machine's speed; the end closes the message boxes still open.
        if (storm.actions >= actions) {
            storming = false;
            QApplication::exit(0);
            return;
        }
        QTimer::singleShot(4, next);
        if (restartPending) {
            if (depth > 0) {
                if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                return;
            }
            restartPending = false;
            target.restart();
            return;
        }
        ++depth;
        storm.step();
        --depth;
    };
    QTimer::singleShot(4, next);

    // The watchdog: the storm's steps stop when the event loop stops answering.
    std::atomic<bool> over{false};
    std::thread watchdog([&] {
        long last = -1;
        for (int still = 0; !over; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
            const long now = storm.actions;
            still = now == last ? still + 1 : 0;
            last = now;
            if (still > 150) {
                std::fprintf(stderr, "no answer for 15 s\n");
                std::_Exit(3);
            }
        }
    });
    // A message box's own loop would keep the exit waiting: the end closes them.
    QTimer end;
    QObject::connect(&end, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget(); m && !storming) m->close();
    });
    end.start(100);
    const int rc = app.exec();
    over = true;
    watchdog.join();
    std::printf("{\"actions\": %ld}\n", static_cast<long>(storm.actions));
    std::fflush(stdout);
    std::_Exit(rc);
}
