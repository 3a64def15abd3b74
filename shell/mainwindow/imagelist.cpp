#include "imagelist.h"

#include <QWidget>

#include "pngpicture.h"

namespace torvika {

using namespace Qt::StringLiterals;

ImageList::ImageList(QWidget* owner) : QObject(owner) {
    setObjectName(u"ツールバーアイコン"_s);
    // The program's own pictures, compiled in. Taking them from the desktop's
    // icon theme (or the toolkit's stand-ins, which ask the theme first) reads
    // and parses the theme's whole index before the window can first be drawn.
    for (const char* picture : {"new", "settings", "calculate", "fileoutput", "about"}) {
        QIcon icon;
        for (int size : {16, 24, 32, 48})
            icon.addPixmap(
                pngpicture(u":/toolbar/%1/%2.png"_s.arg(size).arg(QLatin1StringView(picture))));
        images.push_back(icon);
    }
}

QIcon ImageList::image(int index) const { return images.at(index - 1); }

}  // namespace torvika
