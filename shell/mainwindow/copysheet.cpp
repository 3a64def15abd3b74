#include <QClipboard>
#include <QGuiApplication>

#include "mainwindow.h"
#include "resultsheet.h"

namespace torvika {

using namespace Qt::StringLiterals;

// The plan the sheet shows, in Tab order, each line a caption, the figure
// and its unit between TABs: three columns in a spreadsheet, a list that
// reads on its own in a mail. The count of payments comes first, as the sheet
// shows only the later ones. A blank figure copies as an empty value without
// a unit, never as a zero.
void MainWindow::copysheet() {
    if (!needplan()) return;
    const Plan& plan = *planstate.plan;
    QString text = u"支払回数\t%1\t回\n"_s.arg(plan.input.count);
    for (const FigureId id : sheet->readingorder()) {
        const Figure& shown = figure(id);
        const QString value = QString::fromStdString(torvika::render(shown, plan));
        const QString unit = value.isEmpty() ? QString() : QString::fromUtf8(shown.unit);
        text += QString::fromUtf8(shown.caption) + u'\t' + value + u'\t' + unit + u'\n';
    }
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace torvika
