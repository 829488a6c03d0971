#pragma once
#include <QString>
#include <QWidget>

#include "platform/model/Control.h"

namespace platform::qt {

// The name assistive technology reads for a control: its own accessible name,
// else its caption without the access-key marks.
QString accessibleNameOf(const Control& c);

// Puts the control's accessible name and description onto its widget.
void syncAccessibility(const Control& c, QWidget& w);

}  // namespace platform::qt
