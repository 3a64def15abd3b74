#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

namespace torvika {

// The object names of the seven input fields, in the order of PlanInput.
extern const QStringList inputnames;

// What a message box showed before the test pressed its OK button.
struct Shown {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    qsizetype buttons;
};

// Answers every modal box a window opens, as a user would: a message box is
// read and confirmed; a save dialog is given the path set in savepath, or
// takes the name it proposes when that is empty, and replacing a file there
// is confirmed; a print preview is read and closed. Without it a modal box
// would block the test.
class Modals {
public:
    Modals();
    QStringList messages() const;

    std::vector<Shown> shown;
    QString savepath;
    int savedialogs = 0;
    int previewpages = -1;  // the pages the last print preview showed

private:
    QTimer timer;
};

}  // namespace torvika
