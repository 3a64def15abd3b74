#include "quotefieldsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QVBoxLayout>
#include <utility>

#include "halfwidthdigits.h"
#include "message.h"
#include "quotefile.h"
#include "rememberedfields.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// 備考 in up to five lines: Enter on the fifth adds none, and what a paste
// brings beyond the fifth is cut off. Shift+Enter starts a line as Enter does,
// not a break within one. Tab leaves the field, as in the others.
class RemarksEdit : public QPlainTextEdit {
public:
    explicit RemarksEdit(QWidget* parent) : QPlainTextEdit(parent) {
        setTabChangesFocus(true);
        setFixedHeight(fontMetrics().lineSpacing() * maxremarklines +
                       2 * (frameWidth() + qRound(document()->documentMargin())) + 2);
        connect(this, &QPlainTextEdit::textChanged, this, &RemarksEdit::cutextralines);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool newline = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (newline && blockCount() >= maxremarklines) return;
        if (newline && event->modifiers() & Qt::ShiftModifier) {
            QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                            event->text());
            QPlainTextEdit::keyPressEvent(&plain);
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    void cutextralines() {
        if (blockCount() <= maxremarklines) return;
        QTextCursor cursor(document()->findBlockByNumber(maxremarklines - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        setTextCursor(cursor);
    }
};

template <typename Field>
Field* named(Field* field, const QString& caption) {
    field->setObjectName(caption);
    field->setAccessibleName(caption);
    return field;
}

// Only the user's own change of a shop's field becomes the shop's: the others
// shown may be a customer's file's, for that quote only. The choice to show
// the income stays as last made.
QuoteFields withshopchanges(QuoteFields shop, const QuoteFields& before, const QuoteFields& after) {
    if (after.shop != before.shop) shop.shop = after.shop;
    if (after.staff != before.staff) shop.staff = after.staff;
    if (after.validdays != before.validdays) shop.validdays = after.validdays;
    shop.showincome = after.showincome;
    return shop;
}

QLineEdit* namefield(QWidget* parent, const QString& caption) {
    auto* field = named(new QLineEdit(parent), caption);
    field->setMaxLength(maxnamelength);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(24, QChar(0x3042))));
    return field;
}

}  // namespace

QuoteFieldsDialog::QuoteFieldsDialog(QWidget* parent)
    : QDialog(parent),
      accepted(rememberedfields()),
      shopaccepted(accepted),
      shopwritten(accepted),
      customer(namefield(this, u"お客様名"_s)),
      product(namefield(this, u"商品名"_s)),
      shop(namefield(this, u"販売店名"_s)),
      staff(namefield(this, u"担当者"_s)),
      validdays(named(new QSpinBox(this), u"有効期限（日数）"_s)),
      remarks(named(new RemarksEdit(this), u"備考"_s)),
      showincome(named(new QCheckBox(u"収入と支払い割合を載せる(&I)"_s, this),
                       u"収入と支払い割合を載せる"_s)) {
    setObjectName(u"見積書の項目"_s);
    setWindowTitle(u"見積書の項目"_s);
    validdays->setRange(0, maxvaliddays);
    validdays->setSpecialValueText(u"なし"_s);  // 0: the quote states no validity date
    takefullwidthdigits(validdays);

    // Each caption with its access key, as in the program's other dialogs:
    // 備考 and the box at the foot are a key away, not six Tabs.
    auto* form = new QFormLayout;
    const std::pair<QWidget*, QString> rows[] = {{customer, u"(&C)"_s},  {product, u"(&G)"_s},
                                                 {shop, u"(&S)"_s},      {staff, u"(&T)"_s},
                                                 {validdays, u"(&V)"_s}, {remarks, u"(&R)"_s}};
    for (const auto& [field, key] : rows) form->addRow(field->accessibleName() + key, field);
    form->addRow(showincome);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(u"OK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"キャンセル"_s);
    for (QAbstractButton* button : buttons->buttons()) button->setAccessibleName(button->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<QuoteFields> QuoteFieldsDialog::ask() {
    fill(accepted);
    customer->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted) return std::nullopt;
    const QuoteFields shown = std::exchange(accepted, typed());
    shopaccepted = withshopchanges(shopaccepted, shown, accepted);
    // The fields serve this quote whether or not they can be kept for the
    // next run.
    if (rememberfields(shopaccepted, shopwritten))
        shopwritten = shopaccepted;
    else
        showmessage(parentWidget(), notkept(u"見積書の項目"_s));
    return accepted;
}

void QuoteFieldsDialog::forgetcustomer() {
    accepted = shopaccepted;
    accepted.customer.clear();
    accepted.product.clear();
    accepted.remarks.clear();
}

void QuoteFieldsDialog::fill(const QuoteFields& fields) {
    customer->setText(fields.customer);
    product->setText(fields.product);
    shop->setText(fields.shop);
    staff->setText(fields.staff);
    validdays->setValue(fields.validdays);
    remarks->setPlainText(fields.remarks.join(u'\n'));
    showincome->setChecked(fields.showincome);
}

// Names on one line without the spaces around them; 備考 a line for each of
// its five, no longer than the file takes, without the empty lines after the
// last one written.
QuoteFields QuoteFieldsDialog::typed() const {
    const auto name = [](const QLineEdit* field) { return oneline(field->text()).trimmed(); };
    QStringList lines;
    for (QTextBlock block = remarks->document()->begin(); block.isValid(); block = block.next())
        lines << oneline(block.text().left(maxinputlength));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    return {name(customer), name(product),          name(shop), name(staff), validdays->value(),
            lines,          showincome->isChecked()};
}

}  // namespace torvika
