#include "inputarea.h"

#include <QLabel>
#include <QLineEdit>

#include "caption.h"
#include "twips.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

struct InputRow {
    QString field;  // object name of the input box
    QString label;  // object name of its caption
    QString caption;
    int labelx, y, fieldx, width, unitx;
    QString unit;
};

// In the order of PlanInput, which is also the Tab order.
const InputRow inputrows[] = {
    {u"商品代金_t"_s, u"商品代金_l"_s, u"商品代金"_s, 600, 720, 2040, 1110, 3240, u"円"_s},
    {u"頭金_t"_s, u"頭金_l"_s, u"頭金"_s, 600, 1200, 2040, 1095, 3240, u"円"_s},
    {u"ボーナス加算額_t"_s, u"ボーナス加算額_l"_s, u"ボーナス加算額"_s, 600, 1680, 2040, 1095, 3240,
     u"円"_s},
    {u"利率_t"_s, u"利率_l"_s, u"利率"_s, 600, 2160, 2040, 675, 2880, u"％"_s},
    {u"支払い回数_t"_s, u"支払回数_l"_s, u"支払い回数"_s, 600, 2640, 2040, 675, 2880, u"回"_s},
    {u"月手取り_t"_s, u"月手取り_l"_s, u"月手取り"_s, 4560, 720, 5880, 1095, 7080, u"円"_s},
    {u"ボーナス手取り_t"_s, u"ボーナス手取り_l"_s, u"ボーナス手取り"_s, 4560, 1200, 5880, 1095,
     7080, u"円"_s},
};

// The input area lies under the toolbar, whose strip its positions include.
QLabel* label(QWidget* area, const QString& name, const QString& text, int x, int y) {
    return caption(area, name, text, x, y - toolbarstrip);
}

QLineEdit* inputbox(QWidget* area, const InputRow& row) {
    // No validator or mask: the reader is lenient on purpose, so «1 000» or
    // «&H64» must reach it exactly as typed.
    auto* field = new QLineEdit(area);
    field->setObjectName(row.field);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An input method that honours the hint offers digits rather than kana
    // conversion. A preference, not the numbers-only hint: the reader takes
    // «&H10», «1,000», «1.5e3» and full-width digits, which an input method
    // limited to digits, sign and decimal point would refuse to type.
    field->setInputMethodHints(Qt::ImhPreferNumbers);
    field->setAccessibleName(row.caption);
    field->setAccessibleDescription(row.field);
    place(field, row.fieldx, row.y - toolbarstrip, row.width, boxheight);
    return field;
}

// Result frame: 3240 twips from the top of the client area.
constexpr int sheettop = 3240;
constexpr int windowwidth = 8160;

}  // namespace

InputArea::InputArea(QWidget* parent) : QWidget(parent) {
    setObjectName(u"入力"_s);
    place(this, 0, 0, windowwidth, sheettop - toolbarstrip);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const InputRow& row = inputrows[i];
        auto* rowcaption = label(this, row.label, row.caption, row.labelx, row.y);
        boxes[i] = inputbox(this, row);
        rowcaption->setBuddy(boxes[i]);
        QString unitname = row.field;
        unitname.replace(u"_t"_s, u"_u"_s);
        label(this, unitname, row.unit, row.unitx, row.y);
    }
    // Between the "利率" caption and its box; its text follows the rate method.
    methodlabel = label(this, u"利率計算方式"_s, QString(), 1080, 2160);
    methodlabel->resize(px(2040 - 1080), methodlabel->height());
}

InputTexts InputArea::texts() const {
    InputTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = boxes[i]->text().toStdString();
    return texts;
}

void InputArea::settexts(const InputTexts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        boxes[i]->setText(QString::fromStdString(texts[i]));
}

void InputArea::clear() {
    for (auto* field : boxes) field->clear();
}

}  // namespace torvika
