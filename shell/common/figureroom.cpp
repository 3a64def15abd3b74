/*
 * Measures the widest display text in every column of a model's first rows, then adds two average
 * character widths as space.
 */
#include "figureroom.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <algorithm>

namespace torvika {

int figureroom(const QAbstractItemModel& model, const QFontMetrics& metrics, int rows) {
    int widest = 0;
    // Rows past the model's own count are skipped, so the default maximum means all rows; an empty
    // model gives only the added space.
    for (int r = 0; r < std::min(rows, model.rowCount()); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            widest =
                std::max(widest, metrics.horizontalAdvance(model.index(r, c).data().toString()));
    return widest + 2 * metrics.averageCharWidth();
}

}  // namespace torvika
