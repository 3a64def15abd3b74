#pragma once

#include <QGroupBox>
#include <array>
#include <vector>

#include "figures.h"

class QLineEdit;

namespace torvika {

// The frame 計算結果: the 17 figures of a plan in read-only boxes, with
// their captions and units, laid out in twips.
class ResultSheet : public QGroupBox {
public:
    explicit ResultSheet(QWidget* parent);

    void showplan(const Plan& plan);
    // The figures stay, in the palette's disabled text colour: they no
    // longer answer the inputs. The next plan or clear() shows them as usual.
    void dim();
    void clear();
    // What the sheet shows, to be shown again just as it was.
    struct Look {
        SheetTexts texts;
        bool dimmed = false;
    };
    Look look() const;
    void showlook(const Look& look);

    // The boxes in reading order, left column first, which is the Tab order.
    const std::vector<QLineEdit*>& taborder() const { return reading; }
    // Their figures, in the same order.
    const std::vector<FigureId>& readingorder() const { return figures; }

private:
    void settextcolour(bool dim);

    std::array<QLineEdit*, planfigures.size()> boxes{};
    bool dimmed = false;
    std::vector<QLineEdit*> reading;
    std::vector<FigureId> figures;
};

}  // namespace torvika
