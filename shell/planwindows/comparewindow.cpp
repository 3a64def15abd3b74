/*
 * Keeps a list of compared plans, each a setup together with the plan computed from it, and shows
 * them through CompareModel. The table's last row holds an adopt button and a remove button for
 * each plan. Every change to the list goes through refresh, which rebuilds the model rows, widens
 * the columns to fit their figures, recreates the button widgets and places the current column. A
 * setup whose plan fails to compute is never kept. An event filter on the table lets Enter adopt
 * and Delete remove the focused column, and Copy puts the table on the clipboard as tab-separated
 * text.
 */
#include "comparewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "comparemodel.h"
#include "csv.h"
#include "figureroom.h"
#include "planwindow.h"
#include "savebytes.h"
#include "windowbutton.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {}  // namespace

CompareWindow::CompareWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      model(new CompareModel(this)),
      view(new QTableView(this)),
      save(windowbutton(u"CSV保存(&S)..."_s, u"CSV保存"_s, this)),
      print(windowbutton(u"印刷(&P)..."_s, u"印刷"_s, this)),
      pdf(windowbutton(u"PDFに保存(&D)..."_s, u"PDFに保存"_s, this)) {
    setObjectName(u"比較表"_s);
    setWindowTitle(u"比較表"_s);
    view->setObjectName(u"比較"_s);
    view->setAccessibleName(u"比較表"_s);
    view->setModel(model);
    // The keyboard chooses a whole plan; Tab leaves the table for the buttons.
    view->setSelectionBehavior(QAbstractItemView::SelectColumns);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->horizontalHeader()->setHighlightSections(false);
    // Rows as high as a line of figures, the buttons' row as high as they are.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Six pixels above one text line leave room around each figure.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // The filter sees key presses before the view does, so Enter, Delete and Copy act on whole
    // plans.
    view->installEventFilter(this);
    auto* hint = new QLabel(
        u"列を選んで Enter キーでその案で計算、Delete キーで比較表から削除します。"_s, this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(hint, 1);
    controls->addWidget(save);
    controls->addWidget(print);
    controls->addWidget(pdf);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addLayout(controls);
    resize(openingsize(*this, {900, 480}));

    connect(save, &QPushButton::clicked, this, &CompareWindow::savecsv);
    connect(print, &QPushButton::clicked, this, &CompareWindow::printasked);
    connect(pdf, &QPushButton::clicked, this, &CompareWindow::pdfasked);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this, this, &CompareWindow::savecsv);
    // With no plans yet, this leaves the save, print and PDF buttons disabled.
    refresh(0);
}

bool CompareWindow::add(const PlanSetup& setup) {
    // A full list refuses the setup without computing it.
    if (compared.size() >= maxcompared) return false;
    addplan(setup);
    // Focus goes to the new plan, which is the last column.
    refresh(static_cast<int>(compared.size()) - 1);
    return true;
}

std::vector<PlanSetup> CompareWindow::setups() const {
    std::vector<PlanSetup> out;
    for (const Compared& c : compared) out.push_back(c.setup);
    return out;
}

// Once the list is full, the remaining setups are dropped uncounted; leftout counts only setups
// whose plan failed while there was still room.
std::size_t CompareWindow::setsetups(const std::vector<PlanSetup>& setups) {
    compared.clear();
    std::size_t leftout = 0;
    for (const PlanSetup& setup : setups)
        if (compared.size() < maxcompared && !addplan(setup)) ++leftout;
    refresh(0);
    return leftout;
}

const std::vector<ComparisonRow>& CompareWindow::rows() const { return model->table(); }

bool CompareWindow::addplan(const PlanSetup& setup) {
    // Each plan is recomputed from its own texts, settings and terms, not from the main window's.
    const PlanResult result = computeplan(readinput(setup.texts), setup.settings, setup.terms);
    const Plan* plan = std::get_if<Plan>(&result);
    if (plan) compared.push_back({setup, *plan});
    return plan != nullptr;
}

// The table again, the keyboard on the column focus, or on the nearest one
// that is left.
void CompareWindow::refresh(int focus) {
    std::vector<Plan> plans;
    for (const Compared& c : compared) plans.push_back(c.plan);
    const int count = static_cast<int>(plans.size());
    model->setrows(comparisonrows(plans), count);
    fitfigures();
    // Runs after setrows, because it reads the new column count and the new button row.
    putbuttons();
    for (QPushButton* b : {save, print, pdf}) b->setEnabled(count > 0);
    // Example: removing column 2 of three plans leaves two, so a focus of 2 clamps to column 1.
    if (count > 0) view->setCurrentIndex(model->index(0, std::clamp(focus, 0, count - 1)));
}

// No plan's column narrower than its widest figure with its difference: cut
// short, a difference reads as another number. Past the window's width, the
// table scrolls sideways.
void CompareWindow::fitfigures() {
    view->horizontalHeader()->setMinimumSectionSize(figureroom(*model, view->fontMetrics()));
}

// Under each plan, its two buttons, which Tab reaches from the table before
// the window's own.
void CompareWindow::putbuttons() {
    QWidget* previous = view;
    for (int column = 0; column < model->columnCount(); ++column) {
        // Has no parent until setIndexWidget hands it to the view.
        auto* cell = new QWidget;
        auto* adoptbutton =
            windowbutton(u"この案で計算"_s, u"この案で計算_%1"_s.arg(column + 1), cell);
        auto* removebutton = windowbutton(u"削除"_s, u"削除_%1"_s.arg(column + 1), cell);
        adoptbutton->setAccessibleName(u"案%1 この案で計算"_s.arg(column + 1));
        removebutton->setAccessibleName(u"案%1 削除"_s.arg(column + 1));
        // The buttons are rebuilt on every refresh, so the captured column matches the plan's
        // current position.
        connect(adoptbutton, &QPushButton::clicked, this, [this, column] { adopt(column); });
        connect(removebutton, &QPushButton::clicked, this, [this, column] { remove(column); });
        auto* buttons = new QHBoxLayout(cell);
        buttons->setContentsMargins(2, 2, 2, 2);
        buttons->addWidget(adoptbutton);
        buttons->addWidget(removebutton);
        view->setIndexWidget(model->index(model->buttonrow(), column), cell);
        // Overrides the fixed default height for the buttons' row alone.
        view->setRowHeight(model->buttonrow(), cell->sizeHint().height());
        for (QPushButton* b : {adoptbutton, removebutton}) {
            // Chains Tab from the table through each plan's two buttons, in column order.
            setTabOrder(previous, b);
            previous = b;
        }
    }
}

int CompareWindow::focusedcolumn() const {
    const QModelIndex current = view->currentIndex();
    // -1 when no column is current; adopt and remove ignore it through their range checks.
    return current.isValid() ? current.column() : -1;
}

void CompareWindow::adopt(int column) {
    if (column >= 0 && column < static_cast<int>(compared.size()))
        emit adoptasked(compared[static_cast<std::size_t>(column)].setup);
}

void CompareWindow::remove(int column) {
    if (column < 0 || column >= static_cast<int>(compared.size())) return;
    compared.erase(compared.begin() + column);
    // Focus stays at the same column, which now holds the next plan, or else the new last one.
    refresh(column);
    // The clicked button was replaced in the rebuild, so the keyboard returns to the table.
    view->setFocus();
}

void CompareWindow::savecsv() {
    // Ctrl+S reaches this even while the button is disabled.
    if (compared.empty()) return;
    savebytes(this, u"CSV保存"_s, u"比較表.csv"_s, u"CSV (*.csv)"_s,
              [this] { return comparisoncsv(rows()); });
}

QString CompareWindow::tabletext() const {
    // A leading empty cell sits above the captions' column.
    QStringList cells = {QString()};
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    QString text = cells.join(u'\t') + u'\n';
    // The loop stops before the buttons' row, so only captions and figures are copied.
    for (int row = 0; row < model->buttonrow(); ++row) {
        cells = {model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString()};
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

bool CompareWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            if (!compared.empty()) QApplication::clipboard()->setText(tabletext());
            // Copy is consumed even when the table is empty, so the view's own copy never runs.
            return true;
        }
        // A key a button of the table leaves unused comes here too; it is not
        // meant for the column chosen in the table.
        const bool plain =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        if (plain && view->hasFocus()) {
            switch (key->key()) {
                case Qt::Key_Delete:
                    remove(focusedcolumn());
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    adopt(focusedcolumn());
                    return true;
                default:
                    break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each time the window opens, the keyboard starts in the table, where Enter
// and Delete act on a plan, not on a button left focused when it closed.
void CompareWindow::showEvent(QShowEvent* event) {
    // Only a show the program asks for moves the focus; a spontaneous show from the window system
    // leaves it where it was.
    if (!event->spontaneous()) view->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

void CompareWindow::hideEvent(QHideEvent* event) {
    handbackkeyboard(*this, *event);
    QWidget::hideEvent(event);
}

void CompareWindow::keyPressEvent(QKeyEvent* event) {
    // Esc with no modifiers closes the window; every other key goes to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace torvika
