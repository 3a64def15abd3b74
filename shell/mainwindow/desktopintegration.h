#pragma once

class QApplication;
class QWidget;

namespace torvika {

// The name of the installed menu entry and icon, by which the desktop matches
// the running window to them.
inline constexpr char desktopid[] = "example.torvika.Torvika";

// Gives the program its desktop identity and the toolkit's own texts in
// Japanese like the rest of the window. The window icon follows once window
// has painted its first frame.
void integratedesktop(QApplication& app, QWidget& window);

// Centred on its screen. A window larger than the screen (large fonts on a
// small one) starts at the screen's top left corner instead, its menus in
// reach.
void placecentred(QWidget& window);

}  // namespace torvika
