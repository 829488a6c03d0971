// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dom.h"

#include <emscripten.h>

// Each thunk hands its arguments to the page's binding script; texts go as
// UTF-8 pointers that the script reads before the call returns.
// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, js_createWindow, (int id, const char* name, int maximized, int closable),
      { Brivanto.dom.createWindow(id, UTF8ToString(name), !!maximized, !!closable); });
EM_JS(void, js_removeWindow, (int id), { Brivanto.dom.removeWindow(id); });
EM_JS(void, js_removeTimer, (int id), { Brivanto.dom.removeTimer(id); });
EM_JS(void, js_createControl, (int id, int windowId, int parentId, int kind, const char* name),
      { Brivanto.dom.createControl(id, windowId, parentId, kind, UTF8ToString(name)); });
EM_JS(void, js_createMenuItem, (int id, int windowId, int parentId, int hasSubmenu),
      { Brivanto.dom.createMenuItem(id, windowId, parentId, !!hasSubmenu); });
EM_JS(void, js_setMenuItem, (int id, const char* caption, int enabled, int checked, int visible, const char* shortcut), {
    Brivanto.dom.setMenuItem(id, UTF8ToString(caption), !!enabled, !!checked, !!visible, UTF8ToString(shortcut));
});
EM_JS(void, js_setWindow, (int id, const char* caption, int back, const char* picture, int maximized),
      { Brivanto.dom.setWindow(id, UTF8ToString(caption), back >>> 0, UTF8ToString(picture), !!maximized); });
EM_JS(void, js_showWindow, (int id, int shown, int front), { Brivanto.dom.showWindow(id, !!shown, !!front); });
EM_JS(void, js_placeWindow, (int id, double x, double y, double w, double h, double menu, double factor),
      { Brivanto.dom.placeWindow(id, x, y, w, h, menu, factor); });
EM_JS(void, js_setGeometry, (int id, double x, double y, double w, double h), { Brivanto.dom.setGeometry(id, x, y, w, h); });
EM_JS(void, js_setVisible, (int id, int v), { Brivanto.dom.setVisible(id, !!v); });
EM_JS(void, js_setEnabled, (int id, int v), { Brivanto.dom.setEnabled(id, !!v); });
EM_JS(void, js_setText, (int id, const char* text, const char* accessible, const char* symbol),
      { Brivanto.dom.setText(id, UTF8ToString(text), UTF8ToString(accessible), UTF8ToString(symbol)); });
EM_JS(void, js_setLook,
      (int id, int back, int fore, int transparent, int border, int align, int wrap, int pale, int dimmed), {
          Brivanto.dom.setLook(id, back >>> 0, fore >>> 0, !!transparent, !!border, align, !!wrap, pale >>> 0,
                               dimmed >>> 0);
      });
EM_JS(void, js_setFont, (int id, const char* family, double px, int bold, int italic),
      { Brivanto.dom.setFont(id, UTF8ToString(family), px, !!bold, !!italic); });
EM_JS(void, js_setPointer, (int id, int p), { Brivanto.dom.setPointer(id, p); });
EM_JS(void, js_setTabIndex, (int id, int i), { Brivanto.dom.setTabIndex(id, i); });
EM_JS(void, js_setTakesClicks, (int id), { Brivanto.dom.setTakesClicks(id); });
EM_JS(void, js_setScrollBar, (int id, int top, int bottom, int value, int small, int large),
      { Brivanto.dom.setScrollBar(id, top, bottom, value, small, large); });
EM_JS(void, js_setTextBox, (int id, int multi, int bar, int locked), { Brivanto.dom.setTextBox(id, !!multi, !!bar, !!locked); });
EM_JS(void, js_paintCanvas, (int id, const uint8_t* rgba, int x, int y, int w, int h, int cw, int ch, double sw, double sh), {
    Brivanto.dom.paintCanvas(id, new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), x, y, w, h, cw, ch, sw, sh);
});
EM_JS(void, js_fillCanvas, (int id, int r, int g, int b, int x, int y, int w, int h, int cw, int ch, double sw, double sh), {
    Brivanto.dom.fillCanvas(id, r, g, b, x, y, w, h, cw, ch, sw, sh);
});
EM_JS(void, js_setTimer, (int id, int interval, int enabled), { Brivanto.dom.setTimer(id, interval, !!enabled); });
EM_JS(void, js_messageBox, (const char* text, const char* title),
      { Brivanto.dom.messageBox(UTF8ToString(text), UTF8ToString(title)); });
EM_JS(void, js_setClipboard, (const char* text), { Brivanto.dom.setClipboard(UTF8ToString(text)); });
EM_JS(void, js_setBusy, (int p), { Brivanto.dom.setBusy(p); });
EM_JS(void, js_requestFrame, (), { Brivanto.dom.requestFrame(); });
// clang-format on

namespace platform::web::dom {

void createWindow(int id, const std::string& name, bool maximized, bool closable) {
    js_createWindow(id, name.c_str(), maximized, closable);
}
void removeWindow(int id) { js_removeWindow(id); }
void removeTimer(int id) { js_removeTimer(id); }
void createControl(int id, int windowId, int parentId, Kind kind, const std::string& name) {
    js_createControl(id, windowId, parentId, static_cast<int>(kind), name.c_str());
}
void createMenuItem(int id, int windowId, int parentId, bool hasSubmenu) {
    js_createMenuItem(id, windowId, parentId, hasSubmenu);
}
void setMenuItem(int id, const std::string& caption, bool enabled, bool checked, bool visible,
                 const std::string& shortcut) {
    js_setMenuItem(id, caption.c_str(), enabled, checked, visible, shortcut.c_str());
}
void setWindow(int id, const std::string& caption, uint32_t back, const std::string& picture, bool maximized) {
    js_setWindow(id, caption.c_str(), static_cast<int>(back), picture.c_str(), maximized);
}
void showWindow(int id, bool shown, bool front) { js_showWindow(id, shown, front); }
void placeWindow(int id, double x, double y, double width, double height, double menuHeight, double factor) {
    js_placeWindow(id, x, y, width, height, menuHeight, factor);
}
void setGeometry(int id, double x, double y, double width, double height) { js_setGeometry(id, x, y, width, height); }
void setVisible(int id, bool v) { js_setVisible(id, v); }
void setEnabled(int id, bool v) { js_setEnabled(id, v); }
void setText(int id, const std::string& text, const std::string& accessibleName, const std::string& symbol) {
    js_setText(id, text.c_str(), accessibleName.c_str(), symbol.c_str());
}
void setLook(int id, uint32_t back, uint32_t fore, bool transparent, bool border, int align, bool wrap, uint32_t pale,
             uint32_t dimmed) {
    js_setLook(id, static_cast<int>(back), static_cast<int>(fore), transparent, border, align, wrap,
               static_cast<int>(pale), static_cast<int>(dimmed));
}
void setFont(int id, const std::string& family, double pixels, bool bold, bool italic) {
    js_setFont(id, family.c_str(), pixels, bold, italic);
}
void setPointer(int id, int pointer) { js_setPointer(id, pointer); }
void setTabIndex(int id, int index) { js_setTabIndex(id, index); }
void setTakesClicks(int id) { js_setTakesClicks(id); }
void setScrollBar(int id, int top, int bottom, int value, int small, int large) {
    js_setScrollBar(id, top, bottom, value, small, large);
}
void setTextBox(int id, bool multiLine, bool scrollBar, bool locked) {
    js_setTextBox(id, multiLine, scrollBar, locked);
}
void paintCanvas(int id, const uint8_t* rgba, int x, int y, int width, int height, int canvasWidth, int canvasHeight,
                 double cssWidth, double cssHeight) {
    js_paintCanvas(id, rgba, x, y, width, height, canvasWidth, canvasHeight, cssWidth, cssHeight);
}
void fillCanvas(int id, uint32_t colour, int x, int y, int width, int height, int canvasWidth, int canvasHeight,
                double cssWidth, double cssHeight) {
    js_fillCanvas(id, colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, x, y, width, height, canvasWidth,
                  canvasHeight, cssWidth, cssHeight);
}
void setTimer(int id, int intervalMs, bool enabled) { js_setTimer(id, intervalMs, enabled); }
void messageBox(const std::string& text, const std::string& title) { js_messageBox(text.c_str(), title.c_str()); }
void setClipboard(const std::string& text) { js_setClipboard(text.c_str()); }
void setBusy(int pointer) { js_setBusy(pointer); }
void requestFrame() { js_requestFrame(); }

}  // namespace platform::web::dom
