/*
 * Loads the toolbar's five icons once, in the order of the table: each comes from the desktop
 * theme by name, else from the owner style's standard pixmap.
 */
#include "imagelist.h"

#include <QStyle>
#include <QWidget>

namespace torvika {

using namespace Qt::StringLiterals;

ImageList::ImageList(QWidget* owner) : QObject(owner) {
    setObjectName(u"ツールバーアイコン"_s);
    const QStyle* style = owner->style();
    const std::pair<QString, QStyle::StandardPixmap> pictures[] = {
        {u"document-new"_s, QStyle::SP_FileIcon},
        {u"preferences-system"_s, QStyle::SP_FileDialogDetailedView},
        {u"accessories-calculator"_s, QStyle::SP_DialogApplyButton},
        {u"document-save"_s, QStyle::SP_DialogSaveButton},
        {u"help-about"_s, QStyle::SP_DialogHelpButton},
    };
    for (const auto& [themename, fallback] : pictures)
        images.push_back(QIcon::fromTheme(themename, style->standardIcon(fallback)));
}

// Indexes count from 1, so image(1) is the new-document icon; at() throws std::out_of_range for 0
// or for anything past 5.
QIcon ImageList::image(int index) const { return images.at(index - 1); }

}  // namespace torvika
