// SPDX-License-Identifier: GPL-3.0-or-later
// A bounded random walk through everything a pupil can do, run through the
// headless runner on the scripted clock: every menu item that stays inside the
// program, every button and scroll bar, clicks, ticks, the six solids, resets
// and tuning, on the three screen classes. The state's invariants are checked
// at every dump, over a fixed list of seeds.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <random>
#include <string>
#include <vector>

#include "headless_support.h"
#include "state_invariants.h"

using namespace testing_support;

namespace {

// The documents, the reports and "Sortir" are left out: they start other
// programs or end the run.
const char* const kMenuItems[] = {
    "MesclaESolid1",   "MesclaESolid2", "MesclaESolid3", "MesclaESolid4", "MesclaESolid5",   "MesclaESolid6",
    "MesclaTemp",      "MesclaDSolid",  "SFiltracio",    "SEvaporacio",   "SCristalitzacio", "AccionsInici",
    "AccionsCongelar", "AccionsMarcar", "AccionsAgitar", "EinesPsolidA",  "EinesPsolidD",    "EinesDiamAfAu",
    "EinesDiamAfDi",   "EinesCrono",    "mnuAjuda"};
const char* const kButtons[] = {"cmdEmbut", "cmdEscalfa", "cmdEvapora",    "cmdCristal",
                                "cmdZoom1", "cmdZoom2",   "cmdIniciCrono", "cmdTancarCrono"};
const char* const kScreens[] = {"800x600", "1024x768", "1280x1024"};
constexpr int kDumpEvery = 8;
constexpr const char* kMark = "@@dump@@";

struct Walk {
    std::string screen;
    std::vector<std::string> commands;
};

// One walk of `length` commands from `seed`; a dump follows every few commands.
Walk randomWalk(uint32_t seed, int length) {
    std::mt19937 r(seed);
    const auto pick = [&r](int n) { return static_cast<int>(r() % static_cast<uint32_t>(n)); };
    Walk w{kScreens[seed % 3], {}};
    // Most walks begin with a solid in the water, so that the processes are reached.
    if (pick(4) != 0) {
        w.commands.push_back(std::string("menu ") + kMenuItems[pick(6)]);
        w.commands.push_back("menu MesclaDSolid");
        w.commands.push_back("tick-until-released");
    }
    for (int k = 0; k < length; ++k) {
        const int what = pick(100);
        std::string c;
        if (what < 25) {
            c = "tick " + std::to_string(1 + pick(pick(5) == 0 ? 400 : 60));
        } else if (what < 29) {
            c = "tick-until-released 3000";
        } else if (what < 55) {
            c = std::string("menu ") + kMenuItems[pick(std::size(kMenuItems))];
        } else if (what < 72) {
            c = std::string("press ") + kButtons[pick(std::size(kButtons))];
        } else if (what < 80) {
            c = pick(2) ? "scroll VScrollLiquid " + std::to_string(pick(101))
                        : "scroll VScrollTemp " + std::to_string(20 + pick(51));
        } else if (what < 88) {
            c = "click " + std::to_string(pick(12000)) + " " + std::to_string(pick(7000));
        } else if (what < 94) {
            c = "clock +" + std::to_string(pick(7000));
        } else {
            c = "timer Crono " + std::to_string(1 + pick(30));
        }
        w.commands.push_back(c);
        if (k % kDumpEvery == kDumpEvery - 1) {
            w.commands.push_back(std::string("echo ") + kMark);
            w.commands.push_back("dump");
        }
    }
    w.commands.push_back(std::string("echo ") + kMark);
    w.commands.push_back("dump");
    return w;
}

// How many walks the soak takes: seeds 1 to BRIVANTO_SOAK_WALKS (400 by
// default), so that a commit gets the same verdict on every machine.
uint32_t soakWalks() {
    const QByteArray v = qgetenv("BRIVANTO_SOAK_WALKS");
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n > 0 ? static_cast<uint32_t>(n) : 400;
}

// Runs walk `seed` and checks the invariants at every dump; `dumps` counts
// the dumps checked. A failure names the seed and writes the commands up to
// the unsound dump, to run again by hand.
void checkWalk(uint32_t seed, int& dumps) {
    const Walk w = randomWalk(seed, 160);
    QByteArray script;
    for (const std::string& c : w.commands) script += QByteArray::fromStdString(c) + "\n";
    const HeadlessRun r = runHeadless(
        script, {"--fake-clock", "--screen", QString::fromStdString(w.screen), "--seed", QString::number(seed)});
    const std::string where = "walk " + std::to_string(seed) + " at " + w.screen;
    ASSERT_EQ(r.exitCode, 0) << where << "\n" << r.err.toStdString();
    const QList<QByteArray> parts = r.out.split('\n');
    QByteArray json;
    bool inDump = false;
    int index = 0;
    const auto check = [&] {
        if (!inDump) return;
        QJsonParseError error{};
        const QJsonObject state = QJsonDocument::fromJson(json, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << where << ", dump " << index;
        const std::vector<std::string> problems = stateProblems(state);
        std::string all;
        for (std::size_t k = 0; k < problems.size() && k < 10; ++k) all += "\n  " + problems[k];
        if (!problems.empty()) {
            const QString path = QStringLiteral(BRIVANTO_BUILD_DIR "/soak-failure-%1.txt").arg(seed);
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) {
                int dumpsSeen = 0;
                for (const std::string& c : w.commands) {
                    if (c.rfind("echo ", 0) == 0) continue;
                    f.write(QByteArray::fromStdString(c) + "\n");
                    if (c == "dump" && dumpsSeen++ == index) break;
                }
            }
            FAIL() << where << ", dump " << index << " (after " << state["ticks"].toInt() << " ticks):" << all
                   << "\n  the commands: " << path.toStdString() << ", run with --fake-clock --screen " << w.screen
                   << " --seed " << seed;
        }
        ++dumps;
        ++index;
    };
    for (const QByteArray& line : parts) {
        if (line == kMark) {
            check();
            if (::testing::Test::HasFatalFailure()) return;
            json.clear();
            inDump = true;
        } else if (inDump) {
            json += line + "\n";
        }
    }
    check();
}

constexpr uint32_t kShards = 4;

}  // namespace

// The walks are split over four tests by seed, so that ctest runs them side by
// side; shard k takes the seeds congruent to k.
class Soak : public ::testing::TestWithParam<uint32_t> {};

TEST_P(Soak, RandomWalksKeepTheStateSound) {
    const uint32_t last = soakWalks();
    int walks = 0, dumps = 0;
    for (uint32_t seed = 1 + GetParam(); seed <= last; seed += kShards, ++walks) {
        checkWalk(seed, dumps);
        if (HasFatalFailure()) return;
    }
    std::printf("soak shard %u: %d walks, %d dumps checked\n", GetParam(), walks, dumps);
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0u, kShards));

// Walks that once found the invariants asking more than the model promises,
// kept as cases of their own. 483: the block made smaller on its plate
// ("Disminuir") keeps the larger block's release order until it lands.
// 1055 and 1668: particles that passed the filter in the dump's tick lie
// below the receiving vessel's floor until their next wall step.
TEST(SoakRegression, WalksThatOnceFailed) {
    int dumps = 0;
    for (const uint32_t seed : {483u, 1055u, 1668u}) {
        checkWalk(seed, dumps);
        if (HasFatalFailure()) return;
    }
}
