// SPDX-License-Identifier: GPL-3.0-or-later
// The window pictures of the slide show read from the back of a room: each is
// the crop make-documents writes of a picture the documents' scripts take, in
// a frame of its own proportions, and every line of the window's text in it is
// at least 4 % of the slide's height.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

#include "tools/generators/ExperimentSource.h"
#include "tools/generators/SlidePictures.h"

namespace {

const QString kDocuments = QStringLiteral(BRIVANTO_SOURCE_DIR "/documents");

QString readText(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The runner that takes the documents' pictures, as tools/generators/make_documents.sh chooses it.
QString pictureRunner() {
    const QString pictures = QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-pictures");
    return QFileInfo(pictures).isExecutable() ? pictures : QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-headless");
}

// The script that takes a picture: the run of an experiment that takes it, or a shot of documents/shots/.
QString scriptTaking(const QString& picture) {
    QString error;
    for (const documents::Experiment& e : documents::readExperiments(kDocuments + "/experiments", &error))
        for (const documents::Picture& p : e.pictures)
            if (p.file == picture) return e.script(p.value);
    return readText(kDocuments + "/shots/" + QString(picture).replace(".png", ".txt"));
}

QImage takePicture(const QString& picture, const QTemporaryDir& dir) {
    const QString folder = dir.filePath(picture);
    QDir().mkpath(folder);
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(pictureRunner(), {"--fake-clock", "--screen", "1024x768", "--seed", "3", "-"});
    p.write(scriptTaking(picture).toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return QImage(QDir(folder).filePath(picture));
}

// A frame of the slide show's source: its size in centimetres.
struct Frame {
    double width = 0, height = 0;
};

std::map<QString, Frame> slideFrames(const QString& fodp) {
    std::map<QString, Frame> frames;
    static const QRegularExpression frame(
        "<draw:frame [^>]*svg:width=\"([0-9.]+)cm\" svg:height=\"([0-9.]+)cm\"><draw:image "
        "xlink:href=\"pictures/([^\"]+)\"");
    for (auto it = frame.globalMatch(fodp); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        frames[m.captured(3)] = {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    return frames;
}

// The heights, in pixels, of the lines of the window's own text in a picture:
// runs of rows holding the labels' dark blue (0, 0, 192) and its blends, which
// neither the particles' brighter blues nor the beaker's violet are.
QList<int> textLineHeights(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QList<int> lines;
    int run = 0;
    for (int y = 0; y <= image.height(); ++y) {
        int text = 0;
        for (int x = 0; y < image.height() && x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            text += qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) >= 100 && qBlue(c) <= 230;
        }
        if (text >= 2) {
            ++run;
        } else if (run > 0) {
            lines << run;
            run = 0;
        }
    }
    return lines;
}

// The share of the slide's height a line of text takes, in a frame `frameHeight` cm high.
double shareOfSlide(int linePixels, int picturePixels, double frameHeight, double slideHeight) {
    return linePixels * frameHeight / picturePixels / slideHeight;
}

TEST(DocumentsSlides, EveryWindowPictureIsCroppedSoThatItsTextReadsFromTheBackOfTheRoom) {
    const QString fodp = readText(kDocuments + "/T_Separa.fodp");
    static const QRegularExpression page("fo:page-height=\"([0-9.]+)cm\"");
    const double slideHeight = page.match(fodp).captured(1).toDouble();
    ASSERT_GT(slideHeight, 10);
    const std::map<QString, Frame> frames = slideFrames(fodp);
    QTemporaryDir dir;
    int withText = 0;
    for (const documents::SlidePicture& s : documents::kSlidePictures) {
        SCOPED_TRACE(s.picture);
        const QImage window = takePicture(s.picture, dir);
        ASSERT_EQ(window.size(), QSize(1024, 768));
        const QImage crop = documents::slidePicture(window, s);
        ASSERT_EQ(crop.size(), s.crop.size());
        const auto frame = frames.find(documents::slidePictureName(s.picture));
        ASSERT_NE(frame, frames.end()) << "no slide shows the crop";
        // Shown in its own proportions, neither stretched nor squeezed.
        EXPECT_NEAR(frame->second.width / frame->second.height, double(crop.width()) / crop.height(), 0.01);
        const QList<int> lines = textLineHeights(crop);
        for (int line : lines)
            EXPECT_GE(shareOfSlide(line, crop.height(), frame->second.height, slideHeight), 0.04)
                << "a line of " << line << " pixels in " << crop.height();
        if (lines.isEmpty()) continue;
        ++withText;
        // The whole window in the same frame would not read: its lines are the same pixels.
        const QList<int> whole = textLineHeights(window);
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_LT(shareOfSlide(whole.first(), window.height(), frame->second.height, slideHeight), 0.02);
    }
    EXPECT_GE(withText, 1);  // the labels under the scene after evaporating
}

}  // namespace
