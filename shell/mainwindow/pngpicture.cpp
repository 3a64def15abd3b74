#include "pngpicture.h"

#include <QFile>

namespace torvika {

// Named as PNG, the picture goes straight to the toolkit's own PNG reader. A
// file given to an icon by name is read with the format left to be found,
// and the search loads the gif, ico and jpeg image plugins and libjpeg
// before the window can first be drawn, though none of them reads a PNG.
QPixmap pngpicture(const QString& path) {
    QFile file(path);
    QPixmap picture;
    if (file.open(QIODevice::ReadOnly)) picture.loadFromData(file.readAll(), "PNG");
    return picture;
}

}  // namespace torvika
