// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneBox.h"

namespace vesmora {

// The base data comes first, then Caja, because the circle array and the three shapes are built on
// it; the vessel and plate pointers start out null.
SceneBox::SceneBox(platform::Window& window, World& world)
    : SeparacioData(world),
      Caja(window.add<platform::PictureBox>("Caja")),
      Cercle(Caja, "Cercle", platform::ShapeType::Circle),
      shpAgua1(Caja.addShape("shpAgua1", platform::ShapeType::Rectangle)),
      shpAgua2(Caja.addShape("shpAgua2", platform::ShapeType::Rectangle)),
      shpCara(Caja.addShape("shpCara", platform::ShapeType::Circle)) {}

SceneBox::~SceneBox() = default;

}  // namespace vesmora
