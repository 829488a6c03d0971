// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumaret {

class Models;

// Orders the circles of the title window that overlap on screen so that
// nearer ones (drawn larger) are in front: used when the picture freezes.
void FixOverlapOrder(Models& w);

}  // namespace lumaret
