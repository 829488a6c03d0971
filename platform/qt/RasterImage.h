// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

#include "platform/toolkit/Raster.h"

namespace platform::qt {

// The raster seen as a QImage without a copy: read-only, valid while the
// raster lives and keeps its size. Its words are what Format_RGB32 holds.
inline QImage imageOf(const Raster& r) {
    if (r.empty()) return QImage();
    return QImage(reinterpret_cast<const uchar*>(r.data()), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32);
}

}  // namespace platform::qt
