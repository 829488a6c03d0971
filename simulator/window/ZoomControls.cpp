// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomControls.h"

#include "Separacio.h"
#include "simulator/processes/Zoom.h"

namespace vesmora {

namespace {

// The flag is taken by reference, so the window's own Zoom1On or Zoom2On flips together with the
// caption, which names what the next click will do.
void ToggleZoom(Separacio& f, platform::Button& button, bool& on, const char* offCaption, const char* onCaption,
                int first, int last) {
    if (on) {
        button.setCaption(offCaption);
        on = false;
        HideCopies(f, first, last);
    } else {
        button.setCaption(onCaption);
        on = true;
        ZoomCrystal(f, first, last, ZoomSize(f));
    }
}

}  // namespace

void cmdZoom1_Click(Separacio& f) {
    // Crystal 1 begins at particle 0, so only its last index is stored; crystal 2 needs both ends.
    ToggleZoom(f, f.cmdZoom1, f.Zoom1On, "Zoom cristall 1", "Anular Zoom1", 0, f.Crystal1Last);
}

void cmdZoom2_Click(Separacio& f) {
    ToggleZoom(f, f.cmdZoom2, f.Zoom2On, "Zoom cristall 2", "Anular Zoom2", f.Crystal2First, f.Crystal2Last);
}

}  // namespace vesmora
