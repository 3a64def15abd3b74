#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <vector>

namespace torvika {

// What a message box showed before the test pressed its OK button.
struct Shown {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    qsizetype buttons;
};

// Answers every modal box a window opens, as a user would: a message box is
// read and confirmed, a save dialog is given the path set in savepath (or
// cancelled when it is empty) and replacing a file there is confirmed. Without it a modal box would
// block the test.
class Modals {
public:
    Modals();
    std::vector<Shown> shown;
    QString savepath;
    int savedialogs = 0;

private:
    QTimer timer;
};

}  // namespace torvika
