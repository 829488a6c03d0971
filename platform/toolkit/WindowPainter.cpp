// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPainter.h"

#include <algorithm>

#include "Label.h"
#include "PictureBox.h"
#include "PictureFile.h"
#include "Screen.h"
#include "ScrollBar.h"
#include "ShapePainter.h"
#include "TextBox.h"
#include "TextFit.h"
#include "TextLayout.h"
#include "TextPainter.h"
#include "Twips.h"

namespace platform {

namespace {

// The desktop's menu bar: its face, the line under it, and the font of its captions.
constexpr Rgb kMenuFace{239, 239, 239};
constexpr Rgb kMenuLine{214, 214, 214};
constexpr Rgb kGreyText{128, 128, 128};
constexpr Rgb kMenuGreyText{190, 190, 190};
constexpr int kMenuFaceHeight = 18;
constexpr int kMenuTextStart = 10;  // the first caption's left edge
constexpr int kMenuGap = 14;        // from one caption's end to the next one's start
const Font kMenuFont{"MS Sans Serif", 9, false, false};

// Command buttons: a face in their colour inside a dark edge, as the binding shows them.
constexpr Rgb kButtonEdge{100, 100, 100};
// Text boxes and scroll bars as the desktop's style draws them.
constexpr Rgb kFieldEdge{171, 171, 171};
constexpr Rgb kFieldInner{237, 237, 237};
constexpr Rgb kBarEdge{187, 187, 187};
constexpr Rgb kGroove{230, 230, 230};
constexpr Rgb kGrooveShade{220, 220, 220};
constexpr Rgb kBarFace{248, 248, 248};
constexpr Rgb kThumbEdge{196, 196, 196};
constexpr Rgb kArrow{80, 80, 80};
constexpr Rgb kArrowDisabled{211, 211, 211};
constexpr int kBarButton = 15;  // the height of an arrow button
constexpr int kThumbMin = 26;   // the shortest thumb

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void fillBox(Raster& r, const PixelBox& box, const PixelBox& clip, Rgb c) {
    const PixelBox b = intersect(intersect(box, clip), {0, 0, r.width(), r.height()});
    for (int y = b.y; y < b.y + b.h; ++y) std::fill(r.row(y) + b.x, r.row(y) + b.x + b.w, c.argb());
}

// A one-pixel frame: top and left in one colour, bottom and right in another.
void frame(Raster& r, const PixelBox& b, const PixelBox& clip, Rgb topLeft, Rgb bottomRight) {
    if (b.w <= 0 || b.h <= 0) return;
    fillBox(r, {b.x, b.y, b.w, 1}, clip, topLeft);
    fillBox(r, {b.x, b.y, 1, b.h}, clip, topLeft);
    fillBox(r, {b.x, b.y + b.h - 1, b.w, 1}, clip, bottomRight);
    fillBox(r, {b.x + b.w - 1, b.y, 1, b.h}, clip, bottomRight);
}

PixelBox inset(const PixelBox& b, int by) {
    return {b.x + by, b.y + by, std::max(0, b.w - 2 * by), std::max(0, b.h - 2 * by)};
}

PixelBox boxOf(const Control& c, int originX, int originY) {
    return {originX + twipsToPixels(c.left()), originY + twipsToPixels(c.top()), std::max(0, twipsToPixels(c.width())),
            std::max(0, twipsToPixels(c.height()))};
}

void paintLabel(Raster& r, const Label& l, const PixelBox& b, const PixelBox& clip) {
    if (!l.transparent()) fillBox(r, b, clip, l.backColor());
    PixelBox text = b;
    if (l.border()) {
        frame(r, b, clip, Rgb{0, 0, 0}, Rgb{0, 0, 0});
        text = inset(b, 1);
    }
    TextLook look;
    look.align = l.alignment();
    look.wrap = !l.autoSize();
    // Where the text can be seen, and the font it fits that room in.
    const PixelBox room = intersect(text, clip);
    Font font = l.font();
    const double factor = fittingScale(font, l.caption(), room.w, room.h, look.wrap);
    if (factor != 1.0) font.size = static_cast<float>(static_cast<double>(font.size > 0 ? font.size : 8.25f) * factor);
    drawText(r, font, l.caption(), text, l.foreColor(), look, room);
}

void paintButton(Raster& r, const Control& c, const PixelBox& b, const PixelBox& clip) {
    fillBox(r, b, clip, c.backColor());
    frame(r, b, clip, kButtonEdge, kButtonEdge);
    TextLook look;
    look.align = TextAlign::Center;
    look.centredVertically = true;
    look.wrap = true;
    look.mnemonic = true;
    const PixelBox text{b.x + 2, b.y + 1, std::max(0, b.w - 4), std::max(0, b.h - 2)};
    drawText(r, c.font(), c.caption(), text, c.enabled() ? c.foreColor() : kGreyText, look, intersect(text, clip));
}

// A vertical scroll bar: an arrow button at each end and the thumb between,
// placed by the value between the two ends.
void paintScrollBar(Raster& r, const ScrollBar& s, const PixelBox& b, const PixelBox& clip) {
    fillBox(r, b, clip, kGroove);
    fillBox(r, {b.x + 1, b.y, 1, b.h}, clip, kGrooveShade);
    const int button = std::min(kBarButton, b.h / 2);
    const Rgb arrow = s.enabled() ? kArrow : kArrowDisabled;
    const auto arrowButton = [&](int y, bool up) {
        fillBox(r, {b.x, y, b.w, button}, clip, kBarFace);
        const int cx = b.x + b.w / 2, cy = y + button / 2;
        for (int k = 0; k < 3; ++k) fillBox(r, {cx - k, up ? cy - 1 + k : cy + 1 - k, 2 * k + 1, 1}, clip, arrow);
    };
    arrowButton(b.y, true);
    arrowButton(b.y + b.h - button, false);
    const int track = b.h - 2 * button;
    const int range = std::abs(int(s.max()) - int(s.min()));
    if (track > 0 && range > 0) {
        const int page = std::max(1, int(s.largeChange()));
        const int thumb = std::clamp(int(int64_t(track) * page / (range + page)), std::min(track, kThumbMin), track);
        const int position = std::min(std::abs(int(s.value()) - int(s.min())), range);
        const PixelBox face{b.x, b.y + button + (track - thumb) * position / range, b.w, thumb};
        fillBox(r, face, clip, kBarFace);
        frame(r, face, clip, kThumbEdge, kThumbEdge);
    }
    fillBox(r, {b.x, b.y, 1, b.h}, clip, kBarEdge);
}

void paintTextBox(Raster& r, const TextBox& t, const PixelBox& b, const PixelBox& clip) {
    fillBox(r, b, clip, t.backColor());
    frame(r, b, clip, kFieldEdge, kFieldEdge);
    fillBox(r, {b.x + 1, b.y + 1, std::max(0, b.w - 2), 1}, clip, kFieldInner);
    PixelBox text = inset(b, 3);
    TextLook look;
    look.align = t.alignment();
    if (t.multiLine()) {
        look.wrap = true;
        if (t.verticalScrollBar()) {
            const int bar = std::min(16, b.w / 2);
            const PixelBox strip{b.x + b.w - 1 - bar, b.y + 1, bar, std::max(0, b.h - 2)};
            ScrollBar none("");
            none.setEnabled(t.enabled());
            paintScrollBar(r, none, strip, clip);
            text.w = std::max(0, strip.x - text.x - 2);
        }
    } else {
        look.centredVertically = true;
    }
    drawText(r, t.font(), t.caption(), text, t.enabled() ? t.foreColor() : kMenuGreyText, look, intersect(text, clip));
}

// The box's raster with its shapes over it, as its own painter shows them;
// beyond the raster (a rounding pixel at the edge), the box's back colour.
void paintBoxPicture(Raster& r, const PictureBox& box, const PixelBox& b, const PixelBox& clip) {
    if (b.w <= 0 || b.h <= 0) return;
    Raster picture;
    paintPictureBox(box, picture);
    const PixelBox shown = intersect(intersect(b, clip), {0, 0, r.width(), r.height()});
    const uint32_t back = box.backColor().argb();
    for (int y = shown.y; y < shown.y + shown.h; ++y)
        for (int x = shown.x; x < shown.x + shown.w; ++x)
            r.set(x, y, picture.contains(x - b.x, y - b.y) ? 0xFF000000u | picture.at(x - b.x, y - b.y) : back);
}

void paintChildren(Raster& r, const Container& parent, int originX, int originY, const PixelBox& clip);

void paintControl(Raster& r, const Control& c, int originX, int originY, const PixelBox& clip) {
    if (!c.visible()) return;
    const PixelBox b = boxOf(c, originX, originY);
    const PixelBox inside = intersect(b, clip);
    if (inside.w <= 0 || inside.h <= 0) return;
    switch (c.kind()) {
        case ControlKind::Label: paintLabel(r, static_cast<const Label&>(c), b, clip); break;
        case ControlKind::Button: paintButton(r, c, b, clip); break;
        case ControlKind::TextBox: paintTextBox(r, static_cast<const TextBox&>(c), b, clip); break;
        case ControlKind::ScrollBar: paintScrollBar(r, static_cast<const ScrollBar&>(c), b, clip); break;
        case ControlKind::PictureBox: {
            const auto& box = static_cast<const PictureBox&>(c);
            paintBoxPicture(r, box, b, clip);
            paintChildren(r, box, b.x, b.y, inside);
            if (box.border()) frame(r, b, clip, Rgb{0, 0, 0}, Rgb{0, 0, 0});
            break;
        }
        default: break;
    }
}

void paintChildren(Raster& r, const Container& parent, int originX, int originY, const PixelBox& clip) {
    for (const Control* c : parent.children()) paintControl(r, *c, originX, originY, clip);
}

bool hasVisibleMenus(const Window& w) {
    for (const auto& item : w.menuBar().items())
        if (item->visible()) return true;
    return false;
}

void paintMenuBar(Raster& r, const Window& w) {
    fillBox(r, {0, 0, r.width(), kMenuFaceHeight}, {0, 0, r.width(), r.height()}, kMenuFace);
    fillBox(r, {0, kMenuFaceHeight, r.width(), 1}, {0, 0, r.width(), r.height()}, kMenuLine);
    TextLook look;
    look.mnemonic = true;
    look.centredVertically = true;
    int x = kMenuTextStart;
    for (const auto& item : w.menuBar().items()) {
        if (!item->visible()) continue;
        std::u32string shown = shownCharacters(kMenuFont, item->caption());
        std::u32string plain;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == U'&' && i + 1 < shown.size()) ++i;
            plain.push_back(shown[i]);
        }
        // Each caption takes its width in whole pixels, rounded up, as the bar lays them out.
        const int width = (shapeLine(kMenuFont, plain).width64 + 63) / 64;
        const PixelBox box{x, 0, width + 2, kMenuFaceHeight};
        drawText(r, kMenuFont, item->caption(), box, item->enabled() ? Rgb{0, 0, 0} : kMenuGreyText, look);
        x += width + kMenuGap;
    }
}

}  // namespace

int menuBarHeight(const Window& w) { return hasVisibleMenus(w) ? kMenuFaceHeight + 1 : 0; }

Raster paintWindow(const Window& w) {
    const int menu = menuBarHeight(w);
    int width = 0, height = 0;
    if (w.state() == WindowState::Maximized) {
        width = twipsToPixels(screen().widthTwips);
        height = twipsToPixels(screen().heightTwips) - menu;
    } else {
        for (const Control* c : w.children())
            if (c->width() > 0 && c->height() > 0) {
                width = std::max(width, twipsToPixels(c->left()) + twipsToPixels(c->width()));
                height = std::max(height, twipsToPixels(c->top()) + twipsToPixels(c->height()));
            }
        if (width == 0 || height == 0) {
            width = twipsToPixels(w.width());
            height = twipsToPixels(w.height());
        }
    }
    Raster r(std::max(1, width), std::max(1, height + menu), w.backColor());
    Raster picture;
    if (!w.picture().empty()) loadPicture(w.picture(), picture);
    for (int y = 0; y < picture.height() && y + menu < r.height(); ++y)
        for (int x = 0; x < picture.width() && x < r.width(); ++x) r.set(x, y + menu, picture.at(x, y));
    paintChildren(r, w, 0, menu, {0, menu, r.width(), r.height() - menu});
    if (menu) paintMenuBar(r, w);
    return r;
}

}  // namespace platform
