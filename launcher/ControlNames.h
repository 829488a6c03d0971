// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumaret {

class Models;
class Optim_Boles;

// Names and descriptions for assistive technology where a control's caption
// does not name it: the particle boxes, the panels, the bars.
void DescribeControls(Models& m);
void DescribeControls(Optim_Boles& o);

}  // namespace lumaret
