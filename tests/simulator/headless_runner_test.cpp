// The headless runner's own behaviour, run as a real process: its scripted
// clock and the checks of its options and commands.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "headless_support.h"

using namespace testing_support;

namespace {

QJsonObject lastDump(const QByteArray& out) {
    const qsizetype at = out.lastIndexOf("\n{\n");
    return QJsonDocument::fromJson(at < 0 ? out : out.mid(at + 1)).object();
}

const QByteArray kStirred = "menu Sal comuna\nmenu Afegir sòlid\ntick-until-released\nmenu Agitar la mescla\ntick 3\n";

}  // namespace

// On the scripted clock the five seconds of agitation pass only when the
// script says so: 4.999 s later the mixture is still stirred, 5.001 s later
// the next tick ends it.
TEST(HeadlessClock, AgitationEndsWhenTheScriptedClockHasMovedFiveSeconds) {
    const HeadlessRun r = runHeadless(kStirred + "clock +4999\ntick\ndump\nclock +2\ntick\ndump\n", {"--fake-clock"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const qsizetype second = r.out.lastIndexOf("\n{\n");
    ASSERT_GT(second, 0);
    EXPECT_EQ(QJsonDocument::fromJson(r.out.left(second + 1)).object()["MixState"].toInt(), 1);
    EXPECT_EQ(lastDump(r.out)["MixState"].toInt(), 2);
}

TEST(HeadlessClock, TwoRunsWithAgitationGiveTheSameDump) {
    const QByteArray script = kStirred + "clock +5001\ntick 40\ndump\n";
    const HeadlessRun a = runHeadless(script, {"--fake-clock", "--seed", "3"});
    const HeadlessRun b = runHeadless(script, {"--fake-clock", "--seed", "3"});
    ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
    EXPECT_EQ(lastDump(a.out)["MixState"].toInt(), 0);
    EXPECT_EQ(a.out, b.out);
}

TEST(HeadlessClock, ClockCommandNeedsTheOptionAndAPlusStep) {
    struct Case {
        QByteArray script;
        QStringList args;
    } cases[] = {{"clock +10\n", {}}, {"clock 10\n", {"--fake-clock"}}, {"clock +\n", {"--fake-clock"}},
                 {"clock +-5\n", {"--fake-clock"}}, {"clock +1x\n", {"--fake-clock"}}};
    for (const Case& c : cases) {
        const HeadlessRun r = runHeadless(c.script, c.args);
        EXPECT_EQ(r.exitCode, 2) << c.script.toStdString();
        EXPECT_TRUE(r.err.contains("line 1: ")) << r.err.toStdString();
    }
}
