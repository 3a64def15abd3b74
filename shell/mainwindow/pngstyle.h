#pragma once

#include <QProxyStyle>

namespace torvika {

// The desktop's style, with the few toolkit pictures the main window shows
// read as PNG by name (see pngstyle.cpp).
class PngStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Read when first drawn.
    mutable QPixmap groupboxframe;
};

}  // namespace torvika
