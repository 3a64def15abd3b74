#include "resultsheet.h"

#include <QLabel>
#include <QLineEdit>

#include "caption.h"
#include "figurebox.h"
#include "twips.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

struct SheetField {
    FigureId figure;
    int x, y, width;
};

struct SheetLabel {
    QString name;
    QString text;
    int x, y;
};

// Value columns: left at 3000, right at 6120, both 1095 wide. In reading
// order, left column first, which is also the Tab order.
const SheetField sheetfields[] = {
    {FigureId::price, 3000, 480, 1095},
    {FigureId::downpay, 3000, 840, 1095},
    {FigureId::remain, 3000, 1200, 1095},
    // 630 wide and "％）" at 2670 rather than 495 and 2520: a percentage with
    // three decimals («13.538») needs the room to show at full size.
    {FigureId::feerate, 2040, 1560, 630},
    {FigureId::fee, 3000, 1560, 1095},
    {FigureId::insttotal, 3000, 1920, 1095},
    {FigureId::paytotal, 3000, 2280, 1095},
    {FigureId::first, 3000, 2880, 1095},
    {FigureId::latercount, 2160, 3240, 315},
    {FigureId::later, 3000, 3240, 1095},
    {FigureId::bonuscount, 3000, 3600, 1095},
    {FigureId::bonusadd, 3000, 3960, 1095},
    {FigureId::annualpay, 6120, 480, 1095},
    {FigureId::monthlyavg, 6120, 840, 1095},
    {FigureId::payratio, 6120, 1200, 1095},
    {FigureId::annualincome, 6120, 1560, 1095},
    {FigureId::monthlyincome, 6120, 1920, 1095},
};

// Captions at 240 (left) and 4560 (right), units at 4200 and 7320.
const SheetLabel sheetlabels[] = {
    {u"商品代金結果_l"_s, u"①商品代金"_s, 240, 480},
    {u"商品代金結果_u"_s, u"円"_s, 4200, 480},
    {u"頭金結果_l"_s, u"②頭金"_s, 240, 840},
    {u"頭金結果_u"_s, u"円"_s, 4200, 840},
    {u"残金結果_l"_s, u"③残金（①－②）"_s, 240, 1200},
    {u"残金結果_u"_s, u"円"_s, 4200, 1200},
    {u"分割手数料結果_l"_s, u"④分割払手数料（③×"_s, 240, 1560},
    {u"利率結果_u"_s, u"％）"_s, 2670, 1560},
    {u"分割手数料結果_u"_s, u"円"_s, 4200, 1560},
    {u"分割支払金合計結果_l"_s, u"⑤分割支払金合計（③＋④）"_s, 240, 1920},
    {u"分割支払金合計結果_u"_s, u"円"_s, 4200, 1920},
    {u"支払総額結果_l"_s, u"⑥支払総額（①＋④）"_s, 240, 2280},
    {u"支払総額結果_u"_s, u"円"_s, 4200, 2280},
    {u"分割支払金1結果_l"_s, u"１回目分割支払金"_s, 240, 2880},
    {u"分割支払金1回数_u"_s, u"回"_s, 2520, 2880},
    {u"分割支払金1結果_x"_s, u"×"_s, 2760, 2880},
    {u"分割支払金1結果_u"_s, u"円"_s, 4200, 2880},
    {u"分割支払金2結果_l"_s, u"２回目以降分割支払金"_s, 240, 3240},
    {u"回数_u"_s, u"回"_s, 2520, 3240},
    {u"分割支払金2結果_x"_s, u"×"_s, 2760, 3240},
    {u"分割支払金2結果_u"_s, u"円"_s, 4200, 3240},
    {u"ボーナス併用回数結果_l"_s, u"ボーナス併用回数"_s, 240, 3600},
    {u"ボーナス併用回数結果_u"_s, u"回"_s, 4200, 3600},
    {u"ボーナス月加算結果_l"_s, u"ボーナス月の加算額"_s, 240, 3960},
    {u"ボーナス月加算結果_u"_s, u"円"_s, 4200, 3960},
    {u"年間支払額結果_l"_s, u"年間支払額"_s, 4560, 480},
    {u"年間支払額結果_u"_s, u"円"_s, 7320, 480},
    {u"月平均支払額結果_l"_s, u"月平均支払額"_s, 4560, 840},
    {u"月平均支払額結果_u"_s, u"円"_s, 7320, 840},
    {u"平均支払割合結果_l"_s, u"平均支払い割合"_s, 4560, 1200},
    {u"平均支払割合結果_u"_s, u"％"_s, 7320, 1200},
    {u"年収結果_l"_s, u"年収"_s, 4560, 1560},
    {u"年収結果_u"_s, u"円"_s, 7320, 1560},
    {u"平均月収結果_l"_s, u"平均月収"_s, 4560, 1920},
    {u"平均月収結果_u"_s, u"円"_s, 7320, 1920},
};

QLineEdit* figurebox(QWidget* frame, const SheetField& f, const Figure& figure) {
    auto* field = new FigureBox(frame);
    field->setObjectName(QString::fromUtf8(figure.name));
    field->setAccessibleName(QString::fromUtf8(figure.caption));  // what a screen reader says
    field->setAccessibleDescription(field->objectName());
    place(field, f.x, f.y, f.width, boxheight);
    return field;
}

// A figure set inside a caption: «8.31» in "④分割払手数料（③× … ％）", the
// count of later payments before "回 ×". It reads as part of the caption, so
// it has no box, and it reaches left to the end of the caption before it. A
// fee above 100 per cent («116.222») is still wider than the room between
// the captions and is set in a smaller size, as any figure wider than its box.
void inlinefigure(QLineEdit* field, const QLabel* before) {
    field->setFrame(false);
    QPalette clear = field->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(clear);
    const int left = before->geometry().right() + 1;
    field->setGeometry(left, field->y(), field->geometry().right() + 1 - left, field->height());
}

// The "1" of "１回目分割支払金 1 回 ×", in line with the count below it.
void firstcount(QGroupBox* frame, const QLineEdit* count) {
    auto* one = new QLabel(u"1"_s, frame);
    one->setObjectName(u"分割支払金1回数"_s);
    one->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    one->setContentsMargins(0, 0, 2, 0);  // a line edit keeps 2 pixels inside its edge
    one->setGeometry(count->x(), px(2880), count->width(), px(labelheight));
}

}  // namespace

ResultSheet::ResultSheet(QWidget* parent) : QGroupBox(u"計算結果"_s, parent) {
    setObjectName(u"計算結果"_s);
    place(this, 240, 3240 - toolbarstrip, 7695, 4515);
    // The desktop's active-border shade, a step darker than the window face,
    // sets the sheet apart from the inputs above it.
    QPalette shade = palette();
    shade.setColor(QPalette::Window, shade.color(QPalette::Midlight));
    setPalette(shade);
    setAutoFillBackground(true);

    const QLabel* feecaption = nullptr;    // "④分割払手数料（③×"
    const QLabel* latercaption = nullptr;  // "２回目以降分割支払金"
    for (const auto& l : sheetlabels) {
        const QLabel* made = caption(this, l.name, l.text, l.x, l.y);
        if (l.name == u"分割手数料結果_l"_s) feecaption = made;
        if (l.name == u"分割支払金2結果_l"_s) latercaption = made;
    }
    // Read-only line edits rather than labels: a figure can be selected and
    // copied, and screen readers read the text of a read-only box.
    for (const auto& f : sheetfields) {
        QLineEdit*& box = boxes[figureindex(f.figure)];
        box = figurebox(this, f, figure(f.figure));
        reading.push_back(box);
        figures.push_back(f.figure);
    }
    inlinefigure(boxes[figureindex(FigureId::feerate)], feecaption);
    inlinefigure(boxes[figureindex(FigureId::latercount)], latercaption);
    firstcount(this, boxes[figureindex(FigureId::latercount)]);
}

void ResultSheet::showplan(const Plan& plan) { showlook({sheettexts(plan), false}); }

void ResultSheet::dim() { settextcolour(true); }

ResultSheet::Look ResultSheet::look() const {
    Look look{{}, dimmed};
    for (std::size_t i = 0; i < boxes.size(); ++i) look.texts[i] = boxes[i]->text().toStdString();
    return look;
}

void ResultSheet::showlook(const Look& look) {
    for (std::size_t i = 0; i < look.texts.size(); ++i)
        boxes[i]->setText(QString::fromStdString(look.texts[i]));
    settextcolour(look.dimmed);
}

void ResultSheet::clear() {
    for (auto* field : boxes) field->clear();
    settextcolour(false);
}

// Each box keeps a palette of its own (the figures inside captions have a
// clear background), so only its text colour is set.
void ResultSheet::settextcolour(bool dim) {
    dimmed = dim;
    for (auto* field : boxes) {
        QPalette shown = field->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            shown.setColor(group, QPalette::Text,
                           palette().color(dim ? QPalette::Disabled : group, QPalette::Text));
        field->setPalette(shown);
    }
}

}  // namespace torvika
