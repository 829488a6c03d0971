// SPDX-License-Identifier: GPL-3.0-or-later
// The actions on the running simulation: freezing the picture, marking
// particles by clicking them, and the agitation command under a frozen clock.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

#include "dissolution_support.h"
#include "platform/qt/QtDesktop.h"
#include "platform/system/Clock.h"
#include "platform/toolkit/Twips.h"
#include "simulator/window/Marking.h"

using namespace testing_support;

namespace {

constexpr platform::Rgb kNormalFill{0, 160, 255}, kNormalBorder{0, 0, 255};
constexpr platform::Rgb kMarkedFill{255, 0, 0}, kMarkedBorder{0, 0, 0};

struct Snapshot {
    std::array<float, vesmora::kParticleSlots> x, y, z, vx, left, top;
    std::array<int16_t, vesmora::kParticleSlots> state;
    float blockY;
    int16_t dissolved;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const vesmora::Separacio& f) {
    const vesmora::World& w = f.world;
    return {w.PosX, w.PosY, w.PosZ, w.VelX, w.ScreenLeft, w.ScreenTop, w.ParticleState, f.BlockY, f.DissolvedCount};
}

void clickAt(vesmora::Separacio& f, float x, float y, platform::MouseButton b = platform::MouseButton::Left) {
    f.Caja.onMouseDown(b, x, y);
}

// The centre of particle i's square on the scene.
void clickParticle(vesmora::Separacio& f, int i, platform::MouseButton b = platform::MouseButton::Left) {
    const vesmora::World& w = f.world;
    clickAt(f, w.ScreenLeft[i] + w.Diameter / 2, w.ScreenTop[i] + w.Diameter / 2, b);
}

bool marked(vesmora::Separacio& f, int i) {
    return f.Cercle[i].fillColor() == kMarkedFill && f.Cercle[i].borderColor() == kMarkedBorder;
}
bool normal(vesmora::Separacio& f, int i) {
    return f.Cercle[i].fillColor() == kNormalFill && f.Cercle[i].borderColor() == kNormalBorder;
}

TEST(Freeze, CaptionsFollowTheTimer) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    EXPECT_EQ(f.AccionsCongelar.caption(), "Congelar imatge");
    f.AccionsCongelar.click();
    EXPECT_FALSE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.AccionsCongelar.caption(), "Descongelar Imatge");
    f.AccionsCongelar.click();
    EXPECT_TRUE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.AccionsCongelar.caption(), "Congelar Imatge");

    // The reset runs the timer again but leaves the caption: the next click freezes.
    f.AccionsCongelar.click();
    f.AccionsInici.click();
    EXPECT_TRUE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.AccionsCongelar.caption(), "Descongelar Imatge");
    f.AccionsCongelar.click();
    EXPECT_FALSE(f.tmrRellotge.enabled());
}

// Frozen in the fall, in the release and in the motion: nothing moves, and
// after unfreezing the run goes on exactly as one that was never frozen.
TEST(Freeze, StopsEverythingAndUnfreezingContinuesExactly) {
    const int kinds[] = {1, 4};
    for (const int kind : kinds) {
        for (const int freezeAt : {3, 30, 90}) {
            auto reference = simulatorWithBlock(4, 11);
            reference->main.solidItem(kind).click();
            reference->main.MesclaDSolid.click();
            tick(reference->main, 150);
            const Snapshot expected = snapshot(reference->main);
            reference.reset();

            auto p = simulatorWithBlock(4, 11);
            vesmora::Separacio& f = p->main;
            f.solidItem(kind).click();
            f.MesclaDSolid.click();
            tick(f, freezeAt);
            f.AccionsCongelar.click();
            const Snapshot frozen = snapshot(f);
            tick(f, 40);
            EXPECT_EQ(snapshot(f), frozen) << kind << " " << freezeAt;
            f.AccionsCongelar.click();
            tick(f, 150 - freezeAt);
            EXPECT_EQ(snapshot(f), expected) << kind << " " << freezeAt;
        }
    }
}

// Freezing leaves every circle where it is, and stacks the nearer (larger)
// circle in front of an overlapping farther one.
TEST(Freeze, NearerOfTwoOverlappingCirclesIsInFront) {
    auto p = simulatorWithBlock(4, 3);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = p->world;
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    tickUntilReleased(f);
    // Particle 5 far behind and particle 9 near the front, on the same spot.
    for (const auto& [i, size] : {std::pair{5, 50.0f}, std::pair{9, 70.0f}}) {
        w.DrawSize[i] = size;
        w.ScreenLeft[i] = 1000 + size / 10;
        w.ScreenTop[i] = 6000;
        f.Cercle[i].move(w.ScreenLeft[i], w.ScreenTop[i], size, size);
    }
    f.Cercle[9].sendToBack();
    std::vector<std::pair<float, float>> places;
    for (int i = 0; i < w.SolidCount; ++i) places.emplace_back(f.Cercle[i].left(), f.Cercle[i].top());

    f.AccionsCongelar.click();
    const auto& z = f.Caja.zOrder();
    const auto at = [&z](const platform::Shape& s) { return std::find(z.begin(), z.end(), &s) - z.begin(); };
    EXPECT_GT(at(f.Cercle[9]), at(f.Cercle[5]));
    for (int i = 0; i < w.SolidCount; ++i) {
        EXPECT_EQ(f.Cercle[i].left(), places[i].first) << i;
        EXPECT_EQ(f.Cercle[i].top(), places[i].second) << i;
    }
}

class AgitationWhileFrozen : public ::testing::Test {
protected:
    void SetUp() override {
        clock.now = 500;
        platform::setClock(&clock);
    }
    void TearDown() override { platform::setClock(nullptr); }
    platform::FakeClock clock;
};

// The five seconds are the clock's: frozen for longer, the agitation ends
// in the first tick after unfreezing.
TEST_F(AgitationWhileFrozen, EndsInTheFirstTickAfterALongFreeze) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    f.solidItem(2).click();
    f.MesclaDSolid.click();
    tickUntilReleased(f);
    f.AccionsAgitar.click();
    tick(f, 2);
    f.AccionsCongelar.click();
    clock.advance(10);
    tick(f, 5);
    EXPECT_EQ(f.MixState, 1);
    f.AccionsCongelar.click();
    tick(f);
    EXPECT_EQ(f.MixState, 2);
}

TEST(Marking, CommandTogglesTheModeAndItsCheckMark) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    EXPECT_FALSE(f.MarkMode);
    EXPECT_FALSE(f.AccionsMarcar.checked());
    f.AccionsMarcar.click();
    EXPECT_TRUE(f.MarkMode);
    EXPECT_TRUE(f.AccionsMarcar.checked());
    f.AccionsMarcar.click();
    EXPECT_FALSE(f.MarkMode);
    EXPECT_FALSE(f.AccionsMarcar.checked());
}

class MarkingOnTheFloor : public ::testing::Test {
protected:
    // A block of sand resting on the floor with the marking mode on.
    void SetUp() override {
        p = simulatorWithBlock(4, 2);
        f().solidItem(5).click();
        f().MesclaDSolid.click();
        tickUntilReleased(f());
        f().AccionsMarcar.click();
    }
    vesmora::Separacio& f() { return p->main; }
    vesmora::World& w() { return p->world; }
    std::unique_ptr<vesmora::Program> p;
};

TEST_F(MarkingOnTheFloor, ClickMarksAndASecondClickUnmarks) {
    // Particles move on the screen: the mark belongs to the circle.
    for (int i : {0, 17, 63}) {
        w().ScreenLeft[i] = 9000 + i * 100;
        w().ScreenTop[i] = 200;
    }
    for (int i : {0, 17, 63}) {
        clickParticle(f(), i);
        EXPECT_TRUE(marked(f(), i)) << i;
    }
    EXPECT_TRUE(normal(f(), 1));
    clickParticle(f(), 17, platform::MouseButton::Right);  // any button
    EXPECT_TRUE(normal(f(), 17));
    EXPECT_TRUE(marked(f(), 63));
    tick(f(), 5);
    EXPECT_TRUE(marked(f(), 63));
}

// The square of side Diameter at (ScreenLeft, ScreenTop), edges included.
TEST_F(MarkingOnTheFloor, HitIsTheSquareOfOneDiameter) {
    for (int i = 0; i < w().SolidCount; ++i) w().ScreenLeft[i] = w().ScreenTop[i] = 100;  // out of the way
    w().ScreenLeft[7] = 5000;
    w().ScreenTop[7] = 3000;
    const float D = w().Diameter;
    const struct {
        float x, y;
        bool hit;
    } cases[] = {{5000, 3000, true},          {5000 + D, 3000 + D, true},
                 {5000 - 0.5f, 3000, false},  {5000, 3000 + D + 0.5f, false},
                 {5000 + D / 2, 2999, false}, {5000 + D / 2, 3000 + D / 2, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(vesmora::ParticleAt(f(), c.x, c.y), c.hit ? 7 : -1) << c.x << "," << c.y;
        clickAt(f(), c.x, c.y);
        EXPECT_EQ(marked(f(), 7), c.hit) << c.x << "," << c.y;
        f().Cercle[7].setFillColor(kNormalFill);
        f().Cercle[7].setBorderColor(kNormalBorder);
    }
}

TEST_F(MarkingOnTheFloor, OverlappingParticlesMarkTheSmallerIndex) {
    w().ScreenLeft[40] = w().ScreenLeft[12] = 7000;
    w().ScreenTop[40] = w().ScreenTop[12] = 7000;
    clickAt(f(), 7010, 7010);
    EXPECT_TRUE(marked(f(), 12));
    EXPECT_TRUE(normal(f(), 40));
}

TEST_F(MarkingOnTheFloor, AnyOtherColourBecomesNormal) {
    f().Cercle[3].setFillColor({10, 20, 30});
    f().Cercle[3].setBorderColor({1, 2, 3});
    clickParticle(f(), 3);
    EXPECT_TRUE(normal(f(), 3));
}

TEST_F(MarkingOnTheFloor, NothingHappensOffParticlesOnSpareCirclesOrWithTheModeOff) {
    const auto colours = [this] {
        std::vector<platform::Rgb> c;
        for (int i = 0; i < vesmora::kCircleCount; ++i) c.push_back(f().Cercle[i].fillColor());
        return c;
    };
    const auto before = colours();
    clickAt(f(), 1, 1);  // the empty corner of the scene
    // A spare circle (a zoom copy) under the pointer is never tested.
    const int spare = w().SolidCount + 5;
    w().ScreenLeft[spare] = 300;
    w().ScreenTop[spare] = 300;
    f().Cercle[spare].move(300, 300);
    f().Cercle[spare].show();
    clickAt(f(), 310, 310);
    EXPECT_EQ(colours(), before);

    f().AccionsMarcar.click();
    for (int i : {0, 10, 20}) clickParticle(f(), i);
    EXPECT_EQ(colours(), before);
}

// After a reset the arrays still hold the places of circles that are gone;
// a click there must not reach for them.
TEST_F(MarkingOnTheFloor, ClickAfterAResetFindsNoDestroyedCircle) {
    w().ScreenLeft[0] = w().ScreenTop[0] = 100;
    const float x = w().ScreenLeft[20] + 5, y = w().ScreenTop[20] + 5;
    f().AccionsInici.click();
    ASSERT_EQ(f().Cercle.loadedCount(), 1);
    EXPECT_TRUE(f().MarkMode);  // the reset keeps the mode
    EXPECT_EQ(vesmora::ParticleAt(f(), x, y), -1);
    EXPECT_NO_THROW(clickAt(f(), x, y));
    EXPECT_EQ(f().Cercle.loadedCount(), 1);
}

// Through the shown window: the menu action freezes, a right-button press on
// the scene box marks the particle under it.
TEST_F(MarkingOnTheFloor, WorksThroughTheShownWindow) {
    platform::qt::Binding binding;
    platform::qt::WindowWidget& window = binding.bind(f());
    QAction* freeze = window.actionFor(f().AccionsCongelar);
    freeze->trigger();
    EXPECT_FALSE(f().tmrRellotge.enabled());
    EXPECT_EQ(freeze->text(), QString("Descongelar Imatge"));

    QWidget* box = window.widgetFor(f().Caja);
    const QPoint at(platform::twipsToPixels(w().ScreenLeft[30] + w().Diameter / 2),
                    platform::twipsToPixels(w().ScreenTop[30] + w().Diameter / 2));
    const int hit = vesmora::ParticleAt(f(), platform::pixelsToTwips(at.x()), platform::pixelsToTwips(at.y()));
    ASSERT_GE(hit, 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(box->mapToGlobal(at)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    EXPECT_TRUE(marked(f(), hit));
}

}  // namespace
