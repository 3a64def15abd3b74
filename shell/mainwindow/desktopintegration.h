#pragma once

class QApplication;

namespace torvika {

// The name of the installed menu entry and icon, by which the desktop matches
// the running window to them.
inline constexpr char desktopid[] = "example.torvika.Torvika";

// Gives the program its desktop identity and icon, and the toolkit's own
// texts in Japanese like the rest of the window.
void integratedesktop(QApplication& app);

}  // namespace torvika
