// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window pictures of the slide show, cropped to the part of the window
// each slide is about, so that what it shows reads from the back of a room:
// the particles large, and any text of the window in the crop at least 4 % of
// the slide's height (documents/T_Separa.fodp gives each its frame, of the
// crop's proportions). The rectangles are in the pixels of the 1024 x 768
// pictures the experiments take; make-documents writes each crop beside its
// picture as NAME_diapositiva.png.
#include <QImage>
#include <QRect>
#include <QString>

namespace documents {

struct SlidePicture {
    const char* picture;  // the window picture the documents print
    QRect crop;
};

inline constexpr SlidePicture kSlidePictures[] = {
    // The beaker of water the unit starts with.
    {"inici.png", QRect(80, 140, 300, 490)},
    // The liquid, from its surface to its floor, with the dissolved particles and the block's remains.
    {"dissolucio.png", QRect(88, 292, 286, 330)},
    // The filter with what it kept and the vessel under it (the explanation beside them, which
    // would be too small to read, left out).
    {"filtracio.png", QRect(436, 70, 294, 610)},
    // The floor of the dry beaker and the two labels under the scene.
    {"evaporacio.png", QRect(70, 460, 310, 220)},
    // The liquid left and the two crystals on the floor (the labels under them say what the
    // slide's title does, and would not leave the crystals room enough to be seen).
    {"cristalls.png", QRect(88, 420, 286, 202)},
};

inline QString slidePictureName(const QString& picture) { return QString(picture).replace(".png", "_diapositiva.png"); }

inline QImage slidePicture(const QImage& window, const SlidePicture& s) { return window.copy(s.crop); }

}  // namespace documents
