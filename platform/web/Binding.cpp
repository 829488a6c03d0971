// SPDX-License-Identifier: GPL-3.0-or-later
#include "Binding.h"

#include <algorithm>
#include <cmath>

#include "BesideOthers.h"
#include "BoxImage.h"
#include "Dom.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/ScrollBar.h"
#include "platform/toolkit/TextBox.h"
#include "platform/view/Caption.h"
#include "platform/view/ControlColours.h"
#include "platform/view/Layout.h"
#include "platform/view/Timers.h"
#include "platform/view/Units.h"

namespace platform::web {

namespace {

constexpr double kMenuBarHeight = 26.0;   // CSS pixels, as the page's style draws it
constexpr double kMenusGrowFrom = 1.5;    // the display factor from which the menus grow with it
constexpr double kTitleBarHeight = 24.0;  // CSS pixels, the page's title bar of a window not maximised, at scale 1
constexpr double kSpareToCentre = 0.1;    // the share of the height left over from which a layout is centred

// The default also catches Shape and Window, which must not become scroll bars; buildControls
// skips both before it calls this.
dom::Kind domKind(ControlKind k) {
    switch (k) {
        case ControlKind::PictureBox: return dom::Kind::PictureBox;
        case ControlKind::Label: return dom::Kind::Label;
        case ControlKind::Button: return dom::Kind::Button;
        case ControlKind::TextBox: return dom::Kind::TextBox;
        default: return dom::Kind::ScrollBar;
    }
}

// Packs the colour as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000.
uint32_t rgb(Rgb c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

// Looks at the top-level items alone, since they decide whether fit has to reserve the height of
// the menu bar.
bool hasMenus(Window& w) {
    for (const auto& item : w.menuBar().items())
        if (item->visible()) return true;
    return false;
}

}  // namespace

Binding& Binding::instance() {
    static Binding b;
    return b;
}

void Binding::show(Window& w) {
    auto* s = new Shown;  // lives as long as the page
    s->window = &w;
    s->id = newId();
    s->back = w.backColor();
    windows_.push_back(s);
    dom::createWindow(s->id, w.name(), w.state() == WindowState::Maximized, w.controlBox());
    for (const auto& item : w.menuBar().items()) buildMenu(*s, *item, 0);
    buildControls(*s, w, s->id);
    for (const auto& t : w.timers()) {
        const int id = newId();
        timers_[id] = t.get();
        timerIds_[&w].push_back(id);
        t->setObserver([this, id](Timer& timer) { syncTimer(id, timer); });
        syncTimer(id, *t);
    }
    controlIds_[&w] = s->id;
    windowOf_[&w] = s;
    w.setObserver([this](Control& c) { pending_.insert(&c); });
    w.setWindowObserver([this, s](Window&) { pendingWindows_.insert(s); });
    w.takeChanges();
    syncWindow(*s);
    if (w.visible() && w.lastRequest() == Window::Request::Show) pendingWindows_.insert(s);
}

void Binding::release(const Window& window) {
    Shown* s = shownOf(window);
    if (!s) return;
    Window& w = *s->window;
    for (int id : timerIds_[&w]) {
        timers_[id]->setObserver({});
        timers_.erase(id);
        toldTimers_.erase(id);
        dom::removeTimer(id);
    }
    timerIds_.erase(&w);
    std::vector<MenuItem*> items;
    std::vector<MenuItem*> todo{&w.menuBar()};
    while (!todo.empty()) {
        MenuItem* m = todo.back();
        todo.pop_back();
        for (const auto& child : m->items()) {
            items.push_back(child.get());
            todo.push_back(child.get());
        }
    }
    for (MenuItem* m : items) {
        m->setObserver({});
        pendingMenus_.erase(m);
        if (auto it = menuIds_.find(m); it != menuIds_.end()) {
            menus_.erase(it->second);
            menuIds_.erase(it);
        }
    }
    forgetControls(w);
    w.setObserver({});
    w.setWindowObserver({});
    pending_.erase(&w);
    controlIds_.erase(&w);
    windowOf_.erase(&w);
    pendingWindows_.erase(s);
    windows_.erase(std::find(windows_.begin(), windows_.end(), s));
    dom::removeWindow(s->id);
    delete s;
}

// Goes into a picture box before dropping the box's own entries. The iterator stays valid
// meanwhile, because erasing from a std::map invalidates only iterators to the erased elements.
void Binding::forgetControls(Container& container) {
    for (Control* c : container.children()) {
        auto it = controlIds_.find(c);
        if (it == controlIds_.end()) continue;
        if (c->kind() == ControlKind::PictureBox) {
            forgetControls(static_cast<Container&>(*c));
            dirtyBoxes_.erase(static_cast<PictureBox*>(c));
            forgetBox(static_cast<PictureBox&>(*c));
        }
        c->setObserver({});
        pending_.erase(c);
        // Needs the id held by the iterator, so it has to come before controlIds_ erases that
        // entry.
        controls_.erase(it->second);
        windowOf_.erase(c);
        controlIds_.erase(it);
    }
}

// A parentId of 0 marks a top-level item; it cannot clash with a real id, as these start at 1. The
// item's element is created before its children, which refer to it by id.
void Binding::buildMenu(Shown& s, MenuItem& item, int parentId) {
    const int id = newId();
    menus_[id] = &item;
    menuIds_[&item] = id;
    dom::createMenuItem(id, s.id, parentId, item.hasSubmenu());
    item.setObserver([this](MenuItem& m) { pendingMenus_.insert(&m); });
    syncMenu(item);
    for (const auto& child : item.items()) buildMenu(s, *child, id);
}

void Binding::buildControls(Shown& s, Container& container, int parentId) {
    for (Control* c : container.children()) {
        if (c->kind() == ControlKind::Shape || c->kind() == ControlKind::Window) continue;
        const int id = newId();
        controls_[id] = c;
        controlIds_[c] = id;
        windowOf_[c] = &s;
        dom::createControl(id, s.id, parentId, domKind(c->kind()), c->name());
        if (c->tabIndex() >= 0) dom::setTabIndex(id, c->tabIndex() + 1);
        c->setObserver([this](Control& changed) { pending_.insert(&changed); });
        if (c->kind() == ControlKind::PictureBox) {
            if (static_cast<PictureBox*>(c)->onMouseDown) dom::setTakesClicks(id);
            buildControls(s, static_cast<Container&>(*c), id);
        }
        c->takeChanges();
        syncControl(*c, change::kAll);
    }
}

// A window that is not bound has no layout on the page and answers 1.
double Binding::factorOf(const Window& w) const {
    auto it = windowOf_.find(&w);
    return it == windowOf_.end() ? 1.0 : it->second->factor;
}

Binding::Shown* Binding::shownOf(const Window& w) {
    auto it = windowOf_.find(&w);
    return it == windowOf_.end() ? nullptr : it->second;
}

Binding::Shown* Binding::shownOfId(int id) {
    for (Shown* s : windows_)
        if (s->id == id) return s;
    return nullptr;
}

void Binding::syncControl(Control& c, unsigned changes) {
    using namespace change;
    auto found = controlIds_.find(&c);
    if (found == controlIds_.end()) return;
    const int id = found->second;
    Shown& s = *windowOf_[&c];
    const double f = s.factor;
    if ((changes & (kGeometry | kVisible)) && !s.besideOthers) othersMoved_ = true;
    if (c.kind() == ControlKind::PictureBox) {
        auto& box = static_cast<PictureBox&>(c);
        if (box.needsRepaint() || (changes & (kGeometry | kContent))) {
            dirtyBoxes_.insert(&box);
            dom::requestFrame();
        }
    }
    const double down = c.parent() == s.window ? s.layoutTop : 0.0;
    if (changes & kGeometry)
        dom::setGeometry(id, view::pixelsOf(c.left()) * f, view::pixelsOf(c.top()) * f + down,
                         std::max(0.0, view::pixelsOf(c.width()) * f), std::max(0.0, view::pixelsOf(c.height()) * f));
    if (changes & kEnabled) dom::setEnabled(id, c.enabled());
    if (changes & kFont) {
        const Font& font = c.font();
        const double points = font.size > 0 ? font.size : 8.25;
        dom::setFont(id, font.family, points * 96.0 / 72.0 * f, font.bold, font.italic);
    }
    if (changes & kPointer) dom::setPointer(id, static_cast<int>(c.pointer()));
    if (changes & (kColours | kContent)) {
        const bool wrap = c.kind() == ControlKind::Label && !static_cast<Label&>(c).autoSize();
        const view::DisabledLook disabled = view::disabledLookOf(c.backColor());
        dom::setLook(id, rgb(c.backColor()), rgb(view::readableTextColourOf(c)), c.transparent(), c.border(),
                     static_cast<int>(c.alignment()), wrap, rgb(disabled.back), rgb(disabled.text));
    }
    if (changes & (kCaption | kFont)) {
        const std::string symbol =
            c.kind() == ControlKind::Button ? view::symbolText(static_cast<const Button&>(c).symbol()) : "";
        dom::setText(id, view::shownCaption(c.font(), c.caption()), c.accessibleName(), symbol);
    }
    if (changes & kContent) {
        if (c.kind() == ControlKind::ScrollBar) {
            auto& bar = static_cast<ScrollBar&>(c);
            dom::setScrollBar(id, bar.min(), bar.max(), bar.value(), bar.smallChange(), bar.largeChange());
        } else if (c.kind() == ControlKind::TextBox) {
            auto& box = static_cast<TextBox&>(c);
            dom::setTextBox(id, box.multiLine(), box.verticalScrollBar(), box.locked());
        }
    }
    if (changes & kVisible) dom::setVisible(id, c.visible());
    if ((changes & kGeometry) && c.parent() == s.window && s.shown && view::growExtent(s.extent, c, *s.window)) fit(s);
}

void Binding::syncMenu(MenuItem& m) {
    auto it = menuIds_.find(&m);
    if (it != menuIds_.end())
        dom::setMenuItem(it->second, m.caption(), m.enabled(), m.checked(), m.visible(), m.shortcut());
}

void Binding::syncWindow(Shown& s) {
    Window& w = *s.window;
    const bool maximized = w.state() == WindowState::Maximized;
    dom::setWindow(s.id, w.caption(), rgb(w.backColor()), w.picture(), maximized);
    if (!(s.back == w.backColor())) {
        s.back = w.backColor();
        relook(w);
    }
    const bool shown = w.visible() && w.loaded();
    const bool front = w.lastRequest() == Window::Request::Activate || (shown && !s.shown);
    if (shown && !s.shown) {
        s.shown = true;
        s.maximized = maximized;
        s.extent = view::extentOf(w);
        fit(s);
    } else if (shown && maximized != s.maximized) {
        s.maximized = maximized;
        fit(s);
    }
    s.shown = shown;
    dom::showWindow(s.id, shown, front);
}

// A window shown much larger than its design (a 4K screen) has its menu bar
// and menus grown by the same factor as the rest; below that they keep the
// page's own size. The page reads the scale from the bar's height.
double Binding::menuScale(const Shown& s) const {
    if (s.extent.empty()) return 1.0;
    const double f = view::fitFactor(s.extent, viewWidth_, viewHeight_);
    return f >= kMenusGrowFrom ? f : 1.0;
}

// How much larger than its design the page shows a maximised window, when
// that is much larger (a 4K screen): the other windows (the help) grow as
// much; else they keep their design's size at most.
double Binding::displayScale() const {
    double most = 1.0;
    for (const Shown* s : windows_)
        if (s->shown && s->maximized && s->factor >= kMenusGrowFrom) most = std::max(most, s->factor);
    return most;
}

// A maximised window fills the viewport at the factor that fits its layout in
// it; where that leaves much of the height unused (a tablet upright), its
// layout lies in the middle of the height, on the window's colour. Another
// window keeps its layout at the largest factor up to 1 (up to the display's
// scale on a large screen) that leaves a margin, in the middle of the
// viewport, as a restored window on the desktop, and below the menu bar of
// the maximised window under it, whose menus stay within reach.
void Binding::fit(Shown& s) {
    Window& w = *s.window;
    const bool maximized = w.state() == WindowState::Maximized;
    const double menu = hasMenus(w) ? kMenuBarHeight * menuScale(s) : 0.0;
    const double top = maximized ? 0.0 : barBottom();
    const double title = maximized ? 0.0 : kTitleBarHeight * displayScale();
    const double roomW = viewWidth_, roomH = std::max(1.0, viewHeight_ - menu - top - title);
    const bool fits = !s.extent.empty();
    double f = view::fitFactor(s.extent, roomW, roomH);
    double width = viewWidth_, height = roomH;
    const double spare = maximized && fits ? roomH - s.extent.height * f : 0.0;
    const double layoutTop = spare > kSpareToCentre * roomH ? std::floor(spare / 2) : 0.0;
    if (!maximized) {
        // As the desktop's restored window, but growing with a maximised
        // window shown much larger than its design.
        f = std::min(displayScale(), 0.9 * f);
        width = fits ? s.extent.width * f : viewWidth_ * 0.75;
        height = fits ? s.extent.height * f : roomH * 0.75;
    }
    double x = (viewWidth_ - width) / 2, y = top + title / 2 + (roomH - height) / 2;
    // A window placed by the program (the help, the readout beside the main
    // window) goes where it covers none of the others' controls, as on the
    // desktop; alone, it keeps its place, inside the viewport.
    s.besideOthers = !maximized && (w.left() > 0 || w.top() > 0);
    if (s.besideOthers) {
        x = std::min(view::pixelsOf(w.left()), viewWidth_ - width);
        y = std::min(view::pixelsOf(w.top()), viewHeight_ - menu - height - title / 2);
        placeBesideOthers(s, menu, f, x, y, width, height);
    }
    // The page puts a window's title bar half above the place given.
    if (!maximized) y = std::max(y, top + title / 2);
    if (f != s.factor || layoutTop != s.layoutTop) {
        s.factor = f;
        s.layoutTop = layoutTop;
        relayout(s, w);
    }
    if (maximized) s.barBottom = menu > 0 ? std::max(0.0, y) + menu : 0.0;
    s.x = std::max(0.0, x);
    s.y = std::max(0.0, y);
    s.width = width;
    s.height = height;
    s.menu = menu;
    dom::placeWindow(s.id, s.x, s.y, width, height, menu, f);
}

// The largest factor down to three quarters of `f` at which the window's
// panel, its title bar included, lies over none of the other windows'
// controls and menu bars. Where there is none: the panel shorter (its foot
// cut), down to a quarter of its client area, at the factor and place that
// show the most of it; where even that finds no room, the place at the
// smallest factor and height that covers the least of them. The page draws
// the title bar half above the place it is given.
void Binding::placeBesideOthers(Shown& s, double menu, double& f, double& x, double& y, double& width, double& height) {
    if (s.extent.empty()) return;
    const std::vector<view::Rect> obstacles = othersControls(s);
    if (obstacles.empty()) return;
    const double title = kTitleBarHeight * displayScale();
    const int chrome = static_cast<int>(std::ceil(menu + title));
    const view::Rect area{0, 0, static_cast<int>(viewWidth_), static_cast<int>(viewHeight_)};
    auto frameAt = [&](double g) {
        return view::Size{static_cast<int>(std::ceil(s.extent.width * g)),
                          static_cast<int>(std::ceil(s.extent.height * g)) + chrome};
    };
    std::vector<double> factors;
    for (double g = f; g >= 0.75 * f - 1e-9; g -= 0.025 * f) factors.push_back(g);
    std::optional<view::Rect> place;
    double chosen = factors.back();
    for (double g : factors)
        if ((place = view::clearPlace(area, obstacles, frameAt(g)))) {
            chosen = g;
            break;
        }
    long long shown = 0;
    for (std::size_t i = 0; !place && i < factors.size(); ++i) {
        const view::Size frame = frameAt(factors[i]);
        const int client = frame.h - chrome;
        const auto r = view::tallestClearPlace(area, obstacles, frame.w, frame.h, chrome + (client + 3) / 4);
        if (r && static_cast<long long>(r->w) * (r->h - chrome) > shown) {
            shown = static_cast<long long>(r->w) * (r->h - chrome);
            chosen = factors[i];
            place = r;
        }
    }
    if (!place) {
        const view::Size frame = frameAt(chosen);
        place = view::leastCoveringPlace(area, obstacles, {frame.w, chrome + (frame.h - chrome + 3) / 4});
    }
    if (!place) return;
    f = chosen;
    width = s.extent.width * chosen;
    height = std::min(s.extent.height * chosen, static_cast<double>(place->h - chrome));
    x = place->x;
    y = place->y + title / 2;
}

// What the other shown windows offer to the pupil's hands: their controls and
// menu bars, where they lie in the viewport.
std::vector<view::Rect> Binding::othersControls(const Shown& s) const {
    std::vector<view::Rect> out;
    for (const Shown* other : windows_) {
        if (other == &s || !other->shown || other->besideOthers) continue;
        if (other->menu > 0)
            out.push_back({static_cast<int>(other->x), static_cast<int>(other->y), static_cast<int>(viewWidth_),
                           static_cast<int>(std::ceil(other->menu))});
        for (const view::Rect& r :
             controlsOf({other->window, other->x, other->y + other->menu + other->layoutTop, other->factor}))
            out.push_back(r);
    }
    return out;
}

// A control of a window that moved or showed under a window placed beside
// it sends that window to another place.
void Binding::keepClearOfOthers() {
    othersMoved_ = false;
    for (Shown* s : windows_) {
        if (!s->shown || !s->besideOthers) continue;
        const double title = kTitleBarHeight * displayScale();
        const view::Rect panel{static_cast<int>(s->x), static_cast<int>(s->y - title / 2),
                               static_cast<int>(std::ceil(s->width)),
                               static_cast<int>(std::ceil(s->height + s->menu + title))};
        if (view::coversAny(panel, othersControls(*s))) fit(*s);
    }
}

// The lowest edge of the menu bars of the maximised windows shown.
double Binding::barBottom() const {
    double most = 0.0;
    for (const Shown* s : windows_)
        if (s->shown && s->maximized) most = std::max(most, s->barBottom);
    return most;
}

// Resends what depends on the factor, positions, sizes and fonts, down through nested picture
// boxes. The geometry flag also marks those boxes for repainting.
void Binding::relayout(Shown& s, Container& container) {
    for (Control* c : container.children()) {
        if (!controlIds_.count(c)) continue;
        syncControl(*c, change::kGeometry | change::kFont);
        if (c->kind() == ControlKind::PictureBox) relayout(s, static_cast<Container&>(*c));
    }
}

// The text of transparent controls reads on the window's colour: a new one
// gives them their colours again.
void Binding::relook(Container& container) {
    for (Control* c : container.children()) {
        if (!controlIds_.count(c)) continue;
        syncControl(*c, change::kColours);
        if (c->kind() == ControlKind::PictureBox) relook(static_cast<Container&>(*c));
    }
}

void Binding::viewport(double width, double height, double pixelRatio) {
    const bool ratioChanged = pixelRatio != pixelRatio_;
    viewWidth_ = std::max(1.0, width);
    viewHeight_ = std::max(1.0, height);
    pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1;
    screen().widthTwips = view::twipsOf(std::round(viewWidth_));
    screen().heightTwips = view::twipsOf(std::round(viewHeight_));
    for (Shown* s : windows_) {
        if (!s->shown) continue;
        const double before = s->factor;
        fit(*s);
        if (ratioChanged && before == s->factor) relayout(*s, *s->window);
    }
}

void Binding::flush() {
    flushChanges();
    syncTimers();
}

void Binding::flushChanges() {
    // Handlers that a sync or a task runs may change more: go on until
    // nothing is left (a program that keeps asking stops after a few rounds,
    // and the rest waits for the next event).
    for (int round = 0; round < 16; ++round) {
        if (pending_.empty() && pendingMenus_.empty() && pendingWindows_.empty()) {
            if (othersMoved_) keepClearOfOthers();
            if (later_.empty()) return;
            auto tasks = std::move(later_);
            later_.clear();
            for (auto& task : tasks) task();
            continue;
        }
        auto controls = std::move(pending_);
        pending_.clear();
        for (Control* c : controls) {
            if (!controlIds_.count(c)) continue;
            if (c->kind() == ControlKind::Window) {
                if (Shown* s = shownOf(static_cast<Window&>(*c))) {
                    c->takeChanges();
                    syncWindow(*s);
                }
                continue;
            }
            syncControl(*c, c->takeChanges());
        }
        auto menus = std::move(pendingMenus_);
        pendingMenus_.clear();
        for (MenuItem* m : menus) syncMenu(*m);
        auto windows = std::move(pendingWindows_);
        pendingWindows_.clear();
        for (Shown* s : windows) syncWindow(*s);
    }
}

void Binding::paint() {
    // Boxes marked while painting go into the emptied member set and are left for the next frame.
    auto boxes = std::move(dirtyBoxes_);
    dirtyBoxes_.clear();
    for (PictureBox* box : boxes) paintBox(*box);
}

void Binding::paintBox(PictureBox& box) {
    const Shown& s = *windowOf_[&box];
    const double scale = s.factor * pixelRatio_;
    const int id = controlIds_[&box];
    renderBox(box, scale, piece_, [&](const CanvasPatch& p, int width, int height) {
        if (p.solid)
            dom::fillCanvas(id, p.colour, p.x, p.y, p.width, p.height, width, height, width / pixelRatio_,
                            height / pixelRatio_);
        else
            dom::paintCanvas(id, p.width > 0 ? p.rgba() : nullptr, p.x, p.y, p.width, p.height, width, height,
                             width / pixelRatio_, height / pixelRatio_);
    });
    box.repainted();
}

// Ids are never reused, so a late event for an element already removed finds nothing and is
// ignored, here and in the other event methods.
void Binding::click(int id) {
    auto it = controls_.find(id);
    if (it == controls_.end()) return;
    if (it->second->kind() == ControlKind::Button) static_cast<Button&>(*it->second).click();
    if (it->second->kind() == ControlKind::Label) static_cast<Label&>(*it->second).click();
}

void Binding::chooseMenu(int id) {
    auto it = menus_.find(id);
    if (it != menus_.end()) it->second->click();
}

void Binding::scroll(int id, int value) {
    auto it = controls_.find(id);
    // A disabled bar keeps its value even if the page still reports a movement.
    if (it != controls_.end() && it->second->kind() == ControlKind::ScrollBar && it->second->enabled())
        static_cast<ScrollBar&>(*it->second).setValue(static_cast<int16_t>(value));
}

void Binding::text(int id, const std::string& text) {
    auto it = controls_.find(id);
    if (it != controls_.end() && it->second->kind() == ControlKind::TextBox)
        static_cast<TextBox&>(*it->second).setText(text);
}

// A mouse or touch on a control, at CSS pixels inside it: down (0) or move (1).
void Binding::mouse(int id, int kind, int button, double x, double y) {
    Control* c = nullptr;
    if (auto it = controls_.find(id); it != controls_.end()) c = it->second;
    Shown* s = c ? windowOf_[c] : shownOfId(id);
    if (!s) return;
    // On the window itself, the place is the layout's, which may lie lower.
    const double layoutY = c ? y : y - s->layoutTop;
    const float tx = view::twipsOf(x / s->factor), ty = view::twipsOf(layoutY / s->factor);
    if (!c) {
        if (kind == 1 && s->window->onMouseMove) s->window->onMouseMove(tx, ty);
        return;
    }
    if (!c->enabled() || !c->visible()) return;
    if (c->kind() == ControlKind::PictureBox) {
        auto& box = static_cast<PictureBox&>(*c);
        const auto b = static_cast<MouseButton>(button);
        if (kind == 0 && box.onMouseDown) box.onMouseDown(b, tx, ty);
        if (kind == 1 && box.onMouseMove) box.onMouseMove(b, tx, ty);
    } else if (c->kind() == ControlKind::Label && kind == 1) {
        auto& label = static_cast<Label&>(*c);
        if (label.onMouseMove) label.onMouseMove(tx, ty);
    }
}

void Binding::closeRequest(int windowId) {
    Shown* s = shownOfId(windowId);
    if (!s) return;
    // A handler takes the place of unloading, so the window stays unless the handler itself closes
    // it.
    if (s->window->onCloseRequest)
        s->window->onCloseRequest();
    else
        s->window->unload();
}

// The page runs a timer while it has work (the view's rule); it is told
// only when what it should do changes, so a running timer keeps its beat.
void Binding::syncTimer(int id, const Timer& t) {
    const TimerState now{t.interval(), view::timerRuns(t)};
    auto told = toldTimers_.find(id);
    if (told != toldTimers_.end() && told->second == now) return;
    toldTimers_[id] = now;
    dom::setTimer(id, now.interval, now.runs);
}

// After every event: a timer whose tick found nothing to do sleeps, one that
// has work again wakes.
void Binding::syncTimers() {
    for (const auto& [id, timer] : timers_) syncTimer(id, *timer);
}

// The page keeps the time and calls back with the id that bind gave the timer; after unbind the id
// is unknown and nothing fires.
void Binding::fireTimer(int id) {
    auto it = timers_.find(id);
    if (it != timers_.end()) it->second->fire();
}

}  // namespace platform::web
