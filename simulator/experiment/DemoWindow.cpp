// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoWindow.h"

#include "platform/toolkit/Screen.h"

namespace vesmora {

namespace {

constexpr float kWidth = 4200, kHeight = 2900;  // twips
constexpr float kBelowMenu = 500;
constexpr platform::Rgb kBack{255, 255, 220}, kButton{224, 224, 224};

void placeButton(platform::Button& b, const char* caption, float left) {
    b.setCaption(caption);
    b.setBackColor(kButton);
    b.move(left, kHeight - 900, 1250, 420);
    b.setFontSize(8.25f);
    b.show();
}

}  // namespace

DemoWindow::DemoWindow()
    : platform::Window("frmDemostracio"),
      lblPas(add<platform::Label>("lblPas")),
      cmdReproduir(add<platform::Button>("cmdReproduir")),
      cmdPas(add<platform::Button>("cmdPas")),
      cmdAturar(add<platform::Button>("cmdAturar")),
      tmrDemo(addTimer("tmrDemo", 20, false)) {
    setCaption("Demostració");
    setFixedBorder(true);
    // The keyboard stays with the main window, so that its menus (the
    // demonstration's commands among them) keep their shortcuts.
    setTakesFocusOnShow(false);
    setBackColor(kBack);
    lblPas.setBackColor(kBack);
    lblPas.setForeColor({0, 0, 128});
    lblPas.setFontSize(10);
    lblPas.move(120, 120, kWidth - 240, kHeight - 1140);
    lblPas.show();
    placeButton(cmdReproduir, "Pausa", 120);
    placeButton(cmdPas, "Un pas", 1475);
    placeButton(cmdAturar, "Aturar", 2830);
}

void DemoWindow::showBeside() {
    const float screenWidth = platform::screen().widthTwips;
    move(screenWidth - kWidth - 120, kBelowMenu, kWidth, kHeight);
    showWindow();
}

}  // namespace vesmora
