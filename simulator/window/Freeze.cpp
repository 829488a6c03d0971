// SPDX-License-Identifier: GPL-3.0-or-later
#include "Freeze.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Separacio.h"

namespace vesmora {

namespace {

bool circlesOverlap(const World& w, int i, int j) {
    const float dx = w.ScreenLeft[i] - w.ScreenLeft[j], dy = w.ScreenTop[i] - w.ScreenTop[j];
    return std::sqrt(dx * dx + dy * dy) < (w.DrawSize[i] + w.DrawSize[j]) / 2;
}

// Every pair i < j of the first n particles whose circles overlap and whose
// particle i is dissolved: each pair is tested against every other.
void flagOverlapsPairByPair(const World& w, int n, std::vector<char>& overlapping) {
    for (int i = 0; i < n; ++i) {
        if (w.ParticleState[i] != 0) continue;
        for (int j = i + 1; j < n; ++j)
            if (circlesOverlap(w, i, j)) overlapping[i] = overlapping[j] = 1;
    }
}

// The same pairs found through a grid of square cells at least as wide as the
// largest circle: two circles that overlap are less than that apart on each
// axis, so they lie in the same or in neighbouring cells, and only those pairs
// get the pair test. The cells grow when the circles are spread wide, so that
// there are never more than about four cells a circle.
void flagOverlaps(const World& w, int n, std::vector<char>& overlapping) {
    float largest = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool finite = true;
    for (int i = 0; i < n; ++i) {
        const float x = w.ScreenLeft[i], y = w.ScreenTop[i], size = w.DrawSize[i];
        finite = finite && std::isfinite(x) && std::isfinite(y) && std::isfinite(size);
        largest = i == 0 ? size : std::max(largest, size);
        minX = i == 0 ? x : std::min(minX, x);
        maxX = i == 0 ? x : std::max(maxX, x);
        minY = i == 0 ? y : std::min(minY, y);
        maxY = i == 0 ? y : std::max(maxY, y);
    }
    // Out-of-the-way values (never on the scene) get the plain test.
    if (!finite || n < 2) {
        flagOverlapsPairByPair(w, n, overlapping);
        return;
    }
    // Two overlapping circles are nearer than `reach` on each axis: the margin
    // over the largest size covers the rounding of the distance.
    const double reach = static_cast<double>(largest) * 1.01 + 1;
    const double width = static_cast<double>(maxX) - minX, height = static_cast<double>(maxY) - minY;
    const double cell = std::max({reach, std::sqrt(width * height / (4.0 * n)), std::max(width, height) / (4.0 * n)});
    const int columns = static_cast<int>(width / cell) + 1, rows = static_cast<int>(height / cell) + 1;

    // The particles sorted by cell, row by row (a counting sort): cell c holds
    // entries start[c] .. start[c + 1] - 1, so the three cells of a row next to
    // one another are one run of entries.
    std::vector<int> column(n), row(n), start(static_cast<std::size_t>(columns) * rows + 1, 0);
    for (int i = 0; i < n; ++i) {
        column[i] = std::min(static_cast<int>((w.ScreenLeft[i] - static_cast<double>(minX)) / cell), columns - 1);
        row[i] = std::min(static_cast<int>((w.ScreenTop[i] - static_cast<double>(minY)) / cell), rows - 1);
        ++start[row[i] * columns + column[i] + 1];
    }
    for (std::size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    std::vector<int> particle(n);
    std::vector<float> left(n), top(n);
    {
        std::vector<int> next(start.begin(), start.end() - 1);
        for (int i = 0; i < n; ++i) {
            const int k = next[row[i] * columns + column[i]]++;
            particle[k] = i;
            left[k] = w.ScreenLeft[i];
            top[k] = w.ScreenTop[i];
        }
    }

    for (int i = 0; i < n; ++i) {
        if (w.ParticleState[i] != 0) continue;
        const float x = w.ScreenLeft[i], y = w.ScreenTop[i];
        const int firstColumn = std::max(column[i] - 1, 0), lastColumn = std::min(column[i] + 1, columns - 1);
        for (int r = std::max(row[i] - 1, 0); r <= std::min(row[i] + 1, rows - 1); ++r) {
            const int end = start[r * columns + lastColumn + 1];
            for (int k = start[r * columns + firstColumn]; k < end; ++k) {
                if (!(std::fabs(left[k] - x) < reach && std::fabs(top[k] - y) < reach)) continue;
                const int j = particle[k];
                if (j > i && circlesOverlap(w, i, j)) overlapping[i] = overlapping[j] = 1;
            }
        }
    }
}

}  // namespace

void StackOverlappingCircles(Separacio& f) {
    const World& w = f.world;
    const int n = std::max<int>(w.SolidCount, 0);
    std::vector<char> overlapping(static_cast<std::size_t>(n), 0);
    flagOverlaps(w, n, overlapping);
    std::vector<int> order;
    for (int i = 0; i < n; ++i)
        if (overlapping[i] && f.Cercle.exists(i)) order.push_back(i);
    // Nearer particles are drawn larger: bring the smallest forward first.
    std::stable_sort(order.begin(), order.end(), [&w](int a, int b) { return w.DrawSize[a] < w.DrawSize[b]; });
    f.Cercle.bringToFront(order);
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

}  // namespace vesmora
