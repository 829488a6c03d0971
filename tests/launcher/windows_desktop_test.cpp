// The launcher's windows on the desktop, through the real binding offscreen:
// a title bar with the caption and no buttons, and closing any of them by the
// desktop's means leaves as "Sortir" does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>

#include "launcher/Program.h"
#include "platform/model/Desktop.h"
#include "platform/qt/QtDesktop.h"
#include "platform/system/Clock.h"

namespace {

constexpr Qt::WindowFlags kButtons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowContextHelpButtonHint;

struct Launcher : ::testing::Test {
    QTemporaryDir dir;
    platform::FakeClock fakeClock;
    std::string path = dir.filePath("Optim_boles.txt").toStdString();
    std::unique_ptr<lumaret::Program> p;
    platform::qt::Binding binding;
    void SetUp() override {
        platform::setClock(&fakeClock);
        platform::resetDesktop();
        p = std::make_unique<lumaret::Program>(path);
        for (platform::Window* w : windows()) binding.bind(*w);
    }
    void TearDown() override {
        for (platform::Window* w : windows()) binding.release(*w);
        p.reset();
        platform::setClock(nullptr);
        platform::resetDesktop();
    }
    std::vector<platform::Window*> windows() { return {&p->startup, &p->calibration, &p->title}; }
    void writeCalibrationFile() {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" .07\r\n 120\r\n");
    }
};

}  // namespace

TEST_F(Launcher, EveryWindowHasATitleBarWithItsCaptionAndNoButtons) {
    p->start();
    p->startup.Timer1.fire();
    for (platform::Window* w : windows()) {
        const Qt::WindowFlags flags = binding.widgetOf(*w)->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << w->name();
        EXPECT_TRUE(flags & Qt::WindowTitleHint) << w->name();
        EXPECT_FALSE(flags & kButtons) << w->name() << " " << std::hex << flags.toInt();
        EXPECT_EQ(binding.widgetOf(*w)->windowTitle().toStdString(), w->caption());
    }
    EXPECT_EQ(binding.widgetOf(p->title)->windowTitle(), QString("Brivanto"));
}

// Each window closed by the desktop (a window manager's menu, Alt+F4) removes
// the calibration file and ends the launcher.
TEST_F(Launcher, ClosingAnyWindowByTheDesktopLeavesAsSortirDoes) {
    for (std::size_t k = 0; k < 3; ++k) {
        TearDown();
        SetUp();  // a new launcher each time
        platform::Window* w = windows()[k];
        writeCalibrationFile();
        p->start();
        if (w != &p->startup) p->startup.Timer1.fire();
        if (w == &p->title) p->title.showWindow();
        ASSERT_TRUE(binding.widgetOf(*w)->isVisible()) << w->name();
        binding.widgetOf(*w)->close();
        EXPECT_TRUE(platform::desktop().record.quitRequested) << w->name();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path))) << w->name();
    }
}

// The simulator's help window keeps its close button only.
TEST(WindowFlags, AFixedBorderKeepsOnlyTheCloseButton) {
    // The windows outlive the binding that shows them.
    platform::Window w("frmAjuda");
    w.setFixedBorder(true);
    platform::Window plain("Separacio");
    platform::qt::Binding binding;
    const Qt::WindowFlags flags = binding.bind(w).windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const Qt::WindowFlags normal = binding.bind(plain).windowFlags();
    EXPECT_FALSE(normal & Qt::CustomizeWindowHint);
}

// Every control of the launcher's windows has a name that assistive
// technology can read; the row of squares reads as squares.
TEST_F(Launcher, EveryControlHasAnAccessibleName) {
    p->start();
    p->startup.Timer1.fire();
    p->title.showWindow();
    for (platform::Window* w : windows()) {
        for (const auto& c : w->controls()) {
            QWidget* widget = binding.widgetOf(*w)->widgetFor(*c);
            ASSERT_NE(widget, nullptr) << c->name();
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(i, nullptr) << c->name();
            EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << c->name();
        }
    }
    auto name = [this](platform::Window& w, platform::Control& c) {
        return QAccessible::queryAccessibleInterface(binding.widgetOf(w)->widgetFor(c))->text(QAccessible::Name);
    };
    EXPECT_EQ(name(p->calibration, p->calibration.lblPunts), QString(QChar(0x25A0)));
    EXPECT_EQ(name(p->title, p->title.Caja), QString("Partícules en moviment"));
    EXPECT_EQ(name(p->title, p->title.lblSubtitol), QString("Mètodes de separació de mescles"));
}
