#include "budgetwindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "budget.h"
#include "parsenum.h"
#include "planline.h"
#include "render.h"
#include "spoken.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// The two monthly payments of the plan an answer leads to, so the user sees
// how close to the budget it comes.
QString payments(const Plan& plan) {
    return u"1回目 %1、2回目以降 %2"_s.arg(yentext(plan.first), yentext(plan.later));
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(spoken(caption));
    b->setAutoDefault(false);
    return b;
}

QLabel* answerline(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

BudgetWindow::BudgetWindow(QWidget* parent)
    : PlanWindow(parent),
      budget(new QLineEdit(this)),
      countanswer(answerline(this, u"最少回数"_s)),
      usecount(button(this, u"この回数で計算(&N)"_s, u"この回数で計算"_s)),
      priceanswer(answerline(this, u"最高代金"_s)),
      useprice(button(this, u"この代金で計算(&P)"_s, u"この代金で計算"_s)) {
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

    auto* layout = new QGridLayout(this);
    layout->addWidget(about, 0, 0, 1, 4);
    layout->addWidget(caption, 1, 0);
    layout->addWidget(budget, 1, 1);
    layout->addWidget(new QLabel(u"円"_s, this), 1, 2);
    layout->addWidget(countanswer, 2, 0, 1, 3);
    layout->addWidget(usecount, 2, 3);
    layout->addWidget(priceanswer, 3, 0, 1, 3);
    layout->addWidget(useprice, 3, 3);
    layout->setColumnStretch(2, 1);

    // Room for the longer answers, so the window does not widen as they come.
    resize(680, sizeHint().height());

    connect(budget, &QLineEdit::textChanged, this, &BudgetWindow::answer);
    connect(usecount, &QPushButton::clicked, this,
            [this] { emit inputpicked(Input::count, QString::number(fewest->input.count)); });
    connect(useprice, &QPushButton::clicked, this, [this] {
        emit inputpicked(Input::price, QString::fromStdString(plainyen(highest->input.price)));
    });
    answer();
}

void BudgetWindow::follow(const PlanState& state) {
    typed = readinput(state.texts);
    current = state.settings;
    terms = state.terms;
    answer();
}

// Both answers follow every edit of the budget; with no budget typed there
// is nothing to answer yet.
void BudgetWindow::answer() {
    const bool asked = !budget->text().trimmed().isEmpty();
    const double monthly = parsenum(budget->text().toStdString());
    fewest = asked ? fewestpayments(typed, current, monthly, terms) : std::nullopt;
    highest = asked ? highestprice(typed, current, monthly, terms) : std::nullopt;
    usecount->setEnabled(fewest.has_value());
    useprice->setEnabled(highest.has_value());
    if (!asked) {
        countanswer->clear();
        priceanswer->clear();
        return;
    }
    if (fewest) {
        countanswer->setText(
            u"最少の支払回数　%1回（%2）"_s.arg(fewest->input.count).arg(payments(*fewest)));
    } else {
        countanswer->setText(u"この予算で収まる支払回数はありません"_s);
    }
    priceanswer->setText(priceline());
}

// The price answer holds for the count typed in the main window, so it names
// it; without a count no price can answer.
QString BudgetWindow::priceline() const {
    if (!highest) {
        return typed.count > 0
                   ? u"%1回払いでこの予算に収まる商品代金はありません"_s.arg(typed.count)
                   : u"この予算で収まる商品代金はありません"_s;
    }
    return u"最高の商品代金　%1（%2回払い、%3）"_s.arg(yentext(highest->input.price))
        .arg(typed.count)
        .arg(payments(*highest));
}

}  // namespace torvika
