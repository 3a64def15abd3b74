#include "mainwindow.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "fieldshortcuts.h"
#include "inputarea.h"
#include "message.h"
#include "rememberedterms.h"
#include "resultsheet.h"
#include "toolbar.h"
#include "twips.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// Result frame: 3240 twips from the top of the client area, 4515 high.
constexpr int sheetbottom = 3240 + 4515;
constexpr int bottommargin = 120;

CalendarDate today() {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

// A contract is made on the day of the run, on the terms the user keeps.
PaymentTerms startterms() { return rememberedterms(defaultterms(today())); }

}  // namespace

// The layout is measured in twips for a 9-point Japanese font; without one
// the captions would fall back to whatever the desktop offers and overflow.
// The first of these that is installed is named alone: given a list, the
// toolkit asks the font configuration to sort every installed font for each
// script of each caption before the window can first be drawn. IPA Gothic
// comes first: a TrueType font of the classic Japanese desktop look that
// costs a third less memory than the much larger CJK collection after it.
QFont japanesefont() {
    const QStringList preferred = {u"IPAGothic"_s, u"Noto Sans CJK JP"_s, u"IPAexGothic"_s,
                                   u"VL Gothic"_s};
    const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
    QFont font;
    font.setFamilies(preferred);
    for (const QString& family : preferred) {
        if (installed.contains(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPointSize(9);
    return font;
}

MainWindow::MainWindow(Settings settings, QWidget* parent)
    : QMainWindow(parent),
      planstate{std::nullopt, {}, settings, startterms()},
      ownsettings(settings),
      keptterms(planstate.terms),
      writtenterms(keptterms) {
    setObjectName(u"main"_s);
    showfile({});
    // Fixed single border: can be minimised and closed, never maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(japanesefont());
    setAttribute(Qt::WA_WindowPropagation);   // message boxes and the settings dialog too
    setContextMenuPolicy(Qt::NoContextMenu);  // no menu to hide the toolbar

    auto* area = new QWidget(this);
    area->setObjectName(u"client"_s);
    inputs = new InputArea(area);
    sheet = new ResultSheet(area);
    setCentralWidget(area);
    buildmenus();
    toolbar = buildtoolbar(this, commands);
    buildstatusbar();

    auto* shortcuts = new FieldShortcuts(findChildren<QAction*>(), this);
    for (auto* field : inputs->fields()) field->installEventFilter(shortcuts);
    for (auto* field : sheet->taborder()) field->installEventFilter(shortcuts);
    settaborder();
    enterkeys();
    for (auto* field : inputs->fields()) {
        connect(field, &QLineEdit::textChanged, this, [this] {
            planstate.texts = inputs->texts();
            emit planchanged(planstate);
        });
        connect(field, &QLineEdit::textEdited, this, &MainWindow::forgetadoption);
    }
    inputs->field(Input::price)->setFocus();
    fitwindow();
}

void MainWindow::settaborder() {
    std::vector<QWidget*> chain(inputs->fields().begin(), inputs->fields().end());
    chain.insert(chain.end(), sheet->taborder().begin(), sheet->taborder().end());
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Enter moves on to the next input, as in Japanese data-entry programs, and
// calculates from the last one. An Enter that confirms an input method's
// conversion goes to the input method and never reaches the box as a key.
void MainWindow::enterkeys() {
    const auto& fields = inputs->fields();
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        connect(fields[i], &QLineEdit::returnPressed, this,
                [next = fields[i + 1]] { next->setFocus(Qt::TabFocusReason); });
    }
    connect(fields.back(), &QLineEdit::returnPressed, this, &MainWindow::mnukeisanjikou_Click);
}

// 8160 twips wide. A height of 8355 twips, title bar included, would cut
// off the bottom of the result frame and the status bar once the menu bar
// and the status bar take the height a Japanese font needs; the window takes
// exactly what they need, with a narrow margin under the frame.
void MainWindow::fitwindow() {
    const int client = px(sheetbottom + bottommargin) - px(toolbarstrip);
    const int height = menuBar()->sizeHint().height() + toolbar->height() + client +
                       statusBar()->sizeHint().height();
    setFixedSize(px(8160), height);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void MainWindow::Form_Activate() { refreshindicators(); }

void MainWindow::showmessage(const QString& text) { torvika::showmessage(this, text); }

PaymentTerms MainWindow::newcontract() const {
    PaymentTerms terms = keptterms;
    terms.contract = today();
    return terms;
}

}  // namespace torvika
