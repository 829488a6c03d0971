// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments of the "Propostes de treball" document, each run from its
// one source in documents/experiments/ as the document prints it: every step
// can be done in the window, every picture shows what its caption says, the
// outcomes are those the answer key explains, and the shipped documents are
// what the sources and these runs make.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>

#include "documents_claims.h"
#include "platform/system/Clock.h"
#include "simulator/dissolution_support.h"
#include "simulator/headless_support.h"
#include "tools/generators/ExperimentSource.h"

using namespace testing_support;

namespace {

const QString kSources = QStringLiteral(BRIVANTO_SOURCE_DIR "/documents/experiments");

// The runner that takes the documents' pictures, as tools/generators/make_documents.sh chooses it:
// the picture tool on the desktop's own drawing where it is built, else the headless runner.
QString pictureRunner() {
    const QString pictures = QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-pictures");
    return QFileInfo(pictures).isExecutable() ? pictures : QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-headless");
}

struct ExperimentRun {
    QString folder, errors;
    int status = -1;
    QJsonObject final;
    QImage picture(const QString& name) const { return QImage(QDir(folder).filePath(name)); }
};

// Every run of every experiment, made once for all the tests of this file, as
// the documents are made: the real runner, a 1024 x 768 screen, seed 3.
class DocumentExperiments : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<QTemporaryDir>();
        QString error;
        all_ = documents::readExperiments(kSources, &error);
        ASSERT_FALSE(all_.isEmpty()) << error.toStdString();
        for (const documents::Experiment& e : all_)
            for (int k = 0; k < e.values.size(); ++k) {
                ExperimentRun r;
                r.folder = dir_->filePath(QString("%1/%2").arg(e.id).arg(k));
                QDir().mkpath(r.folder);
                QProcess p;
                p.setWorkingDirectory(r.folder);
                p.start(pictureRunner(), {"--fake-clock", "--screen", "1024x768", "--seed", "3", "-"});
                p.write(e.script(e.values[k]).toUtf8());
                p.closeWriteChannel();
                p.waitForFinished(180000);
                r.status = p.exitCode();
                r.errors = QString::fromUtf8(p.readAllStandardError());
                r.final = readJson(QDir(r.folder).filePath("final.json"));
                runs_[e.id][e.values[k]] = r;
            }
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static const ExperimentRun& run(const char* id, const QString& value = {}) { return runs_.at(id).at(value); }
    static int field(const char* id, const QString& value, const char* name) {
        return documents::cell(QString("{%1}").arg(name), value, run(id, value).final).toInt();
    }

    static inline QList<documents::Experiment> all_;
    static inline std::map<QString, std::map<QString, ExperimentRun>> runs_;
    static inline std::unique_ptr<QTemporaryDir> dir_;
};

TEST_F(DocumentExperiments, EveryStepCanBeDoneAsPrinted) {
    ASSERT_EQ(all_.size(), 9);
    for (int n = 0; n < all_.size(); ++n) EXPECT_EQ(all_[n].number, n + 1);
    for (const documents::Experiment& e : all_) {
        SCOPED_TRACE(e.id.toStdString());
        EXPECT_FALSE(e.conclusion.isEmpty());
        EXPECT_FALSE(e.answer.isEmpty());
        EXPECT_FALSE(e.aim.isEmpty());
        for (const documents::Step& s : e.steps) EXPECT_FALSE(s.text.contains('{')) << s.text.toStdString();
        for (const QString& v : e.values) {
            SCOPED_TRACE(v.toStdString());
            const ExperimentRun& r = run(e.id.toUtf8().constData(), v);
            EXPECT_EQ(r.status, 0) << r.errors.toStdString();
            // A disabled or hidden control is noted, never silently used.
            EXPECT_FALSE(r.errors.contains("nothing happens")) << r.errors.toStdString();
            EXPECT_FALSE(r.final.isEmpty());
        }
    }
}

TEST_F(DocumentExperiments, EveryPictureShowsWhatItsCaptionSays) {
    int pictures = 0;
    for (const documents::Experiment& e : all_)
        for (const documents::Picture& p : e.pictures) {
            SCOPED_TRACE(p.file.toStdString());
            const WindowPicture picture(run(e.id.toUtf8().constData(), p.value).picture(p.file));
            ASSERT_TRUE(picture.valid());
            ASSERT_FALSE(p.claims.isEmpty());
            for (const QString& claim : p.claims) EXPECT_TRUE(picture.shows(claim)) << claim.toStdString();
            ++pictures;
        }
    EXPECT_GT(pictures, 0);
}

// The claims themselves tell apart the pictures they are about.
TEST_F(DocumentExperiments, TheClaimsTellThePicturesApart) {
    const WindowPicture dissolved(run("1_solids", "Sulfat cúpric").picture("dissolucio.png"));
    const WindowPicture dry(run("6_evaporacio", "Sal comuna").picture("evaporacio.png"));
    const WindowPicture filtered(run("5_filtracio", "Sulfat cúpric").picture("filtracio.png"));
    const WindowPicture block(run("9_marcar").picture("marcar_bloc.png"));
    EXPECT_FALSE(dry.spread());
    EXPECT_FALSE(dry.everywhere());
    // A few dissolved particles, or a crowd still near where the block fell, are not all over the liquid.
    EXPECT_FALSE(WindowPicture(run("2_quantitat", "gran").picture("guix_gran.png")).everywhere());
    EXPECT_FALSE(WindowPicture(run("9_marcar").picture("marcar.png")).everywhere());
    EXPECT_FALSE(dissolved.dry());
    EXPECT_FALSE(dissolved.floor());
    EXPECT_FALSE(dissolved.onFilter());
    EXPECT_EQ(dissolved.red(), 0);
    EXPECT_EQ(WindowPicture(run("9_marcar").picture("marcar.png")).crystals(), 0);
    EXPECT_TRUE(filtered.onFilter());
    EXPECT_GT(block.red(), 0);
    EXPECT_FALSE(block.inLiquid());
    // The guide's picture of "Zoom cristall 1", taken by the same run as the crystals.
    EXPECT_GE(WindowPicture(run("7_cristal_nivell", "1/2 de líquid").picture("zoom.png")).crystals(), 1);
}

TEST_F(DocumentExperiments, OneSaltDissolvesWhollyMarbleAndSandNotAtAllTheOthersInPart) {
    for (const char* solid :
         {"Sal comuna", "Pols de marbre", "Sulfat cúpric", "Pols de guix", "Sorra", "Nitrat potàssic"}) {
        SCOPED_TRACE(solid);
        const int left = field("1_solids", solid, "Undissolved"), all = field("1_solids", solid, "SolidCount");
        const QString s = QString::fromUtf8(solid);
        if (s == "Sal comuna") {
            EXPECT_EQ(left, 0);
            EXPECT_EQ(run("1_solids", s).final["lblMescla"].toString(), QString("Dissolució (homogènia)"));
        } else if (s == "Pols de marbre" || s == "Sorra") {
            EXPECT_EQ(left, all);
        } else {
            EXPECT_GT(left, 0);
            EXPECT_LT(left, all);
            EXPECT_EQ(run("1_solids", s).final["lblMescla"].toString(),
                      QString("Mescla heterog. i dissolució(homog.)"));
        }
    }
    EXPECT_LT(field("1_solids", "Pols de guix", "DissolvedCount"),
              field("1_solids", "Sulfat cúpric", "DissolvedCount"));
}

TEST_F(DocumentExperiments, TwoTheSameWaterDissolvesTheSameGypsumWhateverTheBlock) {
    EXPECT_LT(field("2_quantitat", "petit", "SolidCount"), field("2_quantitat", "gran", "SolidCount"));
    EXPECT_EQ(field("2_quantitat", "petit", "DissolvedCount"), field("2_quantitat", "gran", "DissolvedCount"));
    EXPECT_LT(field("2_quantitat", "petit", "Undissolved"), field("2_quantitat", "gran", "Undissolved"));
}

TEST_F(DocumentExperiments, ThreeWarmerWaterLeavesLessCopperSulphateOnTheFloor) {
    EXPECT_GT(field("3_temperatura", "20", "Undissolved"), field("3_temperatura", "30", "Undissolved"));
    EXPECT_GT(field("3_temperatura", "30", "Undissolved"), field("3_temperatura", "40", "Undissolved"));
    EXPECT_EQ(field("3_temperatura", "40", "Undissolved"), 0);
    EXPECT_EQ(run("3_temperatura", "40").final["txtTemp"].toString(), QString("40"));
}

TEST_F(DocumentExperiments, FourStirringDissolvesNothingMore) {
    EXPECT_GT(field("4_agitacio", "sense remenar", "Undissolved"), 0);
    EXPECT_EQ(field("4_agitacio", "sense remenar", "Undissolved"),
              field("4_agitacio", "després de remenar", "Undissolved"));
    EXPECT_EQ(run("4_agitacio", "després de remenar").final["MixState"].toInt(), 0);  // the stirring is over
}

TEST_F(DocumentExperiments, FiveTheFilterKeepsWhatDidNotDissolveAndLetsThroughWhatDid) {
    for (const char* solid :
         {"Sal comuna", "Pols de marbre", "Sulfat cúpric", "Pols de guix", "Sorra", "Nitrat potàssic"}) {
        SCOPED_TRACE(solid);
        EXPECT_EQ(run("5_filtracio", solid).final["filtration"].toObject()["PourCount"].toInt(), 4);
        EXPECT_EQ(field("5_filtracio", solid, "OnFilter"), field("5_filtracio", solid, "Undissolved"));
        EXPECT_EQ(field("5_filtracio", solid, "Below"), field("5_filtracio", solid, "DissolvedCount"));
    }
    EXPECT_EQ(field("5_filtracio", "Sal comuna", "OnFilter"), 0);
    EXPECT_EQ(field("5_filtracio", "Sorra", "Below"), 0);
}

TEST_F(DocumentExperiments, SixEveryParticleLiesOnTheFloorOnceTheWaterHasEvaporated) {
    for (const char* solid : {"Sal comuna", "Sulfat cúpric"}) {
        SCOPED_TRACE(solid);
        const QJsonObject& d = run("6_evaporacio", solid).final;
        EXPECT_EQ(field("6_evaporacio", solid, "OnFloor"), d["SolidCount"].toInt());
        EXPECT_FALSE(d["timerEnabled"].toBool());  // everything stops
        EXPECT_EQ(d["lblMescla"].toString(), QString("Evaporació"));
    }
    EXPECT_EQ(field("6_evaporacio", "Sal comuna", "Undissolved"), 0);
}

TEST_F(DocumentExperiments, SevenAndEightLessLiquidLeftGrowsTheCrystalsMore) {
    EXPECT_GT(field("7_cristal_nivell", "1/2 de líquid", "InCrystals"),
              field("7_cristal_nivell", "Tot el líquid", "InCrystals") + 10);
    // The same water gives the two solids the same crystals (experiment 8's first row is
    // experiment 7's, copied, with the other solid); less of it, more.
    for (const char* name : {"InCrystals", "DissolvedCount"})
        EXPECT_EQ(field("8_cristal_solid", "Nitrat potàssic, Tot el líquid", name),
                  field("7_cristal_nivell", "Tot el líquid", name));
    EXPECT_GT(field("8_cristal_solid", "Nitrat potàssic, 1/5 de líquid", "InCrystals"),
              field("8_cristal_solid", "Nitrat potàssic, Tot el líquid", "InCrystals") + 10);
    for (const auto& [id, value] :
         {std::pair{"7_cristal_nivell", "Tot el líquid"}, {"8_cristal_solid", "Nitrat potàssic, 1/5 de líquid"}})
        EXPECT_EQ(run(id, value).final["crystals"].toObject()["CrystalSeeds"].toInt(), 2);
}

QString shippedText(const char* name) {
    QFile f(QStringLiteral(BRIVANTO_SOURCE_DIR "/Arxius_models/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// The example report, which the pupils can open, prints the crystals of a run
// other than the one the experiments open ready with (seed 3, as these runs).
TEST_F(DocumentExperiments, TheExampleReportDoesNotPrintTheCrystalsOfTheRunOpenedReady) {
    const QString example = shippedText("InformExemSepara.doc");
    ASSERT_FALSE(example.isEmpty());
    for (const char* id : {"7_cristal_nivell", "8_cristal_solid"}) {
        const documents::Experiment& e = *std::find_if(all_.begin(), all_.end(), [&](auto& x) { return x.id == id; });
        for (const QString& v : e.values) {
            SCOPED_TRACE(v.toStdString());
            const QString ready = documents::cell(e.row[2], v, run(id, v).final) + "\\cell " +
                                  documents::cell(e.row[3], v, run(id, v).final) + "\\cell ";
            EXPECT_FALSE(example.contains(ready)) << ready.toStdString();
        }
    }
}

// The form asks for each prediction once: in its column where the table has one, else in a box.
TEST_F(DocumentExperiments, TheFormAsksForEachPredictionOnce) {
    const QString form = shippedText("InformFitxa.doc");
    ASSERT_FALSE(form.isEmpty());
    const qsizetype withoutColumn =
        std::count_if(all_.begin(), all_.end(), [](const auto& e) { return !e.columns.contains("Predicció"); });
    EXPECT_EQ(form.count("Predicci\\u243? (abans de comen\\u231?ar):"), withoutColumn);
    EXPECT_GT(withoutColumn, 0);
    EXPECT_LT(withoutColumn, all_.size());
}

// Where the red centres of the marked particles are in a picture.
QPointF redCentre(const QImage& image) {
    double x = 0, y = 0;
    int n = 0;
    for (int v = 0; v < image.height(); ++v)
        for (int u = 0; u < image.width(); ++u)
            if (WindowPicture::isMarked(image.pixel(u, v))) x += u, y += v, ++n;
    return n ? QPointF(x / n, y / n) : QPointF(-1, -1);
}

TEST_F(DocumentExperiments, NineMarkedParticlesGoDownWithTheBlockAndMoveOnUnlessFrozen) {
    const ExperimentRun& r = run("9_marcar");
    const QPointF onBlock = redCentre(r.picture("marcar_bloc.png")), frozen = redCentre(r.picture("marcar.png")),
                  later = redCentre(r.picture("marcar_despres.png"));
    EXPECT_GT(frozen.y(), onBlock.y() + 100);  // down into the beaker with the block
    EXPECT_EQ(r.picture("marcar.png"), r.picture("marcar_congelada.png"));
    EXPECT_GT(QLineF(frozen, later).length(), 2.0);
}

// The chronometer reads the clock, which the runner's dump does not show, so
// this runs in the program itself with a clock moved 20 ms a tick.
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
        return std::stoi(f.lblMinuts.caption()) * 60 + std::stoi(f.lblSegons.caption()) +
               std::stoi(f.lblCent.caption()) / 100.0;
    }
    platform::FakeClock clock_;
};

TEST_F(ChronometerExperiment, CommonSaltTakesLongerToDissolveThanGypsum) {
    const double salt = timeToDissolve(1), gypsum = timeToDissolve(4);
    EXPECT_GT(gypsum, 0.5);  // the fall of the block comes first
    // One particle passes into solution at a time: 54 more for the salt, about a second more.
    EXPECT_NEAR(salt - gypsum, 54 * 0.02, 0.15);
}

}  // namespace
