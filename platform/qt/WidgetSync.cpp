// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetSync.h"

#include "Accessibility.h"
#include "CaptionButton.h"
#include "Contrast.h"
#include "ScrollBarWidget.h"
#include "SurfaceWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "platform/toolkit/Label.h"
#include "platform/toolkit/TextBox.h"
#include "platform/toolkit/TextMetrics.h"
#include "platform/toolkit/Twips.h"
#include "platform/view/Caption.h"
#include "platform/view/Colours.h"
#include "platform/view/ControlColours.h"
#include "platform/view/Units.h"

namespace platform::qt {

namespace {

// Carries the state of a model control onto its Qt widget. syncWidget gets a mask of what changed
// and runs the matching steps, from geometry, enabling, font and pointer to the content of each
// kind of control, and visibility last. Widgets are cast by the control's kind, so each must be of
// the class that belongs to that kind. Many steps compare before they set, which spares the widget
// needless work and keeps the user's cursor in place.
QString css(Rgb c) { return QString("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b); }

Qt::Alignment qtAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Right: return Qt::AlignRight;
        case TextAlign::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

Qt::CursorShape cursorFor(Pointer p) {
    switch (p) {
        case Pointer::Busy: return Qt::WaitCursor;
        case Pointer::Crosshair: return Qt::CrossCursor;
        case Pointer::Custom: return Qt::PointingHandCursor;
        default: return Qt::ArrowCursor;
    }
}

// A button smaller than a finger's target (24 pixels a side) grows to it,
// right and down from its place, or left and up where its box ends first.
QRect asTouchTarget(QRect r, const QWidget* parent) {
    if (r.isEmpty()) return r;
    const int width = std::max(r.width(), kSmallestTarget), height = std::max(r.height(), kSmallestTarget);
    QRect grown(r.topLeft(), QSize(width, height));
    if (parent) {
        if (grown.right() >= parent->width()) grown.moveRight(std::max(r.right(), parent->width() - 1));
        if (grown.bottom() >= parent->height()) grown.moveBottom(std::max(r.bottom(), parent->height() - 1));
    }
    return grown;
}

// The size a label's caption takes at the factor, by the desktop's font and
// by the model's measures of that font (which decide whether it fits), its
// border included: a label sized to its text is never smaller, so its last
// letters are never cut nor its font made smaller to fit.
QSize textSize(const Control& c, double factor) {
    const QFont font = qtFont(c.font(), factor);
    const QFontMetrics m(font);
    int widest = 0;
    for (const QString& line : shownText(c.font(), c.caption()).split('\n'))
        widest = std::max(widest, m.horizontalAdvance(line));
    const Font scaled{c.font().family, static_cast<float>(font.pointSizeF()), c.font().bold, c.font().italic};
    const TextExtent e = measureText(scaled, c.caption());
    const int frame = c.border() ? 2 : 0;
    return QSize(std::max(widest + 1, static_cast<int>(std::ceil(e.width / kTwipsPerPixel))) + frame,
                 static_cast<int>(std::ceil(e.height / kTwipsPerPixel)) + frame);
}

void syncGeometry(Control& c, QWidget& w, double factor) {
    const int x = shownPixels(c.left(), factor), y = shownPixels(c.top(), factor);
    int width = std::max(0, shownPixels(c.width(), factor)), height = std::max(0, shownPixels(c.height(), factor));
    // A picture box is as large as its raster shown at the factor.
    if (c.kind() == ControlKind::PictureBox) {
        const QSize shown = static_cast<SurfaceWidget&>(w).shownSize();
        width = c.width() > 0 ? shown.width() : 0;
        height = c.height() > 0 ? shown.height() : 0;
        // A pixel or two beyond the client area by rounding: the box ends at
        // its edge, so that its border, drawn at its own edge, is seen.
        if (const QWidget* p = w.parentWidget(); p && p->parentWidget() && p->parentWidget()->isWindow()) {
            const int roomX = p->width() - x, roomY = p->height() - y;
            if (roomX > 0 && width > roomX && width - roomX <= 2) width = roomX;
            if (roomY > 0 && height > roomY && height - roomY <= 2) height = roomY;
        }
    }
    QRect r(x, y, width, height);
    if (c.kind() == ControlKind::Button) r = asTouchTarget(r, w.parentWidget());
    if (c.kind() == ControlKind::Label && static_cast<const Label&>(c).autoSize() && width > 0 && height > 0)
        r.setSize(r.size().expandedTo(textSize(c, factor)));
    if (w.geometry() != r) w.setGeometry(r);
}

void syncLabel(Control& c, QLabel& l) {
    const QString text = shownText(c.font(), c.caption());
    if (l.text() != text) l.setText(text);
    l.setWordWrap(!static_cast<Label&>(c).autoSize());
    l.setAlignment(qtAlign(c.alignment()) | Qt::AlignTop);
    QString style = QString("color:%1;").arg(css(view::readableTextColourOf(c)));
    style += c.transparent() ? "background:transparent;" : QString("background-color:%1;").arg(css(c.backColor()));
    if (c.border()) style += "border:1px solid black;";
    l.setStyleSheet(QString("QLabel{%1}").arg(style));
}

// A disabled button is drawn paler than its colour with a grey caption that
// still reads on it (4.5:1) and a dashed border: plainly unavailable, readable.
void syncButton(Control& c, CaptionButton& b) {
    const QString text = shownText(c.font(), c.caption());
    if (b.text() != text) b.setText(text);
    const Rgb back = c.backColor();
    const view::DisabledLook disabled = view::disabledLookOf(back);
    const QColor pale(disabled.back.r, disabled.back.g, disabled.back.b);
    const QColor dimmed(disabled.text.r, disabled.text.g, disabled.text.b);
    b.setStyleSheet(QString("QPushButton{background-color:%1;color:%2;border:1px solid rgb(100,100,100);}"
                            "QPushButton:pressed{border:2px inset rgb(80,80,80);}"
                            "QPushButton:disabled{background-color:%3;color:%4;border:1px dashed rgb(120,120,120);}")
                        .arg(css(back), css(view::readableOn(c.foreColor(), back)), pale.name(), dimmed.name()));
    const Rgb fore = view::readableOn(c.foreColor(), back);
    b.setCaptionColours(QColor(fore.r, fore.g, fore.b), dimmed);
    b.setSymbol(static_cast<const Button&>(c).symbol());
}

void syncTextBox(Control& c, QWidget& w) {
    const auto& box = static_cast<TextBox&>(c);
    const QString text = QString::fromStdString(c.caption());
    // The box's own background, behind the text.
    const QColor back = QColor::fromRgb(c.backColor().argb());
    // A box that only shows a value (disabled) keeps it readable on that background.
    const QColor dimmed = dimmedTextOn(back, 7.0);
    // The palette is set only when one of these colours differs, since setting it makes the widget
    // handle a palette change.
    if (w.palette().color(QPalette::Base) != back || w.palette().color(QPalette::Disabled, QPalette::Base) != back ||
        w.palette().color(QPalette::Disabled, QPalette::Text) != dimmed) {
        QPalette palette = w.palette();
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Disabled, QPalette::Base, back);
        palette.setColor(QPalette::Disabled, QPalette::Text, dimmed);
        w.setPalette(palette);
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&w)) {
        // setPlainText puts the cursor back to the start and drops the undo history. Text the user
        // typed is already equal to the model's when it comes round to here, so it is left alone.
        if (edit->toPlainText() != text) edit->setPlainText(text);
        edit->setVerticalScrollBarPolicy(box.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    } else if (auto* line = qobject_cast<QLineEdit*>(&w)) {
        // Compared for the same reason: setText would move the cursor to the end while the user
        // types in the middle.
        if (line->text() != text) line->setText(text);
        line->setAlignment(qtAlign(c.alignment()));
    }
}

}  // namespace

int shownPixels(float twips, double factor) {
    if (factor == 1.0) return twipsToPixels(twips);
    return static_cast<int>(std::lround(view::pixelsOf(twips) * factor));
}

QFont qtFont(const Font& f, double factor) {
    QFont font(QString::fromStdString(f.family));
    // A size of zero or less means 8.25 points, so at factor 2 such a font gets 16.5.
    font.setPointSizeF((f.size > 0 ? f.size : 8.25) * factor);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    // The heavy face stands in for a family that is heavy by itself.
    if (f.family == "Arial Black") font.setWeight(QFont::Black);
    return font;
}

QString shownText(const Font& f, const std::string& caption) {
    return QString::fromStdString(view::shownCaption(f, caption));
}

void syncWidget(Control& c, QWidget& w, double factor, unsigned changes) {
    using namespace change;
    // A picture box whose shapes moved: only the places they touched are painted again.
    if (c.kind() == ControlKind::PictureBox) static_cast<SurfaceWidget&>(w).changesPending();
    const bool sizedToText = c.kind() == ControlKind::Label && static_cast<const Label&>(c).autoSize();
    if ((changes & kGeometry) || (sizedToText && (changes & (kCaption | kFont)))) syncGeometry(c, w, factor);
    if (changes & kEnabled) w.setEnabled(c.enabled());
    if (changes & kFont) {
        const QFont font = qtFont(c.font(), factor);
        if (w.font() != font) w.setFont(font);
    }
    if (changes & kPointer) {
        const Qt::CursorShape pointer = cursorFor(c.pointer());
        if (!w.testAttribute(Qt::WA_SetCursor) || w.cursor().shape() != pointer) w.setCursor(pointer);
    }
    const unsigned shown = kCaption | kColours | kFont | kContent | kGeometry;
    if (changes & shown) {
        switch (c.kind()) {
            case ControlKind::Label: syncLabel(c, static_cast<QLabel&>(w)); break;
            case ControlKind::Button: syncButton(c, static_cast<CaptionButton&>(w)); break;
            case ControlKind::TextBox: syncTextBox(c, w); break;
            case ControlKind::ScrollBar: static_cast<ScrollBarWidget&>(w).syncFromModel(); break;
            default: break;
        }
    }
    if (changes & (kCaption | kFont)) syncAccessibility(c, w);
    if (changes & kVisible)
        if (w.isVisibleTo(w.parentWidget()) != c.visible()) w.setVisible(c.visible());
}

}  // namespace platform::qt
