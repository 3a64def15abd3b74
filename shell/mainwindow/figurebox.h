#pragma once

#include <QLineEdit>

namespace torvika {

// A read-only box for one figure of the result sheet. A figure wider than
// the box (a total of a billion yen or more, a count of ten thousand beside
// 回) would lose its leading digits, so ⑤ could look smaller than ④; such a
// figure is set in a smaller size until every digit shows. The text, and
// what is copied from it, stay the same.
class FigureBox : public QLineEdit {
public:
    explicit FigureBox(QWidget* parent);

private:
    void fit(const QString& text);
    int textroom() const;
};

}  // namespace torvika
