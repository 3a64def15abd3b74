#pragma once

#include <QPixmap>

namespace torvika {

// A compiled-in PNG picture, decoded without the image plugins (see
// pngpicture.cpp). A null pixmap when there is no such picture.
QPixmap pngpicture(const QString& path);

}  // namespace torvika
