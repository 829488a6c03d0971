/*
 * Carries out the commands that freeze, mark and stir the mixture, and the mouse presses on the
 * scene. The handlers keep no state of their own: whether the picture is frozen is read from the
 * timer, and whether a particle is marked from its circle's fill colour. Freezing first restacks
 * the overlapping circles and then stops the timer. A mouse press finds its particle through
 * ParticleAt and changes nothing outside marking mode.
 */
#include "Tools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Separacio.h"

namespace vesmora {

namespace {

constexpr Rgb kNormalFill{0, 160, 255}, kNormalBorder{0, 0, 255};
constexpr Rgb kMarkedFill{255, 0, 0}, kMarkedBorder{0, 0, 0};

bool circlesOverlap(const World& w, int i, int j) {
    const float dx = w.ScreenLeft[i] - w.ScreenLeft[j], dy = w.ScreenTop[i] - w.ScreenTop[j];
    // For sizes 200 and 240 the limit is 220; a distance of exactly 220 does not count as an
    // overlap.
    return std::sqrt(dx * dx + dy * dy) < (w.DrawSize[i] + w.DrawSize[j]) / 2;
}

}  // namespace

void StackOverlappingCircles(Separacio& f) {
    const World& w = f.world;
    // The clamp keeps a negative SolidCount from turning into a huge unsigned size.
    std::vector<char> overlapping(static_cast<std::size_t>(std::max<int>(w.SolidCount, 0)), 0);
    for (int i = 0; i < w.SolidCount; ++i) {
        if (w.ParticleState[i] != 0) continue;
        for (int j = i + 1; j < w.SolidCount; ++j)
            if (circlesOverlap(w, i, j)) overlapping[i] = overlapping[j] = 1;
    }
    std::vector<int> order;
    for (int i = 0; i < w.SolidCount; ++i)
        if (overlapping[i] && f.Cercle.exists(i)) order.push_back(i);
    // Nearer particles are drawn larger: bring the smallest forward first.
    std::stable_sort(order.begin(), order.end(), [&w](int a, int b) { return w.DrawSize[a] < w.DrawSize[b]; });
    for (int i : order) f.Cercle[i].bringToFront();
}

void AccionsCongelar_Click(Separacio& f) {
    if (!f.tmrRellotge.enabled()) {
        f.tmrRellotge.setEnabled(true);
        f.AccionsCongelar.setCaption("Congelar Imatge");
    } else {
        StackOverlappingCircles(f);
        f.tmrRellotge.setEnabled(false);
        f.AccionsCongelar.setCaption("Descongelar Imatge");
    }
}

void AccionsMarcar_Click(Separacio& f) {
    f.MarkMode = !f.MarkMode;
    f.AccionsMarcar.setChecked(f.MarkMode);
}

void AccionsAgitar_Click(Separacio& f) {
    f.AgitationStart = 0;
    f.MixState = 1;
    f.cmdCristal.setEnabled(false);
    f.cmdEmbut.setEnabled(false);
}

// Only particles with a circle count: after a reset the positions of the
// destroyed circles are still in the arrays.
int ParticleAt(const Separacio& f, float x, float y) {
    const World& w = f.world;
    const float half = w.Diameter / 2;
    for (int i = 0; i < w.SolidCount; ++i) {
        if (!f.Cercle.exists(i)) continue;
        const float dx = x - w.ScreenLeft[i] - half, dy = y - w.ScreenTop[i] - half;
        // Both edges count: with Diameter 200 and ScreenLeft 1000, x from 1000 to 1200 is a hit.
        if (std::fabs(dx) <= half && std::fabs(dy) <= half) return i;
    }
    return -1;
}

void Caja_MouseDown(Separacio& f, float x, float y) {
    const int i = ParticleAt(f, x, y);
    if (i < 0 || !f.MarkMode) return;
    platform::Shape& c = f.Cercle[i];
    // Any fill other than kNormalFill counts as marked, so that constant has to match the colour
    // unmarked circles are drawn in.
    const bool normal = c.fillColor() == kNormalFill;
    c.setFillColor(normal ? kMarkedFill : kNormalFill);
    c.setBorderColor(normal ? kMarkedBorder : kNormalBorder);
}

}  // namespace vesmora
