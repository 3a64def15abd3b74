#include "termsdialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "halfwidthdigits.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// A control is found by its caption, and a screen reader names it so.
template <class Control>
Control* named(Control* control, const QString& caption) {
    control->setObjectName(caption);
    control->setAccessibleName(caption);
    return control;
}

QLabel* caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

QString monthtext(int month) { return u"%1月"_s.arg(month); }

// The twelve calendar months, after 「なし」 for the second bonus month.
QComboBox* monthlist(QWidget* parent, bool withnone) {
    auto* list = new QComboBox(parent);
    if (withnone) list->addItem(u"なし"_s, nomonth);
    for (int month = 1; month <= 12; ++month) list->addItem(monthtext(month), month);
    return list;
}

CalendarDate dateof(QDate date) { return {date.year(), date.month(), date.day()}; }

}  // namespace

TermsDialog::TermsDialog(QWidget* parent, const PaymentTerms& current)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      contract(named(new QDateEdit(this), u"契約日"_s)),
      first(named(new QComboBox(this), u"初回お支払い月"_s)),
      payday(named(new QSpinBox(this), u"お支払い日"_s)) {
    setObjectName(u"お支払い条件"_s);
    setWindowTitle(u"お支払い条件"_s);

    contract->setDisplayFormat(u"yyyy年M月d日"_s);
    contract->setCalendarPopup(true);
    // Only dates a saved quote can hold: a quote with any other could not
    // be opened again.
    contract->setDateRange(QDate(earliestcontractyear, 1, 1), QDate(latestcontractyear, 12, 31));
    contract->setDate(QDate(current.contract.year, current.contract.month, current.contract.day));
    showfirstmonths(current.monthstofirst);
    payday->setRange(1, 31);
    payday->setPrefix(u"毎月"_s);
    payday->setSuffix(u"日"_s);
    payday->setValue(current.payday);
    takefullwidthdigits(contract);
    takefullwidthdigits(payday);

    auto* dates = new QFormLayout;
    dates->addRow(caption(u"契約日(&D)"_s, contract), contract);
    dates->addRow(caption(u"初回お支払い月(&F)"_s, first), first);
    dates->addRow(caption(u"お支払い日(&P)"_s, payday), payday);

    auto* bonus = named(new QGroupBox(u"ボーナス月"_s, this), u"ボーナス月"_s);
    everysixth = named(new QRadioButton(u"6回ごと(&6)"_s, bonus), u"6回ごと"_s);
    chosenmonths = named(new QRadioButton(u"指定月(&M)"_s, bonus), u"指定月"_s);
    bonusmonth1 = named(monthlist(bonus, false), u"ボーナス月1"_s);
    bonusmonth2 = named(monthlist(bonus, true), u"ボーナス月2"_s);
    (current.bonusrule == BonusRule::everysixth ? everysixth : chosenmonths)->setChecked(true);
    bonusmonth1->setCurrentIndex(bonusmonth1->findData(current.bonusmonths[0]));
    bonusmonth2->setCurrentIndex(bonusmonth2->findData(current.bonusmonths[1]));
    auto* months = new QFormLayout;
    months->setContentsMargins(everysixth->sizeHint().height(), 0, 0, 0);  // under 指定月
    months->addRow(caption(u"ボーナス月1(&1)"_s, bonusmonth1), bonusmonth1);
    months->addRow(caption(u"ボーナス月2(&2)"_s, bonusmonth2), bonusmonth2);
    auto* bonuslayout = new QVBoxLayout(bonus);
    bonuslayout->addWidget(everysixth);
    bonuslayout->addWidget(chosenmonths);
    bonuslayout->addLayout(months);
    showbonusrule();

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"OK"_s);
    ok->setDefault(true);
    buttons->addButton(u"キャンセル"_s, QDialogButtonBox::RejectRole)
        ->setObjectName(u"キャンセル"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(dates);
    layout->addWidget(bonus);
    layout->addWidget(buttons);

    // A new contract date moves the first payment with it: the same number
    // of months after the contract.
    connect(contract, &QDateEdit::dateChanged, this,
            [this] { showfirstmonths(first->currentIndex() + earliestfirst); });
    connect(chosenmonths, &QRadioButton::toggled, this, &TermsDialog::showbonusrule);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The months the first payment may fall in, from the contract date shown.
void TermsDialog::showfirstmonths(int monthstofirst) {
    first->clear();
    for (const YearMonth month : firstmonthchoices(dateof(contract->date())))
        first->addItem(u"%1年%2"_s.arg(month.year).arg(monthtext(month.month)));
    first->setCurrentIndex(monthstofirst - earliestfirst);
}

// The months are chosen only under 指定月; under 6回ごと they keep what was
// chosen before, or 7月 and 12月.
void TermsDialog::showbonusrule() {
    bonusmonth1->setEnabled(chosenmonths->isChecked());
    bonusmonth2->setEnabled(chosenmonths->isChecked());
}

PaymentTerms TermsDialog::chosen() const {
    PaymentTerms terms;
    terms.contract = dateof(contract->date());
    terms.monthstofirst = first->currentIndex() + earliestfirst;
    terms.payday = payday->value();
    terms.bonusrule = chosenmonths->isChecked() ? BonusRule::chosenmonths : BonusRule::everysixth;
    terms.bonusmonths = {bonusmonth1->currentData().toInt(), bonusmonth2->currentData().toInt()};
    return terms;
}

std::optional<PaymentTerms> runtermsdialog(QWidget* parent, const PaymentTerms& current) {
    std::optional<PaymentTerms> chosen;
    {
        TermsDialog dialog(parent, current);
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.chosen();
    }
    // The window the dialog was opened from takes the keyboard again, so its
    // shortcuts work at once, also where no window manager hands it back.
    if (parent) parent->activateWindow();
    return chosen;
}

}  // namespace torvika
