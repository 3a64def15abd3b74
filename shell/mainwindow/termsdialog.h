#pragma once

#include <QDialog>
#include <optional>

#include "terms.h"

class QComboBox;
class QDateEdit;
class QRadioButton;
class QSpinBox;

namespace torvika {

// The dialog お支払い条件: the contract date, the first payment month, the
// pay day and the bonus months. Built for one opening and discarded after.
class TermsDialog : public QDialog {
public:
    TermsDialog(QWidget* parent, const PaymentTerms& current);

    // What the controls show: the user's choice once OK has been pressed.
    PaymentTerms chosen() const;

private:
    void showfirstmonths(int monthstofirst);
    void showbonusrule();

    QDateEdit* contract;
    QComboBox* first;
    QSpinBox* payday;
    QRadioButton* everysixth;
    QRadioButton* chosenmonths;
    QComboBox* bonusmonth1;
    QComboBox* bonusmonth2;
};

// Opens the dialog modally over parent, showing the terms in effect, and
// returns when it closes: the user's choice after OK, nothing after
// キャンセル or Esc.
std::optional<PaymentTerms> runtermsdialog(QWidget* parent, const PaymentTerms& current);

}  // namespace torvika
