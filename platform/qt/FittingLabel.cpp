#include "FittingLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

#include "platform/model/TextLayout.h"
#include "platform/model/TextMetrics.h"
#include "platform/model/Twips.h"

namespace platform::qt {

namespace {

constexpr int kFlags = Qt::TextWordWrap;
// The font is made smaller in steps of 1 %, at most to 60 % of its size.
constexpr int kSteps = 40;

QFont scaled(const QFont& f, double factor) {
    QFont out = f;
    if (f.pointSizeF() > 0)
        out.setPointSizeF(f.pointSizeF() * factor);
    else
        out.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * factor)));
    return out;
}

// The model's font for a font the binding made from one (qtFont), scaled or not.
Font modelFont(const QFont& f) { return {f.family().toStdString(), static_cast<float>(f.pointSizeF()), f.bold(), f.italic()}; }

}  // namespace

QRect FittingLabel::visibleTextRect() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (const QWidget* p = parentWidget()) r &= QRect(-pos(), p->size());
    return r;
}

bool FittingLabel::fits(const QFont& f, const QRect& room) const {
    // Measured as the model measures, so that every front end decides alike.
    const Font font = modelFont(f);
    const std::string shown = text().toStdString();
    if (!wordWrap()) {
        // A line sized to its text: it fits unless it needs a whole pixel more.
        const TextExtent e = measureText(font, shown);
        return e.width / kTwipsPerPixel < room.width() + 1 && e.height / kTwipsPerPixel < room.height() + 1;
    }
    if (!hasFaces(font)) return true;
    const std::u32string characters = shownCharacters(font, shown);
    const std::vector<std::u32string> lines = wrapLines(font, characters, room.width() * 64);
    const LineMetrics m = lineMetrics(font);
    int widest = 0;
    for (std::u32string line : lines) {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        widest = std::max(widest, shapeLine(font, line).width64);
    }
    const int height64 = m.linesHeight64(int(lines.size()));
    return height64 <= room.height() * 64 && widest <= room.width() * 64;
}

QFont FittingLabel::shownFont() const {
    const QRect room = visibleTextRect();
    if (text().isEmpty() || room.isEmpty()) return font();
    if (cache_.valid && cache_.text == text() && cache_.font == font() && cache_.room == room) return cache_.shown;
    QFont shown = font();
    if (!fits(shown, room)) {
        for (int k = 1; k <= kSteps; ++k) {
            shown = scaled(font(), 1.0 - 0.01 * k);
            if (fits(shown, room)) break;
        }
    }
    cache_ = {text(), font(), room, shown, true};
    return shown;
}

void FittingLabel::paintEvent(QPaintEvent* e) {
    const QFont shown = shownFont();
    if (shown == font()) return QLabel::paintEvent(e);
    // As a plain label paints its text, in the smaller font.
    QPainter p(this);
    drawFrame(&p);
    p.setFont(shown);
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&p, contentsRect().adjusted(margin(), margin(), -margin(), -margin()), align | (wordWrap() ? kFlags : 0), palette(),
                          isEnabled(), text(), foregroundRole());
}

}  // namespace platform::qt
