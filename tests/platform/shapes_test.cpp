// Circle shapes as an indexed family, their z-order and how they are painted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/model/PictureBox.h"
#include "platform/model/ShapeArray.h"
#include "platform/model/ShapePainter.h"

using namespace platform;

TEST(ShapeArray, ElementZeroAlwaysExistsAndLoadedElementsCopyItsLookHidden) {
    PictureBox box("Caja");
    ShapeArray circles(box, "Cercle", ShapeType::Circle);
    circles[0].move(960, 4680, 255, 255);
    circles[0].setFillColor({0, 0, 255});
    Shape& c5 = circles.load(5);
    EXPECT_FALSE(c5.visible());
    EXPECT_EQ(c5.fillColor(), (Rgb{0, 0, 255}));
    EXPECT_EQ(c5.width(), 255);
    EXPECT_TRUE(circles.exists(5));
    EXPECT_FALSE(circles.exists(3));
    EXPECT_THROW(circles[3], std::out_of_range);
    circles.unload(0);  // element 0 cannot go
    EXPECT_TRUE(circles.exists(0));
    circles.unloadAllButFirst();
    EXPECT_EQ(circles.loadedCount(), 1);
    EXPECT_EQ(box.zOrder().size(), 1u);
}

TEST(ShapeArray, LoadingAgainKeepsTheElementAndUnloadingFreesIt) {
    PictureBox box("Caja");
    ShapeArray circles(box, "Cercle", ShapeType::Circle);
    Shape& a = circles.load(1);
    a.move(10, 20);
    EXPECT_EQ(&circles.load(1), &a);
    circles.unload(1);
    EXPECT_FALSE(circles.exists(1));
    EXPECT_EQ(circles.upperBound(), 0);
}

TEST(Shapes, ZOrderDecidesWhichCircleIsSeen) {
    PictureBox box("Caja");
    box.setBackColor({255, 255, 255});
    box.move(0, 0, 600, 600);
    ShapeArray circles(box, "Cercle", ShapeType::Circle);
    for (int i = 1; i <= 2; ++i) {
        Shape& c = circles.load(i);
        c.move(0, 0, 600, 600);
        c.show();
    }
    circles[1].setFillColor({255, 0, 0});
    circles[1].setBorderColor({255, 0, 0});
    circles[2].setFillColor({0, 255, 0});
    circles[2].setBorderColor({0, 255, 0});
    auto centre = [&box] {
        QImage img(40, 40, QImage::Format_RGB32);
        QPainter p(&img);
        paintPictureBox(box, p);
        p.end();
        return Rgb::fromArgb(img.pixel(20, 20));
    };
    EXPECT_EQ(centre(), (Rgb{0, 255, 0}));  // loaded last, on top
    circles[1].bringToFront();
    EXPECT_EQ(centre(), (Rgb{255, 0, 0}));
    circles[1].sendToBack();
    EXPECT_EQ(centre(), (Rgb{0, 255, 0}));
    circles[2].hide();
    EXPECT_EQ(centre(), (Rgb{255, 0, 0}));
}

TEST(Shapes, ShapesAreNotDrawnIntoTheRaster) {
    PictureBox box("Caja");
    box.setBackColor({255, 255, 255});
    box.move(0, 0, 600, 600);
    Shape& r = box.addShape("shpAgua1", ShapeType::Rectangle);
    r.move(0, 0, 300, 300);
    r.setFillColor({128, 255, 128});
    EXPECT_EQ(box.surface().pixel(5, 5), (Rgb{255, 255, 255}));
}
