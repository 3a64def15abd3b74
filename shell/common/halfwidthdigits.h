#pragma once

class QWidget;

namespace torvika {

// A Japanese input method commits the digits typed as full-width ones (１０),
// which a date or a number box refuses without a word; the main window's
// inputs read them, and so does a box given this.
void takefullwidthdigits(QWidget* box);

}  // namespace torvika
