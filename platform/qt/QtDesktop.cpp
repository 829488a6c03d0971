// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>

#include "MessageBox.h"
#include "Translations.h"
#include "WidgetSync.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/Twips.h"

namespace platform::qt {

namespace {

// The free fonts that stand in for the program's fonts, the same the model
// measures with (platform/toolkit/FontFace), so that Qt draws what the model sized.
void substituteFonts() {
    // Both installDesktop and Binding::bind come through here, so the flag lets the first call
    // fill Qt's list and makes later ones return at once.
    static bool done = false;
    if (done) return;
    done = true;
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial Black", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Monotype Corsiva", {"URW Chancery L", "Z003", "Liberation Serif"});
    QFont::insertSubstitutions("Wingdings", {"DejaVu Sans", "Liberation Sans"});
}

// The available geometry leaves out panels and docks, so a model window sized to the screen fits
// beside them. With no primary screen the model keeps the size it had.
void readScreen() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        screen().widthTwips = pixelsToTwips(area.width());
        screen().heightTwips = pixelsToTwips(area.height());
    }
}

// Qt keeps override cursors on a stack. It is emptied first, so at most one lies on it however
// often this is called, and a pointer other than Busy or Custom leaves the widgets' own cursors
// showing.
void applyPointer(Pointer p) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (p == Pointer::Busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (p == Pointer::Custom) QApplication::setOverrideCursor(Qt::PointingHandCursor);
}

}  // namespace

void installDesktop() {
    installCatalanTranslations();
    substituteFonts();
    QApplication::setFont(QFont("MS Sans Serif", 9));
    readScreen();
    Desktop& d = desktop();
    d.messageBox = showMessageBox;
    d.clipboardClear = [] { QGuiApplication::clipboard()->clear(); };
    d.clipboardSetText = [](const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    };
    d.clipboardText = [] { return QGuiApplication::clipboard()->text().toStdString(); };
    d.setPointer = applyPointer;
    d.quit = [] { QCoreApplication::quit(); };
}

// The map is keyed by the window's address: binding the same window again returns the same widget.
// Release a window before it is destroyed, or a later window at that address would be given the
// old widget.
WindowWidget& Binding::bind(Window& w) {
    substituteFonts();
    auto& slot = widgets_[&w];
    if (!slot) slot = std::make_unique<WindowWidget>(w);
    return *slot;
}

WindowWidget* Binding::widgetOf(const Window& w) const {
    auto it = widgets_.find(&w);
    return it == widgets_.end() ? nullptr : it->second.get();
}

// Deletes the widget, so references got from bind end here. A window that was never bound is
// ignored.
void Binding::release(const Window& w) { widgets_.erase(&w); }

}  // namespace platform::qt
