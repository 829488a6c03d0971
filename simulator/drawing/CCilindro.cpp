#include "CCilindro.h"

namespace vesmora {

void CCilindro::Cilindro(platform::PictureBox&, float, float, float, float, float, int16_t, int16_t, float,
                         int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int) {}

}  // namespace vesmora
