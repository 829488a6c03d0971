// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a picture of the main window shows, read from its pixels, so that a
// document's caption can be checked against the picture it stands under:
// the solid's particles (a pure blue outline round a lighter blue centre) in
// the light green liquid, on the white filter paper, on the floor of a dry
// beaker, the red centre of a marked particle, the close-packed crowd of a
// crystal. The desktop draws particles round and antialiased, so their edge
// pixels are blends with what lies beneath: a particle's pixel is one mostly
// of its own colours, whatever it was drawn over, and the picture's large
// areas (liquid, paper, scene) keep their exact colours.
#include <QImage>
#include <QString>
#include <algorithm>
#include <iterator>
#include <vector>

namespace testing_support {

class WindowPicture {
public:
    explicit WindowPicture(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x) {
                const QRgb c = at(x, y);
                if (c == kLiquid)
                    liquidTop_ = std::min(liquidTop_, y), liquidBottom_ = std::max(liquidBottom_, y),
                    liquidLeft_ = std::min(liquidLeft_, x), liquidRight_ = std::max(liquidRight_, x), ++liquid_;
                if (c == kScene)
                    sceneLeft_ = std::min(sceneLeft_, x), sceneRight_ = std::max(sceneRight_, x),
                    sceneTop_ = std::min(sceneTop_, y), sceneBottom_ = std::max(sceneBottom_, y);
            }
    }

    bool valid() const { return !image_.isNull(); }
    // Particles in the liquid from near its surface down to near its floor.
    bool spread() const {
        const auto [top, bottom] = extent([&](int x, int y) { return touches(x, y, kLiquid); });
        return liquid_ > 0 && bottom - top >= 0.4 * (liquidBottom_ - liquidTop_);
    }
    // Particles in every part of the liquid: each of its three bands across
    // (left, middle, right) and each of its three bands down (surface, middle,
    // floor) holds some, so that none of its sides is left empty.
    bool everywhere() const {
        if (liquid_ == 0) return false;
        int across[3] = {0, 0, 0}, down[3] = {0, 0, 0};
        const int w = liquidRight_ - liquidLeft_ + 1, h = liquidBottom_ - liquidTop_ + 1;
        for (int y = liquidTop_; y <= liquidBottom_; ++y)
            for (int x = liquidLeft_; x <= liquidRight_; ++x)
                if (isParticle(at(x, y)) && touches(x, y, kLiquid))
                    ++across[3 * (x - liquidLeft_) / w], ++down[3 * (y - liquidTop_) / h];
        return std::all_of(std::begin(across), std::end(across), [](int n) { return n >= kBandPixels; }) &&
               std::all_of(std::begin(down), std::end(down), [](int n) { return n >= kBandPixels; });
    }
    // Some particles lie on the floor of the liquid (the floor is an ellipse: its middle is well above its front).
    bool bottom() const {
        const auto [top, bottom] = extent([&](int x, int y) { return touches(x, y, kLiquid); });
        return liquid_ > 0 && bottom >= liquidBottom_ - 0.25 * (liquidBottom_ - liquidTop_);
    }
    bool inLiquid() const {
        return count([&](int x, int y) { return touches(x, y, kLiquid); }) >= 20;
    }
    bool onFilter() const {
        return count([&](int x, int y) { return touches(x, y, kPaper); }) >= 10;
    }
    bool dry() const { return liquid_ == 0; }
    // Every particle of the scene in one thin layer.
    bool floor() const {
        const auto [top, bottom] =
            extent([&](int x, int y) { return touches(x, y, kScene) || touches(x, y, kLiquid); });
        return bottom >= top && bottom - top <= 0.05 * image_.height();
    }
    int red() const {
        int n = 0;
        for (int y = 1; y + 1 < image_.height(); ++y)
            for (int x = 1; x + 1 < image_.width(); ++x)
                n += isMarked(at(x, y)) && x >= sceneLeft_ && x <= sceneRight_ && y >= sceneTop_ && y <= sceneBottom_;
        return n;
    }
    // Crowds of particles, each of at least eight particles packed together, inside the scene.
    int crystals() const;

    // The claims a document's caption makes, by name.
    bool shows(const QString& claim) const {
        if (claim == "spread") return spread();
        if (claim == "everywhere") return everywhere();
        if (claim == "bottom") return bottom();
        if (claim == "liquid") return inLiquid();
        if (claim == "filter") return onFilter();
        if (claim == "dry") return dry();
        if (claim == "floor") return floor();
        if (claim == "red") return red() >= 4;
        if (claim == "crystals") return crystals() >= 1;
        ADD_FAILURE() << "unknown claim " << claim.toStdString();
        return false;
    }

    static constexpr QRgb kLiquid = 0xffe1ffc8, kPaper = 0xffffffff, kScene = 0xffffffc8;
    // The particles' blues (outline 0, 0, 255; centre 0, 160, 255), at least about seven tenths of the
    // pixel over any of the backgrounds: the labels' dark blue text (0, 0, 192) and its blends, the
    // beaker's violet and the liquid are not.
    static bool isParticle(QRgb c) { return qBlue(c) >= 200 && qRed(c) <= 80 && qGreen(c) <= 200; }
    // A marked particle's red centre (255, 0, 0 in a black outline), mostly red.
    static bool isMarked(QRgb c) { return qRed(c) >= 160 && qGreen(c) <= 80 && qBlue(c) <= 80; }

private:
    QRgb at(int x, int y) const { return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]; }
    bool near(int x, int y, QRgb c, int r) const {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u >= 0 && v >= 0 && u < image_.width() && v < image_.height() && at(u, v) == c) return true;
            }
        return false;
    }
    bool touches(int x, int y, QRgb c) const { return near(x, y, c, 1); }
    template <class F>
    std::pair<int, int> extent(F keep) const {
        int top = INT_MAX, bottom = -1;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (isParticle(at(x, y)) && keep(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
        return {top, bottom};
    }
    template <class F>
    int count(F keep) const {
        int n = 0;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x) n += isParticle(at(x, y)) && keep(x, y);
        return n;
    }

    QImage image_;
    // A band holds some particles when it has at least this many of their pixels (a
    // few particles: one particle drawn at the documents' size covers about twelve).
    static constexpr int kBandPixels = 30;
    int liquid_ = 0, liquidTop_ = INT_MAX, liquidBottom_ = -1, liquidLeft_ = INT_MAX, liquidRight_ = -1;
    int sceneLeft_ = INT_MAX, sceneRight_ = -1, sceneTop_ = INT_MAX, sceneBottom_ = -1;
};

// Particles' pixels joined into groups; one particle alone is a small group,
// a crystal a wide one.
inline int WindowPicture::crystals() const {
    if (sceneRight_ < 0) return 0;
    const int w = sceneRight_ - sceneLeft_ + 1, h = sceneBottom_ - sceneTop_ + 1;
    std::vector<int> label(static_cast<size_t>(w) * h, 0);
    auto blue = [&](int x, int y) { return isParticle(at(x, y)); };
    std::vector<int> areas;
    int next = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (label[y * w + x] || !blue(sceneLeft_ + x, sceneTop_ + y)) continue;
            int area = 0;
            std::vector<std::pair<int, int>> stack{{x, y}};
            label[y * w + x] = ++next;
            while (!stack.empty()) {
                const auto [u, v] = stack.back();
                stack.pop_back();
                ++area;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int a = u + dx, b = v + dy;
                        if (a < 0 || b < 0 || a >= w || b >= h || label[b * w + a] ||
                            !blue(sceneLeft_ + a, sceneTop_ + b))
                            continue;
                        label[b * w + a] = next;
                        stack.push_back({a, b});
                    }
            }
            areas.push_back(area);
        }
    if (areas.empty()) return 0;
    std::vector<int> sorted = areas;
    std::sort(sorted.begin(), sorted.end());
    const int particle = sorted[sorted.size() / 2];
    return static_cast<int>(std::count_if(areas.begin(), areas.end(), [&](int area) { return area >= 8 * particle; }));
}

}  // namespace testing_support
