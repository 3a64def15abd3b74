#pragma once

#include <QIcon>
#include <QObject>
#include <vector>

namespace torvika {

// The image list ツールバーアイコン: the toolbar's pictures, numbered from 1.
// The pictures are the program's own, so the buttons look the same on any
// machine.
class ImageList : public QObject {
public:
    explicit ImageList(QWidget* owner);
    QIcon image(int index) const;

private:
    std::vector<QIcon> images;
};

}  // namespace torvika
