// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls into the page's binding script (page/binding.js, the object
// `Brivanto.dom`): one a kind of change, each naming its element by the id the
// binding gave the model object. Sizes are CSS pixels; colours 0xRRGGBB.
#include <cstdint>
#include <string>

namespace platform::web::dom {

enum class Kind { PictureBox = 1, Label = 2, Button = 3, TextBox = 4, ScrollBar = 5 };

void createWindow(int id, const std::string& name, bool maximized, bool closable);
// Takes a window's panel and everything in it off the page.
void removeWindow(int id);
void createControl(int id, int windowId, int parentId, Kind kind, const std::string& name);
// An item of a window's menu bar (parent 0) or of a menu.
void createMenuItem(int id, int windowId, int parentId, bool hasSubmenu);
void setMenuItem(int id, const std::string& caption, bool enabled, bool checked, bool visible,
                 const std::string& shortcut);

void setWindow(int id, const std::string& caption, uint32_t back, const std::string& picture, bool maximized);
// Shows or hides a window, and brings it to the front when `front`.
void showWindow(int id, bool shown, bool front);
// The client area of a window: where it lies in the viewport and its size,
// CSS pixels, below a menu bar of `menuHeight`; its picture is shown at `factor`.
void placeWindow(int id, double x, double y, double width, double height, double menuHeight, double factor);

void setGeometry(int id, double x, double y, double width, double height);
void setVisible(int id, bool v);
void setEnabled(int id, bool v);
void setText(int id, const std::string& text, const std::string& accessibleName, const std::string& symbol);
// `wrap`: the text wraps at word boundaries inside the box (a label that does not size itself).
// The colours come finished: `fore` as the text is shown, `pale` and `dimmed`
// the back and caption of a disabled button.
void setLook(int id, uint32_t back, uint32_t fore, bool transparent, bool border, int align, bool wrap, uint32_t pale,
             uint32_t dimmed);
void setFont(int id, const std::string& family, double pixels, bool bold, bool italic);
void setPointer(int id, int pointer);
void setTabIndex(int id, int index);
// A picture box that does something with a click on its picture: the page
// lets the keyboard aim and press there too.
void setTakesClicks(int id);
void setScrollBar(int id, int top, int bottom, int value, int small, int large);
void setTextBox(int id, bool multiLine, bool scrollBar, bool locked);
// A piece of a box's canvas: `rgba` holds width × height pixels put at (x, y)
// of a canvas of canvasWidth × canvasHeight pixels shown at cssWidth × cssHeight.
void paintCanvas(int id, const uint8_t* rgba, int x, int y, int width, int height, int canvasWidth, int canvasHeight,
                 double cssWidth, double cssHeight);
// The same with the piece filled with one colour, a word in the canvas's byte order.
void fillCanvas(int id, uint32_t colour, int x, int y, int width, int height, int canvasWidth, int canvasHeight,
                double cssWidth, double cssHeight);

void setTimer(int id, int intervalMs, bool enabled);
void removeTimer(int id);
void messageBox(const std::string& text, const std::string& title);
void setClipboard(const std::string& text);
void setBusy(int pointer);
void requestFrame();

}  // namespace platform::web::dom
