// SPDX-License-Identifier: GPL-3.0-or-later
// Two whole experiments through the headless runner on the scripted clock,
// seeded: the state at their end is always the same, in every build (the
// sanitizer build included), so its hash is a constant here. A change of the
// simulation's results changes the hash; that is the point of the test.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include "headless_support.h"

using namespace testing_support;

namespace {

// The last dump of the output, without the inventory of windows and controls
// (their layout is checked elsewhere), in compact form.
QByteArray finalState(const QByteArray& out) {
    const qsizetype at = out.lastIndexOf("\n{\n");
    QJsonObject state = QJsonDocument::fromJson(at < 0 ? out : out.mid(at + 1)).object();
    for (const char* key : {"windows", "shapes", "helpText", "clipboard"}) state.remove(key);
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

}  // namespace

// Gypsum dissolved in part, stirred for five seconds of the scripted clock,
// settled and filtered with four pours.
TEST(Determinism, DissolveAgitateAndFilter) {
    const QByteArray script =
        "menu Pols de guix\nmenu Afegir sòlid\ntick-until-released\ntick 20\n"
        "menu Agitar la mescla\ntick 30\nclock +2500\ntick 30\nclock +2501\ntick 200\n"
        "menu Filtració\n"
        "press Emplenar l'embut\ntick 60\npress Emplenar l'embut\ntick 60\n"
        "press Emplenar l'embut\ntick 60\npress Emplenar l'embut\ntick 60\ndump\n";
    const HeadlessRun r = runHeadless(script, {"--fake-clock", "--seed", "3", "--screen", "1024x768"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray state = finalState(r.out);
    ASSERT_FALSE(state.isEmpty());
    EXPECT_EQ(hashOf(state), QByteArray("60611acc309c9caa"))
        << "hash " << hashOf(state).toStdString() << " of " << state.left(300).toStdString();
}

// Copper sulphate heated, evaporated, grown into two crystals and shown
// through both zooms, on the small screen.
TEST(Determinism, CrystallizationWithBothZooms) {
    const QByteArray script =
        "menu Sulfat cúpric\nmenu Afegir sòlid\ntick-until-released\nmenu Cristal·lització\n"
        "press Escalfament\ntick-until-released\npress Evaporació del líquid\ntick 60\n"
        "press Cristal.lització\ntick 80\npress Cristal.lització\ntick 3000\n"
        "press cmdZoom1\ntick 20\npress cmdZoom1\ntick 5\npress cmdZoom2\ntick 20\ndump\n";
    const HeadlessRun r = runHeadless(script, {"--fake-clock", "--seed", "5", "--screen", "800x600"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray state = finalState(r.out);
    ASSERT_FALSE(state.isEmpty());
    EXPECT_TRUE(QJsonDocument::fromJson(state).object()["Zoom2On"].toBool());
    EXPECT_EQ(hashOf(state), QByteArray("feada784ff1a0c1e"))
        << "hash " << hashOf(state).toStdString() << " of " << state.left(300).toStdString();
}
