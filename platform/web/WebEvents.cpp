// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's binding script calls: every user action, timer and frame,
// each followed by putting the model's changes on the page.
#include <emscripten.h>

#include <string>

#include "Binding.h"
#include "Services.h"

namespace {
platform::web::Binding& binding() { return platform::web::Binding::instance(); }
// After every event: its changes on the page, the kept files in storage.
void done() {
    binding().flush();
    platform::web::syncStorage();
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void brivanto_click(int id) {
    binding().click(id);
    done();
}
EMSCRIPTEN_KEEPALIVE void brivanto_menu(int id) {
    binding().chooseMenu(id);
    done();
}
EMSCRIPTEN_KEEPALIVE void brivanto_scroll(int id, int value) {
    binding().scroll(id, value);
    done();
}
EMSCRIPTEN_KEEPALIVE void brivanto_text(int id, const char* text) {
    binding().text(id, text ? std::string(text) : std::string());
    done();
}
EMSCRIPTEN_KEEPALIVE void brivanto_mouse(int id, int kind, int button, double x, double y) {
    binding().mouse(id, kind, button, x, y);
    done();
}
EMSCRIPTEN_KEEPALIVE void brivanto_close(int windowId) {
    binding().closeRequest(windowId);
    done();
}
EMSCRIPTEN_KEEPALIVE void brivanto_timer(int id) {
    binding().fireTimer(id);
    done();
}
EMSCRIPTEN_KEEPALIVE void brivanto_viewport(double width, double height, double pixelRatio) {
    binding().viewport(width, height, pixelRatio);
    done();
}
EMSCRIPTEN_KEEPALIVE void brivanto_frame() {
    binding().flush();
    binding().paint();
}

// A file the page changed (the notes panel): kept in storage as any other change.
EMSCRIPTEN_KEEPALIVE void brivanto_file_changed() { platform::web::syncStorage(); }

}  // extern "C"
