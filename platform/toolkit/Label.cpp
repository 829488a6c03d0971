// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

#include "TextMetrics.h"
#include "Twips.h"

namespace platform {

void Label::setAutoSize(bool v) {
    autoSize_ = v;
    if (v) fitToText();
}

void Label::contentChanged() {
    if (autoSize_ && !fitting_) fitToText();
}

void Label::fitToText() {
    const TextExtent e = measureText(font(), caption());
    const float frame = border() ? 2 * kTwipsPerPixel : 0.0f;
    fitting_ = true;
    setWidth(e.width + frame);
    setHeight(e.height + frame);
    fitting_ = false;
}

}  // namespace platform
