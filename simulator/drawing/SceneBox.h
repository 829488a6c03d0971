// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "CBase.h"
#include "CCilindro.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/ShapeArray.h"
#include "platform/toolkit/Window.h"
#include "simulator/core/SeparacioData.h"

namespace vesmora {

// The part of the main window that the scene is drawn in: the picture box
// "Caja" with its particle circles and its two water shapes and face, and the
// drawing objects of the vessels and of the plate, over the window's data. The
// window derives from it, so the scene and the solid block take this and not
// the whole window. A vessel whose object is not created yet is not drawn.
struct SceneBox : SeparacioData {
    // Adds the box and its shapes to `window`, first among its controls.
    SceneBox(platform::Window& window, World& world);
    ~SceneBox();

    platform::PictureBox& Caja;
    platform::ShapeArray Cercle;
    platform::Shape& shpAgua1;
    platform::Shape& shpAgua2;
    platform::Shape& shpCara;

    std::unique_ptr<CCilindro> BeakerCylinder, BeakerLiquidCylinder;
    std::unique_ptr<CBase> Plate;
    std::unique_ptr<CCilindro> ReceiverCylinder, ReceiverLiquidCylinder, FunnelCylinder, FunnelLiquidCylinder,
        FilterCylinder;
};

}  // namespace vesmora
