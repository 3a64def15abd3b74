#include "schedulewindow.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "csv.h"
#include "footerrow.h"
#include "planline.h"
#include "rowtable.h"
#include "schedulemodel.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

QString totalsline(const Plan& p) {
    return u"④分割払手数料 %1　⑤分割支払金合計 %2"_s.arg(yentext(p.fee), yentext(p.insttotal));
}

}  // namespace

ScheduleWindow::ScheduleWindow(QWidget* parent)
    : TableWindow(parent, u"お支払い予定表"_s, u"予定表"_s),
      totals(new QLabel(this)),
      firstmonth(new QDateEdit(this)),
      model(new ScheduleModel(this)),
      totalsmodel(new ScheduleTotalsModel(this)),
      totalsrow(new FooterRow(view, totalsmodel)) {
    firstmonth->setObjectName(u"初回支払月"_s);
    firstmonth->setDisplayFormat(u"yyyy年M月"_s);
    firstmonth->setAccessibleName(u"初回支払月"_s);
    auto* monthcaption = new QLabel(u"初回支払月(&M)"_s, this);
    monthcaption->setBuddy(firstmonth);
    totals->setObjectName(u"合計"_s);
    view->setModel(model);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    totalsrow->setObjectName(u"合計行"_s);
    totalsrow->setAccessibleName(u"合計"_s);
    totalsrow->setSpan(0, 0, 1, 2);

    auto* controls = new QHBoxLayout;
    controls->addWidget(totals, 1);
    controls->addWidget(monthcaption);
    controls->addWidget(firstmonth);
    controls->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addLayout(controls);
    auto* rows = new QVBoxLayout;  // the totals close under the rows they sum
    rows->setSpacing(0);
    rows->addWidget(view, 1);
    rows->addWidget(totalsrow);
    layout->addLayout(rows, 1);
    resize(820, 520);
    view->setFocus();  // the keyboard starts in the table
    showplan(std::nullopt);

    connect(firstmonth, &QDateEdit::dateChanged, this, [this](QDate date) {
        emit firstmonthpicked({date.year(), date.month()});
    });
}

// A new first month only renames the months, so the rows the user has
// reached stay in view; a new plan fills the table again, from its top.
void ScheduleWindow::follow(const PlanState& state) {
    showmonth(state.firstmonth);
    if (state.plan != shown) showplan(state.plan);
}

void ScheduleWindow::showplan(const std::optional<Plan>& plan) {
    shown = plan;
    showsummary(plan);
    totals->setText(plan ? totalsline(*plan) : QString());
    model->setschedule(plan ? computeschedule(*plan) : std::vector<ScheduleRow>(),
                       model->firstmonth());
    totalsmodel->settotals(model->schedule());
    totalsrow->setVisible(plan.has_value());
    view->scrollToTop();
}

// The chooser shows the month the state holds; only the user's own choice
// is announced.
void ScheduleWindow::showmonth(YearMonth first) {
    const QSignalBlocker quiet(firstmonth);
    firstmonth->setDate(QDate(first.year, first.month, 1));
    model->setfirstmonth(first);
}

std::string ScheduleWindow::csv() const {
    return schedulecsv(model->schedule(), model->firstmonth());
}

}  // namespace torvika
