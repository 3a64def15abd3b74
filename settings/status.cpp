#include "status.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "message.h"
#include "settings.h"
#include "twips.h"

namespace torvika {
namespace {

// A drop-down list that shows where the keyboard is: the desktop style draws
// no focus frame on a list that cannot be typed into.
class FramedList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override {
        QComboBox::paintEvent(event);
        if (!hasFocus()) return;
        QStyleOptionComboBox list;
        initStyleOption(&list);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = palette().color(QPalette::Button);
        focus.rect = style()->subElementRect(QStyle::SE_ComboBoxFocusRect, &list, this);
        QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};

// Tab enters a group of options at the chosen one; the arrow keys move
// between them.
void tabtochosen(const std::array<QRadioButton*, 3>& options) {
    for (auto* option : options) {
        QObject::connect(option, &QRadioButton::toggled, option, [option](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
        option->setFocusPolicy(Qt::ClickFocus);
    }
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption,
                 const QString& tooltip, QRect twips) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setToolTip(tooltip);
    box->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(px(left), px(1920), px(1215), px(375));
    return b;
}

}  // namespace

status::status(QWidget* parent, Settings current, std::function<Settings(Settings)> take)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      current(current),
      take(std::move(take)) {
    setObjectName(QStringLiteral("status"));
    setWindowTitle(QStringLiteral("設定"));
    // The controls reach 4335 × 2295 twips; the window's 4590 × 2535 is given
    // to the inside, so a window manager's frame adds to it and never covers
    // the buttons.
    setFixedSize(px(4590), px(2535));

    auto* rate = frame(this, QStringLiteral("利息計算方式"), QStringLiteral("利息計算方式"),
                       QStringLiteral("実質年率かアドオン率のどちらを用いるかを設定します"),
                       QRect(240, 120, 1935, 1155));
    // The list sits at 600, 600 on the dialog; it belongs to the frame so
    // that the frame's caption names it.
    計算方式_c = new FramedList(rate);
    計算方式_c->setObjectName(QStringLiteral("計算方式_c"));
    計算方式_c->addItem(QString::fromUtf8(methodname(RateMethod::effective)), 0);
    計算方式_c->addItem(QString::fromUtf8(methodname(RateMethod::addon)), 1);
    計算方式_c->setGeometry(px(600 - 240), px(600 - 120), px(1215),
                            計算方式_c->sizeHint().height());

    const QString roundtip =
        QStringLiteral("分割手数料を求めたときにでる円未満の処理方法の設定です");
    auto* round = frame(this, QStringLiteral("計算設定"), QStringLiteral("円未満の処理"), roundtip,
                        QRect(2400, 120, 1935, 1575));
    const std::array<QString, 3> captions = {QStringLiteral("切り捨て"), QStringLiteral("切り上げ"),
                                             QStringLiteral("四捨五入")};
    for (int i = 0; i < 3; ++i) {
        const int top = px(360 + 360 * i);
        auto* option = new QRadioButton(round);
        option->setObjectName(QStringLiteral("計算処理選択_%1").arg(i));
        option->setToolTip(roundtip);
        option->setAccessibleName(captions[i]);
        option->setGeometry(px(240), top, option->sizeHint().width(), option->sizeHint().height());
        計算処理選択[i] = option;

        // A click on the caption chooses its option, as the user expects.
        auto* label = new QLabel(captions[i], round);
        label->setObjectName(captions[i]);
        label->setBuddy(option);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(px(600), top, label->sizeHint().width(), option->height());
        label->installEventFilter(this);
    }

    tabtochosen(計算処理選択);

    auto* ok = button(this, QStringLiteral("OK"), QStringLiteral("OK"), 1800);
    ok->setDefault(true);
    auto* cancel = button(this, QStringLiteral("キャンセル"), QStringLiteral("ｷｬﾝｾﾙ"), 3120);
    connect(ok, &QPushButton::clicked, this, &status::OK_Click);
    connect(cancel, &QPushButton::clicked, this, &status::キャンセル_Click);

    Form_Load();
}

bool status::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (label && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        static_cast<QRadioButton*>(label->buddy())->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void status::Form_Load() {
    計算方式_c->setCurrentIndex(chosenmethod(current) == RateMethod::addon ? 1 : 0);
    計算処理選択[static_cast<std::size_t>(rounding(current))]->setChecked(true);
}

Settings status::chosen() const {
    Rounding round = Rounding::truncate;
    for (const Rounding r : {Rounding::truncate, Rounding::roundup, Rounding::halfup}) {
        if (計算処理選択[static_cast<std::size_t>(r)]->isChecked()) {
            round = r;
            break;
        }
    }
    return settingsfor(計算方式_c->currentIndex() == 1 ? RateMethod::addon : RateMethod::effective,
                       round);
}

// The choice is in effect from OK on, whether or not the file can be written;
// each step of saving that fails is reported while the dialog still stands.
// Meanwhile the dialog takes no other choice and cannot be cancelled: between
// two messages its controls would answer again.
void status::OK_Click() {
    saving = true;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setEnabled(false);
    for (const std::string& error : savesettings(take(chosen())))
        showmessage(this, QString::fromLocal8Bit(error));
    accept();
}

// The close box and Esc end the dialog the same way.
void status::キャンセル_Click() { reject(); }

void status::reject() {
    if (!saving) QDialog::reject();
}

}  // namespace torvika
