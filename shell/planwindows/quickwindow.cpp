#include "quickwindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "csv.h"
#include "feechart.h"
#include "message.h"
#include "quickmodel.h"
#include "rowtable.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

std::vector<FeePoint> feesof(const std::vector<QuickRow>& rows) {
    std::vector<FeePoint> fees;
    for (const QuickRow& row : rows) {
        if (const auto* plan = std::get_if<Plan>(&row.result))
            fees.push_back({row.count, plan->fee});
    }
    return fees;
}

}  // namespace

QuickWindow::QuickWindow(QWidget* parent)
    : TableWindow(parent, u"回数別早見表"_s, u"早見表"_s),
      model(new QuickModel(this)),
      chart(new FeeChart(this)) {
    view->setModel(model);
    // Headers that stay as they are whatever the selection, and rows as close
    // as a list's, so all the counts fit without scrolling.
    view->horizontalHeader()->setHighlightSections(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    chart->setObjectName(u"手数料グラフ"_s);
    chart->setAccessibleName(u"回数別の手数料のグラフ"_s);
    auto* hint =
        new QLabel(u"行を選んで Enter キーかダブルクリックで、その回数で計算します。"_s, this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(hint, 1);
    controls->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(view, 3);
    layout->addWidget(chart, 2);
    layout->addLayout(controls);
    resize(openingsize(*this, {900, 640}));
    showplan(std::nullopt, shownsettings);

    connect(view, &QAbstractItemView::activated, this, &QuickWindow::pick);
    // A point of the chart leads to its row, where Enter takes the count.
    connect(chart, &FeeChart::picked, this, [this](int count) {
        selectcount(count);
        view->setFocus();
    });
}

// A change of what the table does not show leaves the user's place in it.
// The plan holds the terms it was made under, which the table follows.
void QuickWindow::follow(const PlanState& state) {
    if (state.plan == shown && state.settings == shownsettings) return;
    showplan(state.plan, state.settings);
}

// Opened again, the window starts from the count on the sheet, not from the
// row the user last moved to and left without choosing.
void QuickWindow::showEvent(QShowEvent* event) {
    if (shown && !event->spontaneous()) selectcount(shown->input.count);
    TableWindow::showEvent(event);
}

// The table is the plan on the sheet with only the count changed; the row of
// that count is the one selected, ready for the arrow keys.
void QuickWindow::showplan(const std::optional<Plan>& plan, Settings settings) {
    shown = plan;
    shownsettings = settings;
    view->clearSpans();
    showsummary(plan);
    if (!plan) {
        model->settable({});
        chart->setfees({}, 0);
        return;
    }
    model->settable(quicktable(plan->input, settings, plan->terms));
    chart->setfees(feesof(model->table()), plan->input.count);
    for (int r = 0; r < model->rowCount(); ++r) {
        if (std::holds_alternative<Rejection>(model->table()[static_cast<std::size_t>(r)].result))
            view->setSpan(r, 1, 1, model->columnCount() - 1);
    }
    fitcolumns();
    // Opening, every column and no empty band after them, unless that is
    // wider than the screen, where the table scrolls sideways instead.
    if (!isVisible()) resize(openingsize(*this, {tablewidth(), height()}));
    selectcount(plan->input.count);
}

// Through the selection model, not the view: the view reads the keys held,
// and with Ctrl down it would toggle the row off again.
void QuickWindow::selectcount(int count) {
    const QModelIndex row = model->index(model->rowof(count), 0);
    view->selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(row);
}

// Every column as wide as its header or its widest figure, with room to
// tell neighbouring figures apart.
void QuickWindow::fitcolumns() {
    view->resizeColumnsToContents();
    const int room = 2 * view->fontMetrics().averageCharWidth();
    QHeaderView* header = view->horizontalHeader();
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, header->sectionSize(c) + room);
}

// The width at which the window shows every column and no empty band after
// them.
int QuickWindow::tablewidth() const {
    const QMargins margins = layout()->contentsMargins();
    return view->horizontalHeader()->length() + 2 * view->frameWidth() +
           view->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
}

// A count the plan refuses has no figures to show on the sheet; choosing it
// tells why in full, where its row has room for a few words only.
void QuickWindow::pick(const QModelIndex& index) {
    const QuickRow& row = model->table()[static_cast<std::size_t>(index.row())];
    if (const auto* rejection = std::get_if<Rejection>(&row.result)) {
        showmessage(this, QString::fromStdString(rejection->message));
        return;
    }
    emit countpicked(row.count);
}

std::string QuickWindow::csv() const { return quickcsv(model->table()); }

}  // namespace torvika
