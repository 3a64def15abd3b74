#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "modes.h"

class QComboBox;
class QRadioButton;

namespace torvika {

// The settings dialog: which rate method the fee follows and what becomes of
// the fraction of a yen in it. Built for one opening and discarded after.
class status : public QDialog {
    Q_OBJECT

public:
    // OK hands the choice to take, which puts it in effect and answers the
    // settings the file keeps for the next run.
    status(QWidget* parent, Settings current, std::function<Settings(Settings)> take);

    // What the controls show: the user's choice once OK has been pressed.
    Settings chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void OK_Click();
    void キャンセル_Click();

    Settings current;
    std::function<Settings(Settings)> take;
    bool saving = false;  // OK has been pressed: the choice is being kept
    QComboBox* 計算方式_c;
    std::array<QRadioButton*, 3> 計算処理選択;
};

}  // namespace torvika
