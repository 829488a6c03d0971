#include "CBase.h"

namespace vesmora {

void CBase::Dibujo_Base(platform::PictureBox&, float, float, float, float, float, int, int, int, int, int, int) {}

}  // namespace vesmora
