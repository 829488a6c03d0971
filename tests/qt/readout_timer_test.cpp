// SPDX-License-Identifier: GPL-3.0-or-later
// The readout's timer on the Qt binding: it keeps taking readings while the
// scene moves, with no command in between, and it sleeps when the scene is
// frozen or idle.
#include <gtest/gtest.h>

#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "simulator/dissolution_support.h"
#include "support/standin_desktop.h"

namespace {

TEST(ReadoutTimer, ReadsWhileTheSceneMovesAndSleepsWhenItIsFrozen) {
    auto p = testing_support::simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    platform::qt::Binding binding;
    binding.bind(f).show();
    binding.bind(f.Mesures);
    f.MesuresLectura.click();
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    // Readings come from the event loop alone while the block falls and dissolves.
    const auto start = f.Mesures.readings.size();
    EXPECT_TRUE(testing_support::processEventsUntil([&] { return f.Mesures.readings.size() >= start + 3; }));
    EXPECT_GT(f.Mesures.readings.back().seconds, 0);
    EXPECT_TRUE(f.Mesures.tmrLectura.wouldWork());

    // Frozen: one last reading of the frozen state, then nothing to do.
    f.AccionsCongelar.click();
    f.Mesures.tmrLectura.fire();
    EXPECT_FALSE(f.Mesures.tmrLectura.wouldWork());
    const auto frozen = f.Mesures.readings.size();
    f.Mesures.tmrLectura.fire();
    EXPECT_EQ(f.Mesures.readings.size(), frozen);
    // A command changes what it reads: a reading is due again.
    f.AccionsInici.click();
    EXPECT_EQ(f.Mesures.readings.size(), 1u);
    EXPECT_FALSE(f.Mesures.readings.back().hasSolid);
}

}  // namespace
