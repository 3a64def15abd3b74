#include "message.h"

#include <QDir>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "configfile.h"
#include "replacefile.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// A window manager shortens a title that its title bar has no room for, and
// a one-line message makes a narrow box: the box keeps room for its title
// beside the window manager's icon and buttons.
void keeptitleroom(QMessageBox& box) {
    constexpr int titlebarcontrols = 160;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + titlebarcontrols;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace

// Messages separate their lines with a single CR, which a label would draw
// as a space, so the lines are broken with LF for display.
void showmessage(QWidget* parent, const QString& text) {
    QString shown = text;
    shown.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon, u"Torvika"_s, shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    keeptitleroom(box);
    box.exec();
    // The keyboard comes back to the window, also where no window manager
    // hands it back.
    parent->activateWindow();
}

ChangesAnswer askaboutchanges(QWidget* parent, const QString& filename) {
    QMessageBox box(QMessageBox::NoIcon, u"Torvika"_s,
                    u"%1 への変更を保存しますか？"_s.arg(filename),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(u"保存(&S)"_s);
    box.button(QMessageBox::Discard)->setText(u"保存しない(&N)"_s);
    box.button(QMessageBox::Cancel)->setText(u"キャンセル"_s);
    box.setDefaultButton(QMessageBox::Save);
    keeptitleroom(box);
    const int answer = box.exec();
    parent->activateWindow();
    if (answer == QMessageBox::Save) return ChangesAnswer::save;
    return answer == QMessageBox::Discard ? ChangesAnswer::letgo : ChangesAnswer::keep;
}

QString notsaved(const QString& name, const SaveError& error) {
    return u"%1 を保存できませんでした\n%2"_s.arg(name, QString::fromLocal8Bit(error.text));
}

QString notkept(const QString& what) {
    return u"%1を次回の起動のために保存できませんでした\n%2 に書き込めません"_s.arg(
        what, QDir::toNativeSeparators(configpath()));
}

}  // namespace torvika
