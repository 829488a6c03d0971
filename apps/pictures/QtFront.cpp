// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtFront.h"

#include <unistd.h>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <iostream>

#include "platform/desktop/DesktopServices.h"
#include "platform/headless/HeadlessSetup.h"
#include "platform/system/Programs.h"

namespace pictures {

bool QtFront::setUp(const std::string& program, int width, int height) {
    const std::string config = headless::writeScreenConfig("vesmora-pictures-", width, height);
    if (config.empty()) {
        std::cerr << "vesmora-pictures: cannot write the screen configuration in the temporary folder\n";
        return false;
    }
    // As the programs do, so that Qt makes no runtime folder of its own under /tmp.
    platform::ensureRuntimeFolder();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(config));
    app_ = std::make_unique<QApplication>(argc_, argv_);
    unlink(config.c_str());
    QApplication::setApplicationName(QString::fromStdString(program));
    // The real screen, fonts and desktop; the tasks after a command queued to the event loop.
    platform::qt::installDesktop();
    platform::desktop::installServices();
    return true;
}

void QtFront::show(platform::Window& w) {
    // Pictures in model pixels, one a pixel, whatever the screen.
    binding_.bind(w).fixDisplayFactor(1.0);
}

bool QtFront::savePicture(const platform::Window& w, const std::string& path) {
    platform::qt::WindowWidget* widget = binding_.widgetOf(w);
    return widget && widget->grab().toImage().save(QString::fromStdString(path), "PNG");
}

void QtFront::afterCommand() {
    // What the binding posted (repaint requests, deferred deletions) and the
    // tasks left for after the command, as the event loop would deliver them.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace pictures
