// SPDX-License-Identifier: GPL-3.0-or-later
// The title window: its look, its layout for the three screen classes, the
// panel pictures of each class and the order of the frozen circles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <QDir>
#include <QImage>

#include "platform/toolkit/PictureFile.h"

#include "launcher/Models.h"
#include "launcher/OverlapOrder.h"
#include "launcher/Paths.h"
#include "platform/system/Random.h"
#include "platform/toolkit/SurfaceRaster.h"

using lumaret::Models;

namespace {

// The shipped pictures are found relative to the working folder.
struct InSourceFolder : ::testing::Test {
    // Read when the fixture is constructed, before SetUp changes the folder.
    QString before = QDir::currentPath();
    void SetUp() override {
        QDir::setCurrent(BRIVANTO_SOURCE_DIR);
        platform::random().seed(2);
    }
    // The working folder belongs to the whole process, so later tests would otherwise inherit it.
    void TearDown() override { QDir::setCurrent(before); }
};

lumaret::Module moduleFor(float scale) { return {scale, scale != 1}; }

// Compares the box's surface with the picture decoded from the file, pixels and size alike. A file
// that cannot be loaded gives false, so a missing picture cannot pass as an empty surface.
bool showsPicture(const platform::PictureBox& box, const std::string& path) {
    platform::Raster picture;
    return platform::loadPicture(path, picture) && platform::raster(box.surface()) == picture;
}

}  // namespace

TEST_F(InSourceFolder, TheLayoutFollowsTheScreenClass) {
    // The rows are the middle one times the scale: the diameter 400 gives 312.5 and 450, the
    // title's left 5000 gives 3906.25 and 5625. These products are exact in a float, so most
    // checks can use plain equality.
    const struct {
        float scale;
        float diameter, world, box, boxLeft, boxTop;
        float titleLeft, titleTop, titleFont, finTop, finFont;
        float barLeft, barWidth, buttonLeft, buttonWidth, buttonFont;
        float aboutWidth, aboutHeight;
    } cases[] = {
        {0.78125f, 312.5f, 3906.25f, 2656.25f, 8750, 312.5f, 3906.25f, 4062.5f, 14.0625f, 6562.5f, 16.9921875f, 1250,
         62.5f, 8046.875f, 855.46875f, 7.6171875f, 4699.21875f, 7042.96875f},
        {1, 400, 5000, 3400, 11200, 400, 5000, 5200, 18, 8400, 21.75f, 1600, 80, 10300, 1095, 9.75f, 6015, 9015},
        {1.125f, 450, 5625, 3825, 12600, 450, 5625, 5850, 20.25f, 9450, 24.46875f, 1800, 90, 11587.5f, 1231.875f,
         10.96875f, 6766.875f, 10141.875f},
    };
    for (const auto& c : cases) {
        lumaret::Module module = moduleFor(c.scale);
        Models w(module, "", "");
        w.showWindow();
        const lumaret::ParticleBox& p = w.Particles;
        EXPECT_EQ(p.Diameter, c.diameter) << c.scale;
        EXPECT_EQ(p.WorldX, c.world) << c.scale;
        EXPECT_EQ(p.WorldY, c.world) << c.scale;
        EXPECT_EQ(p.WorldZ, c.world) << c.scale;
        EXPECT_EQ(w.Caja.width(), c.box) << c.scale;
        EXPECT_EQ(w.Caja.height(), c.box) << c.scale;
        EXPECT_EQ(w.Caja.left(), c.boxLeft) << c.scale;
        EXPECT_EQ(w.Caja.top(), c.boxTop) << c.scale;
        // The lower walls are not scaled; the oblique offsets are a fifth of the world.
        EXPECT_EQ(p.LowWallX, -1000) << c.scale;
        EXPECT_EQ(p.LowWallY, -1500) << c.scale;
        EXPECT_EQ(p.LowWallZ, 0) << c.scale;
        // The factor 0.2f is not exact, so these two allow for rounding. The middle class gives
        // 0.2 * 5000 = 1000.
        EXPECT_FLOAT_EQ(p.ObliqueDX, 0.2f * c.world) << c.scale;
        EXPECT_FLOAT_EQ(p.ObliqueDY, 0.2f * c.world) << c.scale;
        EXPECT_EQ(p.ParticleCount, 100) << c.scale;

        EXPECT_EQ(w.lblTitol.left(), c.titleLeft) << c.scale;
        EXPECT_EQ(w.lblTitol.top(), c.titleTop) << c.scale;
        EXPECT_EQ(w.lblTitol.font().size, c.titleFont) << c.scale;
        EXPECT_EQ(w.lblFi.top(), c.finTop) << c.scale;
        EXPECT_EQ(w.lblFi.font().size, c.finFont) << c.scale;
        EXPECT_EQ(w.shpBarra1.left(), c.barLeft) << c.scale;
        EXPECT_EQ(w.shpBarra3.width(), c.barWidth) << c.scale;
        EXPECT_EQ(w.cmdSobre.left(), c.buttonLeft) << c.scale;
        EXPECT_EQ(w.cmdRecom.width(), c.buttonWidth) << c.scale;
        EXPECT_EQ(w.cmdRecom.font().size, c.buttonFont) << c.scale;
        EXPECT_EQ(w.picSobre.width(), c.aboutWidth) << c.scale;
        EXPECT_EQ(w.picSobre.height(), c.aboutHeight) << c.scale;
    }
}

TEST_F(InSourceFolder, EachScreenClassShowsItsOwnPanelPicturesFillingThePanels) {
    const struct {
        float scale;
        const char* about;
        const char* recommendations;
    } cases[] = {
        {0.78125f, "Arxius_models/SobreAquestTreball800.jpg", "Arxius_models/Recomana800.jpg"},
        {1, "Arxius_models/SobreAquestTreball.jpg", "Arxius_models/Recomana.jpg"},
        {1.125f, "Arxius_models/SobreAquestTreball1152.jpg", "Arxius_models/Recomana1152.jpg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lumaret::AboutPicture(c.scale), c.about);
        EXPECT_EQ(lumaret::RecommendationsPicture(c.scale), c.recommendations);
        lumaret::Module module = moduleFor(c.scale);
        Models w(module, "", "");
        w.showWindow();
        // Equal rasters: the right picture, made exactly as large as its panel.
        EXPECT_TRUE(showsPicture(w.picSobre, c.about)) << c.scale;
        EXPECT_TRUE(showsPicture(w.picRecom, c.recommendations)) << c.scale;
    }
}

TEST_F(InSourceFolder, TheWindowShowsTheWaterTitlesAndAnimatedParticles) {
    lumaret::Module module = moduleFor(1);
    Models w(module, "", "");
    w.showWindow();
    EXPECT_EQ(w.caption(), "Brivanto");
    EXPECT_EQ(w.state(), platform::WindowState::Maximized);
    EXPECT_EQ(w.backColor(), (platform::Rgb{192, 192, 255}));
    // picture() gives a path relative to the source folder, which SetUp has made the working
    // folder.
    EXPECT_EQ(QImage(QString::fromStdString(w.picture())).size(), QSize(1134, 850));
    EXPECT_EQ(w.lblTitol.caption(), "Model basat en la teoria cineticomolecular");
    EXPECT_EQ(w.lblSubtitol.caption(), "Mètodes de separació de mescles");
    EXPECT_EQ(w.lblFi.caption(), "Fi ");
    EXPECT_EQ(w.ModelP.caption(), "Mètodes de separació");
    EXPECT_TRUE(w.lblTitol.font().italic);
    EXPECT_EQ(w.lblSubtitol.pointer(), platform::Pointer::Custom);
    EXPECT_FALSE(w.picSobre.visible());
    EXPECT_FALSE(w.cmdRecom.visible());
    EXPECT_FALSE(w.lblFi.border());
    EXPECT_EQ(w.Caja.backColor(), (platform::Rgb{175, 255, 210}));
    EXPECT_TRUE(w.tmrRellotge.enabled());
    EXPECT_EQ(w.tmrRellotge.interval(), 50);

    const lumaret::ParticleBox& p = w.Particles;
    for (int i = 0; i < 400; ++i) {
        const platform::Shape& c = w.Particles.circle(i);
        // The box holds 400 circles but the title uses 100, so the rest must stay hidden.
        EXPECT_EQ(c.visible(), i < 100) << i;
        if (i >= 100) continue;
        EXPECT_EQ(c.fillColor().r, 75);
        EXPECT_EQ(c.fillColor().g, 175);
        // Blue starts at 1, not 0, because the draw is floor(255 * r + 1).
        EXPECT_GE(c.fillColor().b, 1);
        EXPECT_LE(c.fillColor().b, 255);
        EXPECT_EQ(c.borderColor(), c.fillColor());
        // Smaller behind, down to 0.8 of the diameter at the back.
        EXPECT_GE(p.DrawSize[i], 320);
        EXPECT_LE(p.DrawSize[i], 400);
        EXPECT_EQ(c.width(), p.DrawSize[i]);
    }
    // p refers to the live box, so the old position has to be copied before the tick.
    const float before = p.PosX[0];
    w.tmrRellotge.fire();
    EXPECT_NE(p.PosX[0], before);
}

TEST_F(InSourceFolder, EachTitleParticleDrawsColourPositionDirectionAndAxesInThatOrder) {
    // Replaces the seed from SetUp. It must come before showWindow, which creates the particles
    // and uses up the numbers.
    platform::random().seed(21);
    lumaret::Module module = moduleFor(1);
    Models w(module, "", "");
    w.showWindow();
    const lumaret::ParticleBox& p = w.Particles;
    // The first particle has no one to overlap: one position draw, seven numbers in all.
    platform::Random reference(21);
    // Seven numbers belong to the first particle and the eighth is the second particle's colour:
    // r[0] colour, r[1] to r[3] position, r[4] and r[5] angles, r[6] axes.
    float r[8];
    for (float& x : r) x = reference.next();
    // A number of 0 gives 1 and one just below 1 gives 255; 0.5 gives 128.5, floored to 128.
    EXPECT_EQ(w.Particles.circle(0).fillColor().b, static_cast<int>(std::floor(255.0f * r[0] + 1.0f)));
    // The draw starts at 0 although the lower walls of x and y lie below it, and ends before 5000
    // - 400 - 1 = 4599.
    EXPECT_EQ(p.PosX[0], std::floor((5000.0f - 400 - 1) * r[1]));
    EXPECT_EQ(p.PosY[0], std::floor((5000.0f - 400 - 1) * r[2]));
    EXPECT_EQ(p.PosZ[0], std::floor((5000.0f - 400 - 1) * r[3]));
    // The two angles, then which cosine goes to which axis.
    const double toRadians = 3.14159265358979 / 180;
    const float angle1 = 180.0f * r[4];
    // Both branches give a range symmetrical about 90. A first angle of 120 gives 120 - 90 = 30
    // and 270 - 120 = 150, and 60 gives the same two limits.
    const float low = angle1 > 90 ? angle1 - 90 : 90 - angle1;
    const float high = angle1 > 90 ? 270 - angle1 : angle1 + 90;
    const float angle2 = low + (high - low) * r[5];
    // The cosine is computed in double and then rounded to float. The third one is built from the
    // rounded values, so the order of rounding matters for a close match.
    const float c1 = static_cast<float>(std::cos(angle1 * toRadians));
    const float c2 = static_cast<float>(std::cos(angle2 * toRadians));
    const float c3 = static_cast<float>(std::sqrt(1.0 - double(c1) * c1 - double(c2) * c2));
    // Gives 1 to 6, for example floor(6 * 0.5 + 1) = 4. The table below starts at 0, hence k - 1.
    const int k = static_cast<int>(std::floor(6.0f * r[6] + 1.0f));
    const float axes[6][3] = {{c1, c2, c3}, {c1, c3, c2}, {c2, c1, c3}, {c2, c3, c1}, {c3, c1, c2}, {c3, c2, c1}};
    // The speed is one diameter per tick, 400 in this class.
    EXPECT_FLOAT_EQ(p.VelX[0], 400 * axes[k - 1][0]) << k;
    EXPECT_FLOAT_EQ(p.VelY[0], 400 * axes[k - 1][1]) << k;
    EXPECT_FLOAT_EQ(p.VelZ[0], 400 * axes[k - 1][2]) << k;
    // The next particle starts with its colour.
    EXPECT_EQ(w.Particles.circle(1).fillColor().b, static_cast<int>(std::floor(255.0f * r[7] + 1.0f)));
}

TEST(TitleOverlapOrder, NearerCirclesComeToTheFrontWhenThePictureFreezes) {
    // Two circles overlap when their distance is less than half the sum of their sizes. The larger
    // is the nearer one, since circles shrink with depth.
    const struct {
        float size0, size1;
        float distance;
        bool zeroInFront;
    } cases[] = {
        {400, 400, 100, false},                         // the same size: the lower index goes to the back
        {400, 330, 100, true},                          // circle 0 is larger, so nearer
        {330, 400, 100, false}, {400, 330, 364, true},  // (400 + 330) / 2 = 365 > 364: still overlapping
        {400, 330, 366, false},                         // apart: nothing changes, circle 1 stays on top
    };
    for (const auto& c : cases) {
        lumaret::Module module;
        // The window is not shown, so no particles are created and the test fills in the projected
        // values itself.
        Models w(module, "", "");
        lumaret::ParticleBox& p = w.Particles;
        p.ParticleCount = 2;
        p.ScreenLeft[0] = 1000, p.ScreenTop[0] = 1000, p.DrawSize[0] = c.size0;
        p.ScreenLeft[1] = 1000 + c.distance, p.ScreenTop[1] = 1000, p.DrawSize[1] = c.size1;
        lumaret::FixOverlapOrder(w);
        const auto& z = w.Caja.zOrder();
        // The list runs from back to front, so a higher place means nearer to the viewer.
        const auto at = [&](int i) { return std::find(z.begin(), z.end(), &p.circle(i)) - z.begin(); };
        EXPECT_EQ(at(0) > at(1), c.zeroInFront) << c.size0 << " " << c.size1 << " " << c.distance;
        // An ordered circle is put back at its place.
        if (c.distance < (c.size0 + c.size1) / 2) {
            // The test wrote 1000 to ScreenLeft alone, so the circle has this left edge because
            // FixOverlapOrder placed it.
            EXPECT_EQ(p.circle(0).left(), 1000);
        }
    }
}

// The whole cloud of 100 particles, frozen at several moments: the order is
// the one that moving each circle as its pair is decided gives.
TEST_F(InSourceFolder, TitleCloudIsOrderedAsMovingEachCircleAtOnceWould) {
    platform::random().seed(9);
    lumaret::Module module = moduleFor(1);
    Models w(module, "", "");
    w.showWindow();
    lumaret::ParticleBox& p = w.Particles;
    for (int moment = 0; moment < 5; ++moment) {
        // Seven ticks between moments change which circles overlap.
        for (int t = 0; t < 7; ++t) p.StepParticles();
        // The order is copied before the call under test. From the second moment on it starts from
        // what the previous FixOverlapOrder left, so the rounds build on one another.
        std::vector<const platform::Shape*> expected(w.Caja.zOrder().begin(), w.Caja.zOrder().end());
        // Moves a circle to the very front or the very back of the whole list, not just past its
        // partner. That makes the sequence of moves matter: a later move can undo what an earlier
        // pair settled.
        auto moveOne = [&expected](const platform::Shape* s, bool toFront) {
            expected.erase(std::find(expected.begin(), expected.end(), s));
            expected.insert(toFront ? expected.end() : expected.begin(), s);
        };
        int moves = 0;
        // Takes every pair once, with i the lower index. A circle may be moved many times, and its
        // last overlapping partner decides which end it goes to.
        for (int i = 0; i < p.ParticleCount; ++i)
            for (int j = i + 1; j < p.ParticleCount; ++j) {
                const float dx = p.ScreenLeft[i] - p.ScreenLeft[j], dy = p.ScreenTop[i] - p.ScreenTop[j];
                // The root is taken in double and then rounded to float, since a pair right at the
                // limit could otherwise be judged differently.
                const float d = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
                if ((p.DrawSize[i] + p.DrawSize[j]) / 2 > d) {
                    // Circle i is moved and j stays. With equal sizes the comparison is false, so
                    // i goes to the back, as in the two-circle test.
                    moveOne(&p.circle(i), p.DrawSize[j] < p.DrawSize[i]);
                    ++moves;
                }
            }
        lumaret::FixOverlapOrder(w);
        // Ensures that enough pairs overlapped; without moves the comparison below would hold for
        // an unchanged list.
        EXPECT_GT(moves, 10) << moment;
        EXPECT_EQ(std::vector<const platform::Shape*>(w.Caja.zOrder().begin(), w.Caja.zOrder().end()), expected)
            << moment;
    }
}
