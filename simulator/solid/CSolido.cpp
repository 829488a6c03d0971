// SPDX-License-Identifier: GPL-3.0-or-later
#include "CSolido.h"

#include <algorithm>
#include <vector>

#include "platform/toolkit/ShapeArray.h"
#include "simulator/core/Projection.h"
#include "simulator/core/World.h"

namespace vesmora {

void CSolido::Crea_Boles(platform::ShapeArray& Cercle, World& w, int num, float Dia, int cf1, int cf2, int cf3, int cc1,
                         int cc2, int cc3) {
    const int last = Cercle.upperBound();
    const int first = last > 0 ? last + 1 : 0;
    for (int k = first; k < first + num; ++k) {
        platform::Shape& c = k > 0 ? Cercle.load(k) : Cercle[0];
        c.setFillColor({cf1, cf2, cf3});
        c.setBorderColor({cc1, cc2, cc3});
        c.setSize(Dia, Dia);
        w.ParticleState[k] = -1;
    }
}

// Each circle is sent to the back as it is placed, front layer first, so each
// layer ends in front of the layers behind it and the block behind every other
// shape. The moves to the back are made in one pass, before the circles are
// placed: where a circle is does not change where it is stacked.
void CSolido::Vibracio_Boles(platform::ShapeArray& Cercle, World& w, float Dia, int NB0, int Nx, int Ny, int Nz) {
    const float s = w.LatticeSpacing;
    const float pitch = static_cast<float>(Dia * 1.9 / 2);
    const float centring = static_cast<float>((s - 1) / 2.0);
    std::vector<int> placed;
    placed.reserve(static_cast<std::size_t>(std::max(Nx * Ny * Nz, 0)));
    for (int i = 0; i < Nz; ++i)
        for (int j = 0; j < Nx * Ny; ++j) placed.push_back(NB0 + j + Nx * Ny * i);
    Cercle.sendToBack(placed);
    const ObliqueProjection projection(w);
    for (int i = 0; i < Nz; ++i) {
        for (int j = 0; j < Nx * Ny; ++j) {
            const int column = j % Nx, row = j / Nx;
            const int k = NB0 + j + Nx * Ny * i;
            w.PosX[k] = XB_ + (column * s - centring) * pitch;
            w.PosY[k] = YB_ - (row * s - centring) * pitch;
            w.PosZ[k] = ZB_ + ((i % Nz) * s - centring) * pitch;
            projection.project(w, k, Dia, Dia);
            platform::Shape& c = Cercle[k];
            c.move(w.ScreenLeft[k], w.ScreenTop[k], w.DrawSize[k], w.DrawSize[k]);
            c.show();
        }
    }
}

}  // namespace vesmora
