#include "budgetwindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "budget.h"
#include "figures.h"
#include "parsenum.h"
#include "planline.h"
#include "render.h"
#include "windowbutton.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// The two monthly payments of the plan an answer leads to, so the user sees
// how close to the budget it comes; a single payment has no second.
QString payments(const Plan& plan) {
    if (plan.input.count <= 1) return u"1回目 %1"_s.arg(yentext(plan.first));
    return u"1回目 %1、2回目以降 %2"_s.arg(yentext(plan.first), yentext(plan.later));
}

// A long answer takes a second line rather than widening the window.
QLabel* answerline(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

// An answer the result sheet could not show whole is reported, never
// adopted.
bool adoptable(const std::optional<Plan>& plan) { return plan && fitssheet(*plan); }

const QString toolargeline = u"表示できる範囲を超えています"_s;

// Inputs no budget can mend: a 商品代金 that is none or below the 頭金, or a
// rate that is none, refuse the plan whatever the count; those and a count
// that is none refuse it whatever the price. The main window's own message
// then says what to mend.
std::optional<QString> unmendable(const PlanInput& input, Settings settings,
                                  const PaymentTerms& terms) {
    const PlanResult result = computeplan(input, settings, terms);
    const auto* refused = std::get_if<Rejection>(&result);
    if (!refused) return std::nullopt;
    switch (refused->reason) {
        case RejectReason::price:
        case RejectReason::downpay:
        case RejectReason::rate:
        case RejectReason::count:
            return QString::fromStdString(refused->message);
        default:
            return std::nullopt;
    }
}

}  // namespace

BudgetWindow::BudgetWindow(QWidget* parent)
    : PlanWindow(parent),
      noplan(new QLabel(noplanline(), this)),
      budget(new QLineEdit(this)),
      countanswer(answerline(this, u"最少回数"_s)),
      usecount(windowbutton(u"この回数で計算(&N)"_s, u"この回数で計算"_s, this)),
      priceanswer(answerline(this, u"最高代金"_s)),
      useprice(windowbutton(u"この代金で計算(&P)"_s, u"この代金で計算"_s, this)) {
    setObjectName(u"予算から計算"_s);
    setWindowTitle(u"予算から計算"_s);

    budget->setObjectName(u"月々の予算"_s);
    budget->setAccessibleName(u"月々の予算"_s);
    budget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    budget->setInputMethodHints(Qt::ImhPreferNumbers);
    budget->setMaximumWidth(budget->fontMetrics().horizontalAdvance(u"0"_s) * 14);
    auto* caption = new QLabel(u"月々の予算(&M)"_s, this);
    caption->setBuddy(budget);
    auto* about = new QLabel(
        u"1回目と2回目以降の分割支払金（ボーナス加算を除く）が予算に収まる計画を、\n"
        u"メイン画面のほかの入力から求めます。"_s,
        this);

    noplan->setObjectName(u"計画"_s);

    auto* layout = new QGridLayout(this);
    layout->addWidget(noplan, 0, 0, 1, 4);
    layout->addWidget(about, 1, 0, 1, 4);
    layout->addWidget(caption, 2, 0);
    layout->addWidget(budget, 2, 1);
    layout->addWidget(new QLabel(u"円"_s, this), 2, 2);
    layout->addWidget(countanswer, 3, 0, 1, 3);
    layout->addWidget(usecount, 3, 3);
    layout->addWidget(priceanswer, 4, 0, 1, 3);
    layout->addWidget(useprice, 4, 3);
    layout->setColumnStretch(2, 1);

    // Room for the longer answers, so the window does not widen as they come.
    resize(openingsize(*this, {680, sizeHint().height()}));

    connect(budget, &QLineEdit::textChanged, this, &BudgetWindow::answer);
    connect(usecount, &QPushButton::clicked, this,
            [this] { emit inputpicked(Input::count, QString::number(fewest->input.count)); });
    connect(useprice, &QPushButton::clicked, this, [this] {
        emit inputpicked(Input::price, QString::fromStdString(plainyen(highest->input.price)));
    });
    answer();
}

// The answers still start from the inputs as typed; without a plan the
// window says so, as the other plan windows do.
void BudgetWindow::follow(const PlanState& state) {
    noplan->setVisible(!state.plan);
    typed = readinput(state.texts);
    current = state.settings;
    terms = state.terms;
    answer();
}

// Both answers follow every edit of the budget. With no budget typed there
// is nothing to answer yet; a budget that is no amount above 0 gets one
// line asking for one.
void BudgetWindow::answer() {
    const QString text = budget->text();
    const double monthly = parsenum(text.toStdString());
    const bool asked = !text.trimmed().isEmpty();
    const bool readable = std::isfinite(monthly) && monthly > 0;
    fewest = asked && readable ? fewestpayments(typed, current, monthly, terms) : std::nullopt;
    highest = asked && readable ? highestprice(typed, current, monthly, terms) : std::nullopt;
    usecount->setEnabled(adoptable(fewest));
    useprice->setEnabled(adoptable(highest));
    countanswer->setText(!asked      ? QString()
                         : !readable ? u"月々の予算を正しく入力してください"_s
                                     : countline());
    priceanswer->setText(asked && readable ? priceline() : QString());
    // An answer on two lines makes the window taller, never wider.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height()) resize(width(), needed);
}

QString BudgetWindow::countline() const {
    if (!fewest) {
        PlanInput anycount = typed;
        anycount.count = 1;
        return unmendable(anycount, current, terms)
            .value_or(u"この予算で収まる支払回数はありません"_s);
    }
    if (!adoptable(fewest)) return toolargeline;
    return u"最少の支払回数　%1回（%2）"_s.arg(fewest->input.count).arg(payments(*fewest));
}

// The price answer holds for the count typed in the main window, so it names
// it.
QString BudgetWindow::priceline() const {
    if (!highest) {
        PlanInput anyprice = typed;
        anyprice.price = std::max(typed.downpay, 0.0) + 1;
        if (const auto why = unmendable(anyprice, current, terms)) return *why;
        return u"%1回払いでこの予算に収まる商品代金はありません"_s.arg(typed.count);
    }
    if (!adoptable(highest)) return toolargeline;
    return u"最高の商品代金　%1（%2回払い、%3）"_s.arg(yentext(highest->input.price))
        .arg(typed.count)
        .arg(payments(*highest));
}

}  // namespace torvika
