#include "tablewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include "planline.h"
#include "rowtable.h"
#include "savebytes.h"
#include "windowbutton.h"

namespace torvika {

using namespace Qt::StringLiterals;

TableWindow::TableWindow(QWidget* parent, const QString& title, const QString& tablename)
    : PlanWindow(parent),
      summary(new QLabel(this)),
      save(windowbutton(u"CSV保存(&S)..."_s, u"CSV保存"_s, this)),
      view(new RowTable(this)) {
    setObjectName(title);
    setWindowTitle(title);
    summary->setObjectName(u"計画"_s);
    // A plan of the largest figures makes the line longer than a screen is
    // wide; it wraps rather than widen the window past the screen, and a
    // figure of hundreds of digits, which cannot wrap, is cut at the edge.
    summary->setWordWrap(true);
    summary->setMinimumWidth(1);
    view->setObjectName(tablename);
    view->setAccessibleName(title);
    connect(save, &QPushButton::clicked, this, &TableWindow::savecsv);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this, this, &TableWindow::savecsv);
}

// Each time the window opens, the keyboard starts in the table, as the
// first time: an arrow key meant for a row must not reach a control the user
// left focused when closing it, such as the month the first payment falls in.
void TableWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) view->setFocus(Qt::OtherFocusReason);
    PlanWindow::showEvent(event);
}

void TableWindow::showsummary(const std::optional<Plan>& plan) {
    summary->setText(plan ? planline(*plan) : noplanline());
    save->setEnabled(plan.has_value());
}

void TableWindow::savecsv() {
    if (view->model()->rowCount() == 0) return;
    savebytes(this, u"CSV保存"_s, windowTitle() + u".csv"_s, u"CSV (*.csv)"_s,
              [this] { return csv(); });
}

}  // namespace torvika
