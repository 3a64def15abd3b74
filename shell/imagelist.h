#pragma once

#include <QIcon>
#include <QObject>
#include <vector>

namespace torvika {

// The image list ツールバーアイコン: the toolbar's pictures, numbered from 1.
// Each comes from the desktop's icon theme and falls back to one the toolkit
// draws itself, so the buttons show on any machine.
class ImageList : public QObject {
public:
    explicit ImageList(QWidget* owner);
    QIcon image(int index) const;

private:
    std::vector<QIcon> images;
};

}  // namespace torvika
