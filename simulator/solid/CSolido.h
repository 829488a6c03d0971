// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class ShapeArray;
}

namespace vesmora {

struct World;

// The cubic block of solid particles: where it is, the circles that stand for
// its particles and their layout on a cubic lattice in the oblique view.
class CSolido {
public:
    // World x of the left column, y of the bottom row (rows go upwards), depth
    // of the front layer (layers go backwards). Setting one moves nothing.
    float XB() const { return XB_; }
    void XB(float xx) { XB_ = xx; }
    float YB() const { return YB_; }
    void YB(float yy) { YB_ = yy; }
    float ZB() const { return ZB_; }
    void ZB(float zz) { ZB_ = zz; }

    // Creates `num` hidden, bound circles after the last existing one, of
    // size `Dia`, fill (cf1, cf2, cf3) and border (cc1, cc2, cc3). Circle 0,
    // when it is the only one, is taken as the first.
    void Crea_Boles(platform::ShapeArray& Cercle, World& w, int num, float Dia, int cf1, int cf2, int cf3, int cc1,
                    int cc2, int cc3);
    // Places particles NB0.. of an Nx x Ny x Nz block on their lattice around
    // (XB, YB, ZB), x fastest, then y, then depth; projects and shows them.
    void Vibracio_Boles(platform::ShapeArray& Cercle, World& w, float Dia, int NB0, int Nx, int Ny, int Nz);

private:
    float XB_ = 0, YB_ = 0, ZB_ = 0;
};

}  // namespace vesmora
