#include "pngpicture.h"

#include <QImageReader>

namespace torvika {

// Even told the format, an image reader left to find it asks every image
// plugin whether it reads that format, and so loads the gif, ico and jpeg
// plugins and libjpeg, though none of them reads a PNG. Not finding it goes
// straight to the toolkit's own PNG reader.
QPixmap pngpicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

}  // namespace torvika
