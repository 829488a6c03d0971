// SPDX-License-Identifier: GPL-3.0-or-later
// The scene box painted at fixed moments of fixed experiments, compared with
// checksums of the same pictures painted when the stacking of the circles and
// the tick still moved one circle at a time through the whole list. A change
// in the order the circles are stacked, in where they are or in their size
// changes the checksum.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dissolution_support.h"
#include "platform/system/Clock.h"
#include "platform/toolkit/ShapePainter.h"

using namespace testing_support;

namespace {

// FNV-1a over the red, green and blue of every pixel, row by row.
uint64_t checksum(const platform::Raster& img) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const platform::Rgb c = img.pixel(x, y);
            for (int v : {c.r, c.g, c.b}) {
                h ^= static_cast<uint64_t>(v);
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}

uint64_t sceneChecksum(const vesmora::Separacio& f) {
    platform::Raster img;
    platform::paintPictureBox(f.Caja, img);
    return checksum(img);
}

struct Moment {
    const char* name;
    int perSide;
    uint32_t seed;
    std::function<void(vesmora::Program&)> run;
    uint64_t expected;
};

void added(vesmora::Program& p, int kind) {
    p.main.solidItem(kind).click();
    p.main.MesclaDSolid.click();
}

// The circles the mouse handler looks at are the first ones: mark a few.
void markSome(vesmora::Program& p) {
    vesmora::Separacio& f = p.main;
    f.AccionsMarcar.click();
    for (int i : {0, 5, 17, 40})
        if (i < p.world.SolidCount)
            f.Caja.onMouseDown(platform::MouseButton::Left, p.world.ScreenLeft[i] + 10, p.world.ScreenTop[i] + 10);
}

void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }

class PictureIdentity : public ::testing::TestWithParam<Moment> {
protected:
    void SetUp() override { platform::setClock(&clock_); }
    void TearDown() override { platform::setClock(nullptr); }
    platform::FakeClock clock_;
};

TEST_P(PictureIdentity, SceneIsPaintedAsBefore) {
    const Moment& m = GetParam();
    clock_.now = 1000;
    auto p = simulatorWithBlock(m.perSide, m.seed);
    m.run(*p);
    EXPECT_EQ(sceneChecksum(p->main), m.expected) << m.name << ": 0x" << std::hex << sceneChecksum(p->main);
}

const Moment kMoments[] = {
    {"block on its plate, 7 a side", 7, 1, [](vesmora::Program& p) { p.main.solidItem(1).click(); },
     0x1dee99c104e1dd8dull},
    {"block falling through the air, 7 a side", 7, 1,
     [](vesmora::Program& p) {
         added(p, 1);
         tick(p.main, 6);
     },
     0x201026d300932c2full},
    {"block falling through the liquid, 6 a side", 6, 3,
     [](vesmora::Program& p) {
         added(p, 2);
         tick(p.main, 25);
     },
     0xa2ee31687afeaae7ull},
    {"salt dissolved and frozen, 7 a side", 7, 1,
     [](vesmora::Program& p) {
         added(p, 1);
         tickUntilReleased(p.main);
         tick(p.main, 60);
         p.main.AccionsCongelar.click();
     },
     0xb44ece4dc8fa625bull},
    {"copper sulphate partly dissolved, marked, frozen, 5 a side", 5, 7,
     [](vesmora::Program& p) {
         added(p, 3);
         tickUntilReleased(p.main);
         tick(p.main, 30);
         markSome(p);
         p.main.AccionsCongelar.click();
     },
     0x810df45380b7e540ull},
    {"stirred, frozen during the stirring, 4 a side", 4, 2,
     [](vesmora::Program& p) {
         added(p, 4);
         tickUntilReleased(p.main);
         p.main.AccionsAgitar.click();
         tick(p.main, 12);
         p.main.AccionsCongelar.click();
     },
     0x81e5fe27186c9200ull},
    {"more particles and a larger diameter, frozen twice, 5 a side", 4, 5,
     [](vesmora::Program& p) {
         p.main.solidItem(1).click();
         p.main.EinesPsolidA.click();
         for (int i = 0; i < 3; ++i) p.main.EinesDiamAfAu.click();
         p.main.MesclaDSolid.click();
         tickUntilReleased(p.main);
         tick(p.main, 40);
         p.main.AccionsCongelar.click();
         p.main.AccionsCongelar.click();
         tick(p.main, 15);
         p.main.AccionsCongelar.click();
     },
     0x16fe8565ad96dd6full},
};

INSTANTIATE_TEST_SUITE_P(Moments, PictureIdentity, ::testing::ValuesIn(kMoments));

}  // namespace
