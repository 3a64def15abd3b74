#include "schedulewindow.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "csv.h"
#include "planline.h"
#include "rowtable.h"
#include "savebytes.h"
#include "schedulemodel.h"
#include "spoken.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

QString totalsline(const Plan& p) {
    return u"④分割払手数料 %1　⑤分割支払金合計 %2"_s.arg(yentext(p.fee), yentext(p.insttotal));
}

}  // namespace

ScheduleWindow::ScheduleWindow(QWidget* parent)
    : PlanWindow(parent),
      summary(new QLabel(this)),
      totals(new QLabel(this)),
      firstmonth(new QDateEdit(this)),
      save(new QPushButton(u"CSV保存(&S)..."_s, this)),
      view(new RowTable(this)),
      model(new ScheduleModel(this)) {
    setObjectName(u"お支払い予定表"_s);
    setWindowTitle(u"お支払い予定表"_s);

    firstmonth->setObjectName(u"初回支払月"_s);
    firstmonth->setDisplayFormat(u"yyyy年M月"_s);
    firstmonth->setAccessibleName(u"初回支払月"_s);
    auto* monthcaption = new QLabel(u"初回支払月(&M)"_s, this);
    monthcaption->setBuddy(firstmonth);
    save->setObjectName(u"CSV保存"_s);
    save->setAccessibleName(spoken(save->text()));
    summary->setObjectName(u"計画"_s);
    totals->setObjectName(u"合計"_s);
    view->setObjectName(u"予定表"_s);
    view->setAccessibleName(u"お支払い予定表"_s);
    view->setModel(model);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* controls = new QHBoxLayout;
    controls->addWidget(totals, 1);
    controls->addWidget(monthcaption);
    controls->addWidget(firstmonth);
    controls->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addLayout(controls);
    layout->addWidget(view, 1);
    resize(820, 520);
    view->setFocus();  // the keyboard starts in the table
    showplan(std::nullopt);

    connect(firstmonth, &QDateEdit::dateChanged, this, [this](QDate date) {
        emit firstmonthpicked({date.year(), date.month()});
    });
    connect(save, &QPushButton::clicked, this, &ScheduleWindow::savecsv);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this, this, &ScheduleWindow::savecsv);
}

// A new first month only renames the months, so the rows the user has
// reached stay in view; a new plan fills the table again.
void ScheduleWindow::follow(const PlanState& state) {
    showmonth(state.firstmonth);
    if (state.plan != shown) showplan(state.plan);
}

void ScheduleWindow::showplan(const std::optional<Plan>& plan) {
    shown = plan;
    if (!plan) {
        summary->setText(u"計算結果がありません。入力を確かめて計算を実行してください。"_s);
        totals->clear();
        model->setschedule({}, model->firstmonth());
        save->setEnabled(false);
        return;
    }
    summary->setText(planline(*plan));
    totals->setText(totalsline(*plan));
    model->setschedule(computeschedule(*plan), model->firstmonth());
    save->setEnabled(true);
}

// The chooser shows the month the state holds; only the user's own choice
// is announced.
void ScheduleWindow::showmonth(YearMonth first) {
    const QSignalBlocker quiet(firstmonth);
    firstmonth->setDate(QDate(first.year, first.month, 1));
    model->setfirstmonth(first);
}

void ScheduleWindow::savecsv() {
    if (model->rowCount() == 0) return;
    savebytes(this, u"CSV保存"_s, u"お支払い予定表.csv"_s, u"CSV (*.csv)"_s,
              [this] { return schedulecsv(model->schedule(), model->firstmonth()); });
}

}  // namespace torvika
