// SPDX-License-Identifier: GPL-3.0-or-later
// The readout read from the model: what a solid can dissolve, its lines in
// Catalan, and the counts through a separation, a reset and a freeze.
#include <gtest/gtest.h>

#include "dissolution_support.h"
#include "simulator/core/Measurements.h"
#include "simulator/window/Readout.h"

namespace {

using testing_support::simulatorWithBlock;
using testing_support::tick;
using testing_support::tickUntilReleased;

TEST(MeasureModel, WhatASolidCanDissolveIsWhatTheReleaseDissolves) {
    const struct {
        int count;
        float fraction;
        int dissolvable;
    } cases[] = {{64, 0, 0},        {64, 1, 64},      {216, 0.65f, 141}, {64, 10.0f / 64, 10},
                 {64, 0.9825f, 63}, {125, 1.5f, 125}, {343, 0.65f, 223}};
    for (const auto& c : cases) {
        EXPECT_EQ(vesmora::DissolvableCount(c.count, c.fraction), c.dissolvable) << c.count << " " << c.fraction;
        auto p = simulatorWithBlock(c.count == 64 ? 4 : c.count == 125 ? 5 : c.count == 216 ? 6 : 7);
        vesmora::Separacio& f = p->main;
        f.solidItem(1).click();
        f.DissolvableFraction = c.fraction;
        f.MesclaDSolid.click();
        tickUntilReleased(f);
        EXPECT_EQ(f.DissolvedCount, c.dissolvable) << c.count << " " << c.fraction;
    }
}

TEST(MeasureModel, TheReadoutSaysTheDissolvedShareInWords) {
    vesmora::Measurement m;
    m.hasSolid = m.hasBlock = true;
    m.solid = 64;
    m.block = 42;
    m.dissolved = m.dissolvedTotal = m.dissolvable = 22;
    m.liquidPercent = 49.47;
    m.seconds = 67.02;
    const std::vector<std::string> expected = {"Al bloc de sòlid: 42",
                                               "Dissolt al vas: 22",
                                               "dissolt: 22 de 64 — aquest sòlid en pot dissoldre 22 a 20 °C",
                                               "Temperatura de l'aigua: 20 °C",
                                               "Líquid que queda al vas: 49 %",
                                               "Temps: 67,02 s"};
    EXPECT_EQ(vesmora::ReadoutLines(m), expected);
    EXPECT_EQ(vesmora::ReadoutLines(vesmora::Measurement{}).front(), "Encara no s'ha triat cap sòlid.");
    EXPECT_EQ(vesmora::CatalanNumber(-0.001, 2), "0,00");
}

TEST(MeasureModel, CopperSulphateFromTheBlockToTheCrystalsAndBackToNothing) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    EXPECT_FALSE(vesmora::ReadMeasurement(f).hasSolid);
    f.solidItem(3).click();
    vesmora::Measurement m = vesmora::ReadMeasurement(f);
    EXPECT_TRUE(m.hasBlock);
    EXPECT_EQ(m.block, 64);
    EXPECT_EQ(m.dissolvable, 42);
    f.MesclaDSolid.click();
    tickUntilReleased(f);
    m = vesmora::ReadMeasurement(f);
    EXPECT_EQ(m.dissolved, 42);
    EXPECT_EQ(m.block, 22);
    EXPECT_EQ(m.seconds, f.TickCount / 50.0);
    f.SCristalitzacio.click();
    f.cmdEscalfa.click();
    tickUntilReleased(f);
    m = vesmora::ReadMeasurement(f);
    EXPECT_EQ(m.temperature, 100);
    EXPECT_EQ(m.dissolved, 64);
    f.cmdEvapora.click();
    tick(f, 200);
    f.cmdCristal.click();
    tick(f, 3000);
    m = vesmora::ReadMeasurement(f);
    ASSERT_TRUE(m.hasCrystal2);
    EXPECT_EQ(m.crystal1, f.Crystal1Last + 1);
    EXPECT_EQ(m.crystal2, f.Crystal2Last - f.Crystal2First + 1);
    EXPECT_EQ(m.crystal1 + m.crystal2 + m.dissolved + m.block, 64);
    EXPECT_NEAR(m.liquidPercent, 50, 1);

    // Frozen, the clock stands still; after the reset nothing is left of the run.
    const double before = m.seconds;
    f.AccionsCongelar.click();
    tick(f, 10);
    EXPECT_EQ(vesmora::ReadMeasurement(f).seconds, before);
    f.AccionsCongelar.click();
    f.AccionsInici.click();
    m = vesmora::ReadMeasurement(f);
    EXPECT_FALSE(m.hasSolid);
    EXPECT_EQ(m.seconds, 0);
    EXPECT_EQ(m.temperature, 20);
    EXPECT_EQ(m.liquidPercent, 100);
}

}  // namespace

namespace {

// The graph's lines are ticked in the menu: a line left out loses its legend.
TEST(MeasureModel, TheMenuTicksTheLinesTheGraphDraws) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    f.MesuresLectura.click();
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    tickUntilReleased(f);
    f.Mesures.tmrLectura.fire();
    const std::vector<std::string> captions = {"Gràfica: dissolt", "Gràfica: als cristalls",
                                               "Gràfica: passat pel filtre", "Gràfica: temperatura"};
    for (int k = 0; k < vesmora::kGraphLines; ++k) {
        EXPECT_EQ(f.MesuresLinia[k]->caption(), captions[k]);
        EXPECT_TRUE(f.MesuresLinia[k]->checked());
    }
    EXPECT_TRUE(f.Mesures.lblSerie[0]->visible());
    EXPECT_FALSE(f.Mesures.lblSerie[1]->visible());  // no crystal yet
    const uint64_t drawn = f.Mesures.picGrafica.surface().revision();
    f.MesuresLinia[0]->click();
    EXPECT_FALSE(f.MesuresLinia[0]->checked());
    EXPECT_FALSE(f.Mesures.lblSerie[0]->visible());
    EXPECT_NE(f.Mesures.picGrafica.surface().revision(), drawn);
    f.MesuresLinia[0]->click();
    EXPECT_TRUE(f.MesuresLinia[0]->checked());
    EXPECT_TRUE(f.Mesures.lblSerie[0]->visible());
}

}  // namespace
