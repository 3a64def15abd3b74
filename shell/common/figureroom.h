#pragma once

#include <limits>

class QAbstractItemModel;
class QFontMetrics;

namespace torvika {

// The room a column needs for the widest text in the first rows of a model:
// the text, and space either side to tell neighbouring figures apart.
int figureroom(const QAbstractItemModel& model, const QFontMetrics& metrics,
               int rows = std::numeric_limits<int>::max());

}  // namespace torvika
