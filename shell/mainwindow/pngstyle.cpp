#include "pngstyle.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleOption>

#include "pngpicture.h"

namespace torvika {

using namespace Qt::StringLiterals;

// The desktop's style reads a few pictures of its own by name with the
// format left to be found: the arrows of the menu bar's and the toolbar's
// extension buttons, made with them, and the frame of the result sheet,
// drawn in the first frame. That search loads the gif, ico and jpeg image
// plugins and libjpeg before the window can first be drawn, though the
// pictures are PNG. Here the same pictures are read as PNG and drawn as the
// style draws them. Only the toolkit's own style is taken over this way, and
// only while its pictures are there; any other is left to itself.

namespace {

QString picturepath(QStringView name) {
    return u":/qt-project.org/styles/commonstyle/images/%1.png"_s.arg(name);
}

bool fusion(const QStyle* style) { return style->name() == "fusion"_L1; }

struct Arrow {
    QStyle::StandardPixmap which;
    QLatin1StringView stem;
    int sizes[3];
};

constexpr Arrow arrows[] = {
    {QStyle::SP_ToolBarHorizontalExtensionButton, "toolbar-ext-h-"_L1, {8, 16, 32}},
    {QStyle::SP_ToolBarVerticalExtensionButton, "toolbar-ext-v-"_L1, {5, 10, 20}},
};

QIcon arrowicon(const Arrow& arrow) {
    QIcon icon;
    for (int size : arrow.sizes) {
        const QPixmap picture = pngpicture(picturepath(arrow.stem + QString::number(size)));
        if (picture.isNull()) return {};
        icon.addPixmap(picture);
    }
    return icon;
}

// The style's frame of a group box: its picture stretched between fixed
// corners, below the title.
constexpr int groupboxtopmargin = 3;

void drawgroupboxframe(const QStyle* style, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget, const QPixmap& picture) {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? groupboxtopmargin
                        : qMax(style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                               option->fontMetrics.height()) +
                              groupboxtopmargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), picture);
}

}  // namespace

QIcon PngStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                             const QWidget* widget) const {
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    if (fusion(baseStyle()) && direction == Qt::LeftToRight) {
        for (const Arrow& arrow : arrows)
            if (arrow.which == which)
                if (QIcon icon = arrowicon(arrow); !icon.isNull()) return icon;
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

void PngStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox && fusion(baseStyle())) {
        if (groupboxframe.isNull()) groupboxframe = pngpicture(picturepath(u"fusion_groupbox"));
        if (!groupboxframe.isNull())
            return drawgroupboxframe(this, option, painter, widget, groupboxframe);
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace torvika
