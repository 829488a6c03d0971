// The experiments of the "Propostes de treball" document, each run as the text
// tells the pupil: the scripts of documents/experiments/ through the headless
// runner, then the outcome the text leads the pupil to find is checked, so the
// document never promises what the program does not do.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

#include "dissolution_support.h"
#include "headless_support.h"
#include "platform/system/Clock.h"

using namespace testing_support;

namespace {

// One experiment script run in a folder of its own; its dumps are read by name.
class Experiment {
public:
    explicit Experiment(const char* script) {
        EXPECT_TRUE(dir_.isValid());
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        p.start(QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-headless"),
                {"--fake-clock", "--seed", "3", QStringLiteral(BRIVANTO_SOURCE_DIR "/documents/experiments/") + script});
        EXPECT_TRUE(p.waitForFinished(120000));
        err_ = p.readAllStandardError();
        EXPECT_EQ(p.exitCode(), 0) << err_.toStdString();
        // The pupil's steps are all possible: no control was disabled or hidden when used.
        EXPECT_FALSE(err_.contains("nothing happens")) << err_.toStdString();
    }
    QJsonObject dump(const char* name) const { return readJson(dir_.filePath(name)); }
    QImage picture(const char* name) const { return QImage(dir_.filePath(name)); }

private:
    QTemporaryDir dir_;
    QByteArray err_;
};

QJsonArray particles(const QJsonObject& d) { return d["particles"].toArray(); }

struct Spread {
    double minY = 1e9, maxY = -1e9;
};
Spread spread(const QJsonObject& d) {
    Spread s;
    for (const auto& v : particles(d)) {
        s.minY = std::min(s.minY, v.toObject()["y"].toDouble());
        s.maxY = std::max(s.maxY, v.toObject()["y"].toDouble());
    }
    return s;
}

TEST(Proposals, OneCopperSulphateDissolvesPartlyAt20AndWhollyAt40Degrees) {
    const QJsonObject cold = Experiment("1a_sulfat_20.txt").dump("final.json");
    EXPECT_EQ(cold["DissolvedCount"].toInt(), 42);  // 0.65 of 64, the rest stays on the floor
    EXPECT_EQ(cold["lblMescla"].toString(), QString("Mescla heterog. i dissolució(homog.)"));
    const QJsonObject warm = Experiment("1b_sulfat_40.txt").dump("final.json");
    EXPECT_EQ(warm["DissolvedCount"].toInt(), 64);
    EXPECT_EQ(warm["lblMescla"].toString(), QString("Dissolució (homogènia)"));
}

TEST(Proposals, TwoGypsumDissolvesTenParticlesWhateverTheBlock) {
    const QJsonObject small = Experiment("2a_guix.txt").dump("final.json");
    EXPECT_EQ(small["SolidCount"].toInt(), 64);
    EXPECT_EQ(small["DissolvedCount"].toInt(), 10);
    EXPECT_EQ(small["lblMescla"].toString(), QString("Mescla heterog. i dissolució(homog.)"));
    const QJsonObject large = Experiment("2b_guix_125.txt").dump("final.json");
    EXPECT_EQ(large["SolidCount"].toInt(), 125);
    EXPECT_EQ(large["DissolvedCount"].toInt(), 10);
}

TEST(Proposals, ThreeStirredMarbleRisesThroughTheLiquidThenSettlesAsALayerAndNeverDissolves) {
    const Experiment e("3_agitacio.txt");
    const QJsonObject rest = e.dump("repos.json"), stirred = e.dump("agitant.json"), settled = e.dump("final.json");
    const double diameter = rest["Diameter"].toDouble();
    EXPECT_EQ(rest["MixState"].toInt(), -1);
    EXPECT_EQ(stirred["MixState"].toInt(), 1);
    // While stirred the grains are spread through the liquid, far above the block's height.
    EXPECT_GT(spread(stirred).maxY - spread(stirred).minY, 20 * diameter);
    EXPECT_GE(spread(stirred).minY, stirred["BeakerSurfaceY"].toDouble());
    // Afterwards they lie on the floor again, in a layer thinner than the block was.
    EXPECT_EQ(settled["MixState"].toInt(), 0);
    EXPECT_LT(spread(settled).maxY - spread(settled).minY, diameter);
    EXPECT_LT(spread(settled).maxY - spread(settled).minY, spread(rest).maxY - spread(rest).minY);
    for (const QJsonObject& d : {rest, stirred, settled}) EXPECT_EQ(d["DissolvedCount"].toInt(), 0);
}

TEST(Proposals, FourTheFilterKeepsWhatDidNotDissolveAndTheVesselBelowGetsWhatDid) {
    const std::pair<const char*, int> cases[] = {{"4_filtracio_1.txt", 64}, {"4_filtracio_2.txt", 0},
                                                 {"4_filtracio_3.txt", 42}, {"4_filtracio_4.txt", 10},
                                                 {"4_filtracio_5.txt", 0},  {"4_filtracio_6.txt", 42}};
    for (const auto& [script, dissolved] : cases) {
        SCOPED_TRACE(script);
        const QJsonObject d = Experiment(script).dump("final.json");
        const QJsonObject f = d["filtration"].toObject();
        EXPECT_EQ(f["PourCount"].toInt(), 4);
        int below = 0, onFilter = 0, inBeaker = 0, dissolvedBelow = 0;
        for (const auto& v : particles(d)) {
            const QJsonObject p = v.toObject();
            if (p["x"].toDouble() < f["ReceiverLeft"].toDouble()) ++inBeaker;
            else if (p["y"].toDouble() < f["ReceiverSurfaceY"].toDouble()) ++onFilter;
            else {
                ++below;
                dissolvedBelow += p["state"].toInt() == 0;
            }
        }
        EXPECT_EQ(d["DissolvedCount"].toInt(), dissolved);
        EXPECT_EQ(below, dissolved);
        EXPECT_EQ(dissolvedBelow, dissolved);
        EXPECT_EQ(onFilter, 64 - dissolved);
        EXPECT_EQ(inBeaker, 0);
    }
}

TEST(Proposals, FiveEvaporationLowersTheLevelUntilEverySaltParticleLiesOnTheFloorAndStops) {
    const Experiment e("5_evaporacio.txt");
    const QJsonObject before = e.dump("abans.json"), half = e.dump("meitat.json"), dry = e.dump("final.json");
    const double diameter = before["Diameter"].toDouble();
    EXPECT_GT(spread(before).maxY - spread(before).minY, 20 * diameter);  // spread through the liquid
    EXPECT_LT(half["LiquidHeight"].toDouble(), before["LiquidHeight"].toDouble());
    EXPECT_TRUE(half["timerEnabled"].toBool());
    EXPECT_FALSE(dry["timerEnabled"].toBool());  // everything stops
    EXPECT_EQ(dry["lblMescla"].toString(), QString("Evaporació"));
    EXPECT_LE(dry["LiquidHeight"].toDouble(), diameter);
    EXPECT_LT(spread(dry).maxY - spread(dry).minY, diameter);
    EXPECT_EQ(dry["DissolvedCount"].toInt(), 64);
}

TEST(Proposals, SixAndSevenLessLiquidLeftGrowsTheCrystalsFaster) {
    for (const char* solid : {"sulfat", "nitrat"}) {
        SCOPED_TRACE(solid);
        const Experiment low((std::string("6_cristal_") + solid + "_0.txt").c_str());
        const Experiment full((std::string("6_cristal_") + solid + "_100.txt").c_str());
        for (const Experiment* e : {&low, &full}) {
            const QJsonObject heated = e->dump("escalfat.json"), level = e->dump("nivell.json");
            EXPECT_EQ(heated["DissolvedCount"].toInt(), 64);  // heating dissolves the whole block
            EXPECT_EQ(heated["txtTemp"].toString(), QString("100"));
            EXPECT_LE(level["LiquidHeight"].toDouble(), level["TargetLiquidHeight"].toDouble());
            EXPECT_TRUE(level["buttons"]["cmdCristal"]["enabled"].toBool());
            EXPECT_EQ(e->dump("final.json")["crystals"].toObject()["CrystalSeeds"].toInt(), 2);
            EXPECT_FALSE(e->picture("zoom.png").isNull());  // the first crystal shown enlarged
        }
        // Half (copper sulphate) or a fifth (potassium nitrate) of the liquid left:
        // after the same 30 s more particles have joined the crystals.
        const QJsonObject lowEnd = low.dump("final.json"), fullEnd = full.dump("final.json");
        EXPECT_LT(lowEnd["LiquidHeight"].toDouble(), fullEnd["LiquidHeight"].toDouble());
        EXPECT_LT(lowEnd["DissolvedCount"].toInt() + 10, fullEnd["DissolvedCount"].toInt());
    }
}

// The chronometer reads the clock, which the runner's dump does not show, so
// this experiment runs in the program itself with a clock moved 20 ms a tick.
class ChronometerExperiment : public ::testing::Test {
protected:
    void SetUp() override {
        clock_.now = 5000;
        platform::setClock(&clock_);
    }
    void TearDown() override { platform::setClock(nullptr); }

    // Seconds the chronometer shows from "Afegir sòlid" to the end of the release.
    double timeToDissolve(int kind) {
        auto p = startedSimulator();
        vesmora::Separacio& f = p->main;
        f.solidItem(kind).click();
        f.EinesCrono.click();  // opened before, as the help text says
        f.cmdIniciCrono.click();
        f.MesclaDSolid.click();
        for (int tick = 1; (f.SolidFalling || f.Releasing) && tick < 5000; ++tick) {
            f.tmrRellotge.fire();
            clock_.now += 0.02;
            if (tick % 5 == 0) f.Crono.fire();
        }
        f.Crono.fire();
        f.cmdIniciCrono.click();  // stopped when the last particle is free
        return std::stoi(f.lblMinuts.caption()) * 60 + std::stoi(f.lblSegons.caption()) + std::stoi(f.lblCent.caption()) / 100.0;
    }
    platform::FakeClock clock_;
};

TEST_F(ChronometerExperiment, EightCommonSaltTakesLongerToDissolveThanGypsum) {
    const double salt = timeToDissolve(1), gypsum = timeToDissolve(4);
    EXPECT_GT(gypsum, 0.5);  // the fall of the block comes first
    // One particle passes into solution at a time: 54 more for the salt, about a second more.
    EXPECT_NEAR(salt - gypsum, 54 * 0.02, 0.15);
}

// Where the red of the marked particle is in a picture of the window.
struct Red {
    int count = 0;
    double x = 0, y = 0;
};
Red red(const QImage& image) {
    Red r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(255, 0, 0)) {
                ++r.count;
                r.x += x;
                r.y += y;
            }
    if (r.count) r.x /= r.count, r.y /= r.count;
    return r;
}

TEST(Proposals, NineAMarkedParticleKeepsItsColourAndCanBeFollowedThroughTheLiquid) {
    const Experiment e("9_marcar.txt");
    EXPECT_EQ(red(e.picture("bloc.png")).count, 0);
    const Red marked = red(e.picture("marcada.png")), dissolved = red(e.picture("dissolta.png")),
              later = red(e.picture("despres.png"));
    EXPECT_GT(marked.count, 0);
    EXPECT_GT(dissolved.count, 0);
    EXPECT_GT(later.count, 0);
    EXPECT_GT(dissolved.y, marked.y + 100);  // it went down into the beaker with the block
    EXPECT_GT(std::hypot(later.x - dissolved.x, later.y - dissolved.y), 2.0);  // and it moves on
    // Frozen, the picture stays as it is; unfrozen, the marked particle moves on.
    EXPECT_EQ(e.picture("congelada.png"), e.picture("congelada_despres.png"));
    const Red frozen = red(e.picture("congelada.png")), resumed = red(e.picture("descongelada.png"));
    EXPECT_GT(resumed.count, 0);
    EXPECT_GT(std::hypot(resumed.x - frozen.x, resumed.y - frozen.y), 2.0);
}

}  // namespace
