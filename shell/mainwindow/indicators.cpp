#include <QLabel>
#include <QStatusBar>

#include "inputarea.h"
#include "mainwindow.h"
#include "twips.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

QLabel* panel(QStatusBar* bar, const QString& name, int stretch) {
    auto* label = new QLabel(bar);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(px(1440));  // widens to fit its text
    bar->addPermanentWidget(label, stretch);
    return label;
}

}  // namespace

// Three panels, left to right: the rate method, the fraction treatment, and
// an empty one taking the rest of the width. All are permanent widgets so
// they keep their order and are never hidden by a passing message.
void MainWindow::buildstatusbar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(u"ステータスバー"_s);
    bar->setSizeGripEnabled(false);
    setStatusBar(bar);
    ratepanel = panel(bar, u"ステータスバー_1"_s, 0);
    roundpanel = panel(bar, u"ステータスバー_2"_s, 0);
    panel(bar, u"ステータスバー_3"_s, 1);
    // Filled now rather than on the first activation, which comes after the
    // first frame and would paint the window a second time.
    refreshindicators();
}

// The label follows the method the fee is computed with; panel 1 and panel 2
// show what the settings dialog would show (see modes.h).
void MainWindow::refreshindicators() {
    inputs->ratemethod()->setText(
        u"(%1)"_s.arg(QString::fromUtf8(methodname(feemethod(planstate.settings)))));
    ratepanel->setText(u"利率計算方式    %1　"_s.arg(
        QString::fromUtf8(methodname(chosenmethod(planstate.settings)))));
    switch (rounding(planstate.settings)) {
        case Rounding::roundup:
            roundpanel->setText(u"円未満処理　　切り上げ　"_s);
            break;
        case Rounding::halfup:
            roundpanel->setText(u"円未満処理　　四捨五入　"_s);
            break;
        case Rounding::truncate:
            roundpanel->setText(u"円未満処理　　切り捨て　"_s);
            break;
    }
}

}  // namespace torvika
