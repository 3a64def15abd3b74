#pragma once

#include <QWidget>
#include <vector>

#include "comparison.h"
#include "plansetup.h"

class QPushButton;
class QTableView;

namespace torvika {

class CompareModel;

// 比較表: up to four plans side by side, in the order added, each figure of
// 案2…案4 with its difference from 案1. A column is adopted into the main
// window or removed by its buttons, or from the keyboard: Left and Right
// choose the column, Enter adopts it, Delete removes it. Ctrl+C copies the
// table, Ctrl+S saves it as CSV; printing and the PDF are the main window's
// to do, with the quote's fields. Esc closes it.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    explicit CompareWindow(QWidget* parent);

    // Adds the plan the setup makes as the next column; false, adding
    // nothing, when maxcompared plans are compared already. A setup that
    // makes no plan is left out.
    bool add(const PlanSetup& setup);
    // The plans compared, in their columns' order, and all of them at once:
    // how many of the setups made no plan and were left out.
    std::vector<PlanSetup> setups() const;
    std::size_t setsetups(const std::vector<PlanSetup>& setups);

    const std::vector<ComparisonRow>& rows() const;
    QTableView* table() const { return view; }
    // The table as tab-separated lines of what it shows, ready to paste.
    QString tabletext() const;

signals:
    void adoptasked(const PlanSetup& setup);
    void printasked();
    void pdfasked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Compared {
        PlanSetup setup;
        Plan plan;
    };

    // Whether the setup made a plan, which is then compared.
    bool addplan(const PlanSetup& setup);
    void refresh(int focus);
    void fitfigures();
    void putbuttons();
    int focusedcolumn() const;
    void adopt(int column);
    void remove(int column);
    void savecsv();

    std::vector<Compared> compared;
    CompareModel* model;
    QTableView* view;
    QPushButton* save;
    QPushButton* print;
    QPushButton* pdf;
};

}  // namespace torvika
