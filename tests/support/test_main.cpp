// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: a Qt application on the offscreen platform, so that fonts,
// pictures and widgets work without a display, with the desktop services.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/desktop/DesktopServices.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The services of the real programs; tests put their stand-ins in place.
    platform::desktop::installServices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
