#pragma once

#include <QWidget>

namespace torvika {

// The main window and the settings dialog are laid out in twips, 15 to a
// logical pixel (1/1440 inch at 96 dpi), rounded to the nearest pixel.
constexpr int px(int twips) { return (twips + 7) / 15; }

inline void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// Input boxes are 270 twips high, labels 255.
inline constexpr int boxheight = 270;
inline constexpr int labelheight = 255;

// Positions on the window count from the top of the client area under the
// menu bar, whose first 420 twips the toolbar occupies.
inline constexpr int toolbarstrip = 420;

}  // namespace torvika
