// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>

#include "platform/toolkit/Control.h"

namespace platform::qt {

// The name assistive technology reads for a control: for a label or a button
// its caption as shown, without the access-key marks, when it has one; else
// the control's accessible name.
QString accessibleNameOf(const Control& c);

// Puts the control's accessible name and description onto its widget.
void syncAccessibility(const Control& c, QWidget& w);

}  // namespace platform::qt
