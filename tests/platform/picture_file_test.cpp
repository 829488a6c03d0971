// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files read into a raster and rasters written as PNG files, against
// Qt's own decoder and encoder and on files that are not pictures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/PictureFile.h"
#include "platform/toolkit/PngFile.h"
#include "platform/toolkit/SurfaceRaster.h"

using platform::Raster;
using platform::Rgb;

namespace {

std::string pathIn(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(QString::fromLatin1(name)).toStdString();
}

void writeBytes(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A small picture with every channel varying.
QImage pattern(int w, int h, bool alpha) {
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x * y) % 256, alpha ? (x * 20) % 256 : 255));
    return img;
}

}  // namespace

// What is not a readable picture is refused at once, as Qt's decoder
// refuses it, and leaves the raster as it was.
TEST(PictureFile, WhatIsNotAPictureIsRefusedAndLeavesTheRaster) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray png = pngBytes(pattern(20, 10, false));
    writeBytes(pathIn(dir, "empty.png"), {});
    writeBytes(pathIn(dir, "truncated.png"), png.left(png.size() / 2));
    writeBytes(pathIn(dir, "header.png"), png.left(30));
    writeBytes(pathIn(dir, "text.jpg"), "not a picture at all\n");
    ASSERT_EQ(::mkfifo(pathIn(dir, "pipe.png").c_str(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    // Qt's decoder is asked too where it does not wait for a writer.
    const struct {
        const char* what;
        std::string path;
        bool askQt;
    } cases[] = {
        {"missing", pathIn(dir, "missing.png"), true},
        {"empty", pathIn(dir, "empty.png"), true},
        {"truncated", pathIn(dir, "truncated.png"), true},
        {"only the header", pathIn(dir, "header.png"), true},
        {"text", pathIn(dir, "text.jpg"), true},
        {"a pipe with no writer", pathIn(dir, "pipe.png"), false},
        {"a folder", pathIn(dir, "folder.png"), true},
        {"a device", "/dev/zero", false},
        {"no name", "", false},
    };
    for (const auto& c : cases) {
        Raster r(3, 2, Rgb{1, 2, 3});
        const Raster before = r;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(platform::loadPicture(c.path, r)) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what << " is refused at once";
        EXPECT_EQ(r, before) << c.what;
        if (c.askQt) {
            EXPECT_TRUE(QImage(QString::fromStdString(c.path)).isNull()) << c.what;
        }
    }
}

// A picture box given a file it cannot read keeps its drawing.
TEST(PictureFile, ABoxKeepsItsDrawingWhenThePictureCannotBeRead) {
    platform::PictureBox box("Caja");
    box.move(0, 0, 4 * 15, 4 * 15);
    box.surface().setPoint(15, 15, Rgb{9, 8, 7});
    const Raster before = platform::raster(box.surface());
    EXPECT_FALSE(box.loadPicture("/nonexistent/picture.jpg"));
    EXPECT_EQ(platform::raster(box.surface()), before);
}

// PNG pixels, with and without alpha, are Qt's; a symbolic link to a picture
// is read as the picture.
TEST(PictureFile, PngPixelsAreQtsAndALinkIsFollowed) {
    QTemporaryDir dir;
    for (bool alpha : {false, true}) {
        const QImage img = pattern(37, 23, alpha);
        const std::string path = pathIn(dir, alpha ? "alpha.png" : "opaque.png");
        writeBytes(path, pngBytes(img));
        Raster r;
        ASSERT_TRUE(platform::loadPicture(path, r));
        ASSERT_EQ(r.width(), 37);
        ASSERT_EQ(r.height(), 23);
        const QImage qt = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) ASSERT_EQ(r.at(x, y), qt.pixel(x, y)) << x << "," << y << " alpha " << alpha;
    }
    ASSERT_EQ(::symlink(pathIn(dir, "opaque.png").c_str(), pathIn(dir, "link.png").c_str()), 0);
    Raster viaLink, direct;
    EXPECT_TRUE(platform::loadPicture(pathIn(dir, "link.png"), viaLink));
    EXPECT_TRUE(platform::loadPicture(pathIn(dir, "opaque.png"), direct));
    EXPECT_EQ(viaLink, direct);
}

// The shipped JPEG pictures decode to Qt's size and, within the rounding of
// two decoders, to its colours.
TEST(PictureFile, ShippedJpegsDecodeAsQtDecodesThem) {
    for (const char* name : {"Recomana.jpg", "SobreAquestTreball800.jpg", "FonsAigua.jpg"}) {
        const std::string path = std::string(BRIVANTO_SOURCE_DIR "/Arxius_models/") + name;
        Raster r;
        ASSERT_TRUE(platform::loadPicture(path, r)) << name;
        const QImage qt = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(QSize(r.width(), r.height()), qt.size()) << name;
        int worst = 0;
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x) {
                const QRgb q = qt.pixel(x, y);
                const Rgb m = r.pixel(x, y);
                worst = std::max({worst, std::abs(m.r - qRed(q)), std::abs(m.g - qGreen(q)), std::abs(m.b - qBlue(q))});
            }
        EXPECT_LE(worst, 8) << name;
    }
}

// A raster written as PNG reads back the same, by this decoder and by Qt's;
// a file that cannot be written is reported and not left behind.
TEST(PngFile, WrittenPixelsReadBackTheSame) {
    QTemporaryDir dir;
    Raster r(41, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 41; ++x) r.setPixel(x, y, Rgb{x * 6, y * 15, (x + y) * 3});
    const std::string path = pathIn(dir, "out.png");
    ASSERT_TRUE(platform::writePng(r, path));
    Raster back;
    ASSERT_TRUE(platform::loadPicture(path, back));
    EXPECT_EQ(back, r);
    const QImage qt(QString::fromStdString(path));
    ASSERT_EQ(qt.size(), QSize(41, 17));
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 41; ++x) ASSERT_EQ(qt.pixel(x, y) | 0xFF000000u, r.at(x, y)) << x << "," << y;
    EXPECT_FALSE(platform::writePng(r, pathIn(dir, "no/such/folder/out.png")));
    EXPECT_FALSE(platform::writePng(Raster(), pathIn(dir, "empty.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.png")));
}

// A picture with alpha is laid over what the box had drawn.
TEST(PictureFile, AlphaIsLaidOverTheDrawing) {
    QTemporaryDir dir;
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 0, 0, 0));
    img.setPixel(1, 0, qRgba(255, 0, 0, 255));
    const std::string path = pathIn(dir, "half.png");
    writeBytes(path, pngBytes(img));
    platform::PictureBox box("Caja");
    box.move(0, 0, 3 * 15, 15);
    box.setBackColor(Rgb{0, 0, 255});
    box.surface().setBackColor(Rgb{0, 0, 255});
    box.surface().clear();
    ASSERT_TRUE(box.loadPicture(path));
    EXPECT_EQ(box.surface().pixel(0, 0), (Rgb{0, 0, 255}));
    EXPECT_EQ(box.surface().pixel(1, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(box.surface().pixel(2, 0), (Rgb{0, 0, 255}));
}
