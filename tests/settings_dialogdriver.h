#pragma once

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QTest>
#include <functional>

#include "settings_testsupport.h"

class QDialog;

namespace torvika {

// What happened while a modal dialog was open.
struct opening {
    bool closedbyaction = false;  // act itself closed the dialog
    QStringList messages;         // texts of the message boxes shown, in order
    QStringList over;             // the window on screen each box stood over
};

// Calls open, which shows a modal dialog and returns once it has closed, and
// lets act work on the dialog meanwhile. Every message box shown is read and
// accepted. A dialog act leaves open is closed afterwards, so a failing check
// never hangs the test.
opening whiledialogopen(const std::function<void()>& open,
                        const std::function<void(QDialog&)>& act);

// Changes both controls of the settings dialog the way a user does: the arrow
// key in the list, and a click on the caption of 四捨五入.
void chooseaddonandhalfup(QDialog& dialog);

// The main() of a settings test: as an ordinary user (see runasordinaryuser),
// with a private runtime directory that Qt wants and that goes away with the
// test, and the window's 9-point Japanese font.
template <class Test>
int runsettingstest(int argc, char** argv) {
    runasordinaryuser();
    const tempdir runtime;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path()));
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace torvika
