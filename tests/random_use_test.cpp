// A clerk's session at random: any text typed into any field of any open
// window, the menu commands in any order, buttons pressed, rows chosen in the
// tables with Enter or Delete, and the modal dialogs filled in at random and
// confirmed or cancelled. Whatever the order and whatever is typed, the
// program must not crash, every message it shows must say something, and
// after every step the sheet, the status bar and the open tables must show
// the state the main window holds.
//
// The seeds and the number of steps are printed; TORVIKA_RANDOM_USE_SEED and
// TORVIKA_RANDOM_USE_STEPS replay or lengthen a session.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <type_traits>

#include "budgetwindow.h"
#include "comparewindow.h"
#include "figures.h"
#include "parsenum.h"
#include "quickwindow.h"
#include "rowtable.h"
#include "schedulewindow.h"
#include "settings.h"
#include "shell_testsupport.h"
#include "status.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// What a clerk or a careless hand might put into a field: amounts and
// counts at and beyond every limit, other scripts and widths, and noise.
// One per bar, the first one empty.
const QStringList typical =
    u"|0|1|-1|298000|50000|30000|12.5|0.001|24|36|32767|32768|65537|99999999999|1e308|1e-320|"
    u"１２３４５|１２．５| 12 |1,000|abc|NaN|inf|0x10|&H10|¥1000|－５|.|-|+5|1.5.5|1e|ｱｲｳ|見積|😀|"
    u"99999999999999999999999999999999999999|0.00000000000000000001"_s.split(u'|');
const QString characters = u"0123456789０１２３４５.．,，-－+eE ¥円回%あア😀\t"_s;

class Clerk {
public:
    explicit Clerk(std::uint64_t seed) : rng(seed) {}

    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    QString text() {
        if (chance(0.6)) return typical[below(int(typical.size()))];
        QString made;
        for (int n = below(12); n >= 0; --n) {
            const int at = below(int(characters.size()));
            // Keep a surrogate pair whole.
            made += characters[at].isSurrogate()
                        ? characters.mid(characters[at].isHighSurrogate() ? at : at - 1, 2)
                        : QString(characters[at]);
        }
        return made;
    }

    // A quote as a shop would take it, mostly of ordinary size, now and then
    // at the limits: most sessions get to the windows that need a plan.
    QStringList quote() {
        const long long price = chance(0.1) ? 1 + below(999) : 10000LL * (1 + below(100000));
        const long long down = chance(0.5) ? 0 : price * below(10) / 10;
        const int count = chance(0.1) ? 1 + below(32767) : 1 + below(120);
        return {QString::number(price),
                chance(0.5) ? QString() : QString::number(down),
                chance(0.5) ? QString() : QString::number(1000 * below(100)),
                QString::number(below(300) / 10.0),
                QString::number(count),
                chance(0.5) ? QString() : QString::number(100000 + 1000 * below(500)),
                chance(0.5) ? QString() : QString::number(100000 * below(20))};
    }

    // Does something to one control of the window a user can reach.
    void usesome(QWidget* window) {
        QList<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (reachable(w)) controls << w;
        if (!controls.isEmpty()) use(controls[below(int(controls.size()))]);
    }

private:
    std::mt19937_64 rng;

    static bool reachable(QWidget* w) {
        if (!w->isVisible() || !w->isEnabled()) return false;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return !edit->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                   !qobject_cast<QComboBox*>(w->parentWidget());
        if (qobject_cast<QToolButton*>(w)) return false;  // the toolbar runs the menus' commands
        return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
               qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w);
    }

    void use(QWidget* control) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) return type(edit);
        if (auto* list = qobject_cast<QComboBox*>(control))
            return list->setCurrentIndex(below(list->count()));
        if (auto* date = qobject_cast<QDateEdit*>(control)) return choose(date);
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            return spin->setValue(spin->minimum() + below(spin->maximum() - spin->minimum() + 1));
        if (auto* view = qobject_cast<QAbstractItemView*>(control)) return choose(view);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->click();
    }

    void type(QLineEdit* edit) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
        const QString typed = text();
        if (chance(0.1)) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (std::all_of(typed.begin(), typed.end(),
                               [](QChar c) { return c.unicode() < 128; })) {
            QTest::keyClicks(edit, typed);
        } else {
            // Japanese and full-width text comes from the input method.
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(edit, &commit);
        }
        if (chance(0.2)) QTest::keyClick(edit, Qt::Key_Return);
    }

    // Mostly near today, sometimes at the ends of the calendar.
    void choose(QDateEdit* date) {
        if (chance(0.1))
            return date->setDate(chance(0.5) ? date->minimumDate() : date->maximumDate());
        date->setDate(QDate(1990 + below(80), 1 + below(12), 1 + below(31)));
    }

    void choose(QAbstractItemView* view) {
        const QAbstractItemModel* model = view->model();
        if (!model || model->rowCount() == 0 || model->columnCount() == 0) return;
        view->setFocus();
        view->setCurrentIndex(model->index(below(model->rowCount()), below(model->columnCount())));
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Delete, Qt::Key_Up,
                                       Qt::Key_Down,   Qt::Key_End,    Qt::Key_PageUp};
        QTest::keyClick(view, keys[below(std::size(keys))]);
        if (chance(0.2)) QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    }
};

// The main window's commands a session draws from, all but ending the
// program; 元に戻す only when it can be chosen, as in the menu.
const QStringList commands = {
    u"mnuinsatsu"_s,    u"mnupdf"_s,        u"mnusinki"_s,     u"mnuhiraku"_s, u"mnuhozon"_s,
    u"mnusettei"_s,     u"mnukeisanfile"_s, u"mnukekkacopy"_s, u"mnumodosu"_s, u"mnuyoteihyou"_s,
    u"mnuhayamihyou"_s, u"mnuyosan"_s,      u"mnuhikaku"_s,    u"mnujouken"_s, u"mnuabout"_s,
};

}  // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private:
    QString unfit;        // the first answer of 予算から計算 that did not fit
    QString notreopened;  // the first quote that came back otherwise than saved
    Settings kept;        // what torvk.inf must hold: the user's changes in 設定

    // The dialogs the shared answering leaves open: お支払い条件 and 設定, used
    // at random and then confirmed or cancelled.
    void answerdialogs(Clerk& clerk, QTimer& timer, const MainWindow& main) {
        QObject::connect(&timer, &QTimer::timeout, [this, &clerk, &main] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog ||
                (dialog->objectName() != u"お支払い条件"_s && dialog->objectName() != u"status"_s))
                return;
            // 設定's OK keeps what the user changed at once, whoever presses
            // it; the rest may be a customer's file's.
            if (auto* settings = qobject_cast<status*>(dialog);
                settings && !settings->property("watched").toBool()) {
                settings->setProperty("watched", true);
                QObject::connect(settings->findChild<QAbstractButton*>(u"OK"_s),
                                 &QAbstractButton::clicked, settings,
                                 [this, settings, shown = main.state().settings] {
                                     const Settings chosen = settings->chosen();
                                     if (chosen.ratemode != shown.ratemode)
                                         kept.ratemode = chosen.ratemode;
                                     if (chosen.roundmode != shown.roundmode)
                                         kept.roundmode = chosen.roundmode;
                                 });
            }
            for (int n = clerk.below(4); n > 0; --n) clerk.usesome(dialog);
            const QString answer = clerk.chance(0.7) ? u"OK"_s : u"キャンセル"_s;
            dialog->findChild<QAbstractButton*>(answer)->click();
        });
        timer.start(7);
    }

    void step(Clerk& clerk, ShownWindow& app) {
        MainWindow& main = *app.window;
        // Whatever a file dialog saves or opens is one of these.
        app.modals.savepath =
            app.folder.filepath(clerk.chance(0.5) ? u"見積.torvika"_s : u"壊れた見積.torvika"_s);
        // And a quote changed since it was opened or saved is saved, let go
        // or kept, as the clerk answers.
        static const QMessageBox::StandardButton answers[] = {
            QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
        app.modals.answer = answers[clerk.below(3)];
        const int kind = clerk.below(13);
        if (kind < 3) {
            clerk.usesome(&main);
        } else if (kind < 5) {
            QLineEdit* field = app.field(inputnames[clerk.below(int(inputnames.size()))]);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        } else if (kind < 7) {
            useanother(clerk, main);
        } else if (kind < 8) {
            openrecent(clerk, main);
        } else if (kind < 10) {
            auto* action = main.findChild<QAction*>(commands[clerk.below(int(commands.size()))]);
            if (action->isEnabled() && !longpaper(main, action)) action->trigger();
        } else if (kind < 11) {
            app.calculate(clerk.quote());
        } else if (kind < 12) {
            takebudget(clerk, app);
        } else {
            reopen(app);
        }
    }

    // Another of the program's own windows, when one is open: used, or now
    // and then closed.
    void useanother(Clerk& clerk, const MainWindow& main) {
        QList<QWidget*> others;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &main && w->isVisible() && !w->isModal()) others << w;
        if (others.isEmpty()) return;
        // In the same order in every run: the toolkit keeps its windows in
        // no order.
        std::sort(others.begin(), others.end(), [](const QWidget* a, const QWidget* b) {
            return a->objectName() < b->objectName();
        });
        QWidget* other = others[clerk.below(int(others.size()))];
        if (clerk.chance(0.1))
            other->close();
        else
            clerk.usesome(other);
    }

    // An answer of 予算から計算, once taken, fits the budget it answers,
    // whatever was typed, set or opened since it was asked for.
    void takebudget(Clerk& clerk, ShownWindow& app) {
        auto* budget = app.window->findChild<QWidget*>(u"予算から計算"_s);
        if (!budget || !budget->isVisible()) return;
        auto* take = budget->findChild<QPushButton*>(clerk.chance(0.5) ? u"この回数で計算"_s
                                                                       : u"この代金で計算"_s);
        if (!take->isEnabled()) return;
        const QString asked = budget->findChild<QLineEdit*>(u"月々の予算"_s)->text();
        const std::size_t messages = app.modals.shown.size();
        take->click();
        const std::optional<Plan>& plan = app.window->state().plan;
        if (app.modals.shown.size() != messages || !plan) return;
        const double limit = parsenum(asked.toStdString());
        if (plan->first > limit || plan->later > limit)
            unfit =
                u"%1 taken for a budget of %2: payments %3 and %4"_s.arg(take->objectName(), asked)
                    .arg(plan->first)
                    .arg(plan->later);
    }

    // What the main window shows and what it tells the other windows agree
    // after every step: the fields are the inputs as typed, and the sheet's
    // plan is the one the settings and terms in effect make of its inputs,
    // figure for figure. The rate's label and the status bar name the settings
    // in effect.
    static QString disagreement(const ShownWindow& app) {
        const PlanState& state = app.window->state();
        const QString method = QString::fromUtf8(methodname(feemethod(state.settings)));
        if (app.window->findChild<QLabel*>(u"利率計算方式"_s)->text() != u"(%1)"_s.arg(method))
            return u"the rate is labelled for another method than "_s + method;
        static const QString roundings[] = {u"切り捨て"_s, u"切り上げ"_s, u"四捨五入"_s};
        const std::pair<QString, QString> panels[] = {
            {u"ステータスバー_1"_s, QString::fromUtf8(methodname(chosenmethod(state.settings)))},
            {u"ステータスバー_2"_s, roundings[int(rounding(state.settings))]}};
        for (const auto& [name, word] : panels)
            if (!app.window->findChild<QLabel*>(name)->text().contains(word))
                return name + u" does not name "_s + word;
        for (int i = 0; i < int(inputnames.size()); ++i)
            if (app.field(inputnames[i])->text().toStdString() != state.texts[i])
                return u"the state holds another text for "_s + inputnames[i];
        if (!state.plan) return {};
        if (PlanResult again = computeplan(state.plan->input, state.settings, state.terms);
            !std::holds_alternative<Plan>(again) || std::get<Plan>(again) != *state.plan)
            return u"the plan on the sheet is not what the settings and terms in effect make"_s;
        const SheetTexts texts = sheettexts(*state.plan);
        for (const Figure& figure : planfigures) {
            const auto* box = app.window->findChild<QLineEdit*>(QString::fromUtf8(figure.name));
            if (box->text().toStdString() != texts[figureindex(figure.id)])
                return u"the sheet shows %1 for %2"_s.arg(box->text(), box->objectName());
        }
        return {};
    }

    // What the first of a window's widgets of a kind that reads otherwise in
    // the other window reads; a null text when all read alike.
    template <class Widget, class Read>
    static QString firstdifference(const QWidget& window, const QWidget& other, Read read) {
        const QList<Widget*> mine = window.findChildren<Widget*>();
        const QList<Widget*> theirs = other.findChildren<Widget*>();
        if (mine.size() != theirs.size()) return u"%1 in all"_s.arg(mine.size());
        for (qsizetype i = 0; i < mine.size(); ++i)
            if (std::invoke(read, mine[i]) != std::invoke(read, theirs[i]))
                return u"「%1」"_s.arg(std::invoke(read, mine[i]));
        return {};
    }

    // An open plan window shows what the same window opened now would: it
    // followed every change, whatever the order. Its lines, its buttons and
    // the first and last rows of its table are compared, which is where a
    // plan of another count or month differs.
    template <class Window>
    static QString stale(const ShownWindow& app) {
        // The windows have no meta-object of their own to find them by.
        const Window* open = nullptr;
        for (const PlanWindow* window : app.window->findChildren<PlanWindow*>())
            if (!open) open = dynamic_cast<const Window*>(window);
        if (!open || !open->isVisible()) return {};
        Window fresh(nullptr);
        if constexpr (std::is_same_v<Window, BudgetWindow>) {
            const QString budget = u"月々の予算"_s;
            fresh.template findChild<QLineEdit*>(budget)->setText(
                open->template findChild<QLineEdit*>(budget)->text());
        }
        fresh.follow(app.window->state());
        if (const QString line = firstdifference<QLabel>(*open, fresh, &QLabel::text);
            !line.isNull())
            return open->objectName() + u" shows "_s + line;
        const auto enabled = [](const QPushButton* b) {
            return b->isEnabled() ? b->text() : QString();
        };
        if (const QString button = firstdifference<QPushButton>(*open, fresh, enabled);
            !button.isNull())
            return open->objectName() + u" offers otherwise "_s + button;
        if constexpr (std::is_base_of_v<TableWindow, Window>) {
            const QAbstractItemModel* model = open->table()->model();
            const QAbstractItemModel* freshmodel = fresh.table()->model();
            if (model->rowCount() != freshmodel->rowCount())
                return open->objectName() + u" has %1 rows"_s.arg(model->rowCount());
            for (int row = 0; row < model->rowCount(); ++row) {
                if (row == 20) row = std::max(row, model->rowCount() - 20);
                for (int column = 0; column < model->columnCount(); ++column)
                    if (model->index(row, column).data() != freshmodel->index(row, column).data())
                        return open->objectName() + u" row %1 shows "_s.arg(row) +
                               model->index(row, column).data().toString();
            }
        }
        return {};
    }

    // A quote saved and opened again at once brings back the plan on the
    // sheet, the settings it was made under and the plans compared with it.
    void reopen(ShownWindow& app) {
        MainWindow& main = *app.window;
        const PlanState before = main.state();
        if (!before.plan) return;
        const auto compared = [&main] {
            const auto* compare = main.findChild<CompareWindow*>();
            return compare ? compare->setups() : std::vector<PlanSetup>{};
        };
        const std::vector<PlanSetup> comparedbefore = compared();
        const std::size_t messages = app.modals.shown.size();
        main.findChild<QAction*>(u"mnuhozon"_s)->trigger();
        if (app.modals.shown.size() != messages) return;  // not saved, and the user told why
        main.findChild<QAction*>(u"mnuhiraku"_s)->trigger();
        const PlanState& after = main.state();
        QString what;
        if (app.modals.shown.size() != messages)
            what = u"told 「%1」"_s.arg(app.modals.shown.back().text);
        else if (after.plan != before.plan)
            what = u"another plan"_s;
        else if (after.settings != before.settings)
            what = u"other settings"_s;
        else if (compared() != comparedbefore)
            what = u"other plans compared"_s;
        if (!what.isEmpty()) notreopened = u"%1 opened with %2"_s.arg(app.modals.savepath, what);
    }

    // Paper of thousands of payments has tests of its own; here it would only
    // make the session slow.
    static bool longpaper(const MainWindow& main, const QAction* action) {
        const bool paper =
            action->objectName() == u"mnuinsatsu"_s || action->objectName() == u"mnupdf"_s;
        return paper && main.state().plan && main.state().plan->input.count > 240;
    }

    void openrecent(Clerk& clerk, MainWindow& main) {
        auto* recent = main.findChild<QMenu*>(u"mnusaikin"_s);
        emit recent->aboutToShow();
        const QList<QAction*> files = recent->actions();
        QAction* file = files[clerk.below(int(files.size()))];
        if (file->isEnabled()) file->trigger();
    }

private slots:
    void anySessionLeavesTheProgramRunning_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("steps");
        const int steps = qEnvironmentVariableIsSet("TORVIKA_RANDOM_USE_STEPS")
                              ? qEnvironmentVariableIntValue("TORVIKA_RANDOM_USE_STEPS")
                              : 600;
        if (qEnvironmentVariableIsSet("TORVIKA_RANDOM_USE_SEED")) {
            const quint64 seed = qgetenv("TORVIKA_RANDOM_USE_SEED").toULongLong();
            QTest::addRow("seed %llu", seed) << seed << steps;
            return;
        }
        for (quint64 seed : {1, 2, 3, 4, 5}) QTest::addRow("seed %llu", seed) << seed << steps;
    }

    void anySessionLeavesTheProgramRunning() {
        QFETCH(quint64, seed);
        QFETCH(int, steps);
        qInfo("seed %llu, %d steps", seed, steps);
        Clerk clerk(seed);
        unfit.clear();
        notreopened.clear();
        ShownWindow app;
        kept = loadsettings();
        QVERIFY(QTest::qWaitForWindowActive(app.window.get()));
        // Both files exist from the start, so that opening either is answered;
        // one is not a quote at all.
        for (const QString& name : {u"見積.torvika"_s, u"壊れた見積.torvika"_s}) {
            QFile file(app.folder.filepath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("torvika\n\xff\xfe garbage");
        }
        QTimer dialogs;
        answerdialogs(clerk, dialogs, *app.window);

        for (int i = 0; i < steps; ++i) {
            step(clerk, app);
            QVERIFY2(app.window->isVisible(), qPrintable(u"step %1"_s.arg(i)));
            QVERIFY2(unfit.isEmpty(), qPrintable(u"step %1: %2"_s.arg(i).arg(unfit)));
            QVERIFY2(notreopened.isEmpty(), qPrintable(u"step %1: %2"_s.arg(i).arg(notreopened)));
            QString disagrees = disagreement(app);
            if (disagrees.isEmpty()) disagrees = stale<ScheduleWindow>(app);
            if (disagrees.isEmpty()) disagrees = stale<QuickWindow>(app);
            if (disagrees.isEmpty()) disagrees = stale<BudgetWindow>(app);
            QVERIFY2(disagrees.isEmpty(), qPrintable(u"step %1: %2"_s.arg(i).arg(disagrees)));
        }
        // The next run starts with the settings the user changed in 設定,
        // whatever was opened, adopted or taken back since.
        QVERIFY(loadsettings() == kept);
        // The rules do not change within a session, so a quote saved in it
        // opens with the figures it was saved with.
        for (const Shown& box : app.modals.shown) {
            QVERIFY(!box.text.trimmed().isEmpty());
            QVERIFY2(!box.text.startsWith(u"保存時と計算結果が異なります"_s), qPrintable(box.text));
        }
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::RandomUseTest)
#include "random_use_test.moc"
