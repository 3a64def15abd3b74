#include "schedulewindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "csv.h"
#include "figureroom.h"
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

// The wheel turned over the month chooser on the way down the table would
// choose another first month, and with it the terms kept for the next run:
// only a chooser the user has given the keyboard answers it.
class WheelOnlyWithFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus())
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// The chooser offers the twelve months the terms allow, so its arrow keys go
// on from 12月 to the next year's 1月 and stop where the terms do.
ScheduleWindow::ScheduleWindow(QWidget* parent)
    : TableWindow(parent, u"お支払い予定表"_s, u"予定表"_s),
      totals(new QLabel(this)),
      monthchoice(new QComboBox(this)),
      model(new ScheduleModel(this)),
      totalsmodel(new ScheduleTotalsModel(this)),
      totalsrow(new FooterRow(view, totalsmodel)) {
    monthchoice->setObjectName(u"初回支払月"_s);
    monthchoice->setAccessibleName(u"初回支払月"_s);
    monthchoice->setFocusPolicy(Qt::StrongFocus);
    monthchoice->installEventFilter(new WheelOnlyWithFocus(monthchoice));
    auto* monthcaption = new QLabel(u"初回支払月(&M)"_s, this);
    monthcaption->setBuddy(monthchoice);
    totals->setObjectName(u"合計"_s);
    // As the plan line above: a plan of the largest figures arriving while
    // the window is open would widen it past the screen. Narrowed, it keeps
    // room for its longest caption on a line.
    totals->setWordWrap(true);
    totals->setMinimumWidth(totals->fontMetrics().horizontalAdvance(u"⑤分割支払金合計 "_s));
    view->setModel(model);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    totalsrow->setObjectName(u"合計行"_s);
    totalsrow->setAccessibleName(u"合計"_s);
    totalsrow->setSpan(0, 0, 1, 2);

    auto* controls = new QHBoxLayout;
    controls->addWidget(totals, 1);
    controls->addWidget(monthcaption);
    controls->addWidget(monthchoice);
    controls->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addLayout(controls);
    auto* rows = new QVBoxLayout;  // the totals close under the rows they sum
    rows->setSpacing(0);
    rows->addWidget(view, 1);
    rows->addWidget(totalsrow);
    layout->addLayout(rows, 1);
    resize(openingsize(*this, {820, 520}));
    showplan(std::nullopt);

    connect(monthchoice, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) emit firstmonthpicked(firstmonthchoices(contract)[static_cast<std::size_t>(i)]);
    });
}

void ScheduleWindow::follow(const PlanState& state) {
    showmonth(state.terms);
    if (state.plan != shown) showplan(state.plan);
}

// A plan whose payments are those shown, such as the same plan from another
// first month under 6回ごと, only renames the months, so the rows the user has
// reached stay in view; other payments fill the table again, from its top.
void ScheduleWindow::showplan(const std::optional<Plan>& plan) {
    shown = plan;
    showsummary(plan);
    if (plan) summary->setText(planline(*plan) + u"　"_s + termsline(plan->terms));
    totals->setText(plan ? totalsline(*plan) : QString());
    totalsrow->setVisible(plan.has_value());
    std::vector<ScheduleRow> rows = plan ? computeschedule(*plan) : std::vector<ScheduleRow>();
    if (rows == model->schedule()) return;
    model->setschedule(std::move(rows), model->firstmonth());
    totalsmodel->settotals(model->schedule());
    fitfigures();
    view->scrollToTop();
}

// No column narrower than the widest figure it or the 合計 line holds: the
// sheet shows amounts whole, and so does the table, sideways past the
// window's width. The largest amounts are in the first year's payments, a
// bonus month among them, and in the 合計 line.
void ScheduleWindow::fitfigures() {
    const QFontMetrics metrics = view->fontMetrics();
    view->horizontalHeader()->setMinimumSectionSize(
        std::max(figureroom(*model, metrics, 12), figureroom(*totalsmodel, metrics)));
}

// The chooser shows the month the terms hold; only the user's own choice is
// announced.
void ScheduleWindow::showmonth(const PaymentTerms& terms) {
    const QSignalBlocker quiet(monthchoice);
    if (terms.contract != contract) {
        contract = terms.contract;
        monthchoice->clear();
        for (const YearMonth month : firstmonthchoices(contract))
            monthchoice->addItem(monthtext(month));
    }
    monthchoice->setCurrentIndex(terms.monthstofirst - earliestfirst);
    model->setfirstmonth(firstmonth(terms));
}

std::string ScheduleWindow::csv() const {
    return schedulecsv(model->schedule(), model->firstmonth());
}

}  // namespace torvika
