#pragma once

#include <QDialog>
#include <optional>

#include "quotefields.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace torvika {

// 見積書の項目, asked before the quote is printed or saved. It shows what was
// last accepted: the shop's fields as remembered between runs, the
// customer's as given since the last New.
class QuoteFieldsDialog : public QDialog {
    Q_OBJECT

public:
    explicit QuoteFieldsDialog(QWidget* parent);

    // The fields after OK, which the shop's are remembered from; nothing
    // after キャンセル, which leaves everything as it was.
    std::optional<QuoteFields> ask();
    // The next customer's quote starts without the last one's name, product
    // and remarks, and with the shop's fields as the shop last accepted them,
    // not as a customer's file brought them.
    void forgetcustomer();
    // As last accepted: what a quote and the customer's file state.
    const QuoteFields& current() const { return accepted; }
    // A customer's file's fields in place of those accepted, shown the next
    // time; the shop's remembered fields change only where the user changes
    // them.
    void takefields(const QuoteFields& fields) { accepted = fields; }

private:
    void fill(const QuoteFields& fields);
    QuoteFields typed() const;

    QuoteFields accepted;
    QuoteFields shopaccepted;  // as last accepted here, before any file's
    QuoteFields shopwritten;   // as the per-user configuration last took them
    QLineEdit* customer;
    QLineEdit* product;
    QLineEdit* shop;
    QLineEdit* staff;
    QSpinBox* validdays;
    QPlainTextEdit* remarks;
    QCheckBox* showincome;
};

}  // namespace torvika
