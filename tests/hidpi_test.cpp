// The window on a high-density screen (run with QT_SCALE_FACTOR 1.5 and 2):
// its twip layout stays in logical pixels, so it only grows, and every
// caption and figure still shows whole.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTest>
#include <memory>

#include "mainwindow.h"

using namespace Qt::StringLiterals;

namespace {

// 15 twips make a logical pixel, whatever the screen's density.
int logical(int twips) { return (twips + 7) / 15; }

// Works out the width a line edit gives its text the way the style lays it out: it builds the
// frame option the field paints with, including the frame width only when the field has a frame,
// asks the style for the contents rectangle, and takes off the inner margin on both sides; fits
// then compares the text's advance against this.
int textroom(const QLineEdit* field) {
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.rect = field->rect();
    frame.lineWidth = field->hasFrame()
                          ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field)
                          : 0;
    constexpr int margins = 2 * 2;  // a line edit keeps 2 pixels inside each side
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field).width() -
           margins;
}

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    // Each test function gets a new window, shown and exposed first, so that its geometry and
    // devicePixelRatio are those of the scaled screen rather than of a widget not yet placed.
    void init() {
        window = std::make_unique<torvika::MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    // Guards against a run without scaling, where the other checks would pass trivially; with
    // QT_SCALE_FACTOR 1.5 the window's device pixel ratio must be exactly 1.5.
    void screenisscaled() {
        const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(factor > 1, "run with QT_SCALE_FACTOR above 1");
        QCOMPARE(window->devicePixelRatio(), factor);
    }

    // logical rounds to the nearest pixel: 8160 twips gives (8160 + 7) / 15 = 544, so the window
    // stays 544 logical pixels wide at any density, and only its device pixels grow.
    void geometryisinlogicalpixels() {
        QCOMPARE(window->width(), logical(8160));
        const struct {
            const char* name;
            int x, y, width, height;  // twips, relative to the parent
        } placed[] = {
            {"商品代金_t", 2040, 720 - 420, 1110, 270},
            {"計算結果", 240, 3240 - 420, 7695, 4515},
            {"年間支払額結果", 6120, 480, 1095, 270},
        };
        // Each widget is looked up by its object name and must sit exactly at its twip rectangle
        // converted by logical; a layout that scaled by the screen's ratio itself would be larger
        // by that factor here.
        for (const auto& p : placed) {
            auto* widget = window->findChild<QWidget*>(QString::fromUtf8(p.name));
            QVERIFY2(widget, p.name);
            QCOMPARE(widget->geometry(),
                     QRect(logical(p.x), logical(p.y), logical(p.width), logical(p.height)));
        }
    }

    void everytextshowswhole() {
        const QStringList inputs = {u"298000"_s, u"50000"_s,  u"30000"_s, u"12.5"_s,
                                    u"24"_s,     u"250000"_s, u"500000"_s};
        const QStringList names = {u"商品代金_t"_s,      u"頭金_t"_s,       u"ボーナス加算額_t"_s,
                                   u"利率_t"_s,          u"支払い回数_t"_s, u"月手取り_t"_s,
                                   u"ボーナス手取り_t"_s};
        for (qsizetype i = 0; i < names.size(); ++i) {
            window->findChild<QLineEdit*>(names[i])->setText(inputs[i]);
        }
        // The yearly income field must read 4,000,000 after this key press, which shows the result
        // fields were filled before their widths are measured.
        QTest::keyClick(window->findChild<QLineEdit*>(names[0]), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window->findChild<QLineEdit*>(u"年収結果"_s)->text(), u"4,000,000"_s);
        // The status bar widens its panels to their texts when it next lays out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        // Hidden and empty labels are skipped; every other label's text must fit inside its
        // contents rectangle at the window's own font.
        for (const auto* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            fits(label, label->text(), label->contentsRect().width());
        }
        // Every line edit is checked, input and result alike; an empty one needs no width and
        // passes.
        for (const auto* field : window->findChildren<QLineEdit*>()) {
            fits(field, field->text(), textroom(field));
        }
    }

private:
    // The failure message names the widget, its text, and the pixels it needs against those it
    // has, so one run shows every field that is too narrow.
    static void fits(const QWidget* widget, const QString& text, int room) {
        const int width = widget->fontMetrics().horizontalAdvance(text);
        QVERIFY2(width <= room,
                 qPrintable(u"%1 «%2» needs %3 px, has %4"_s.arg(widget->objectName(), text)
                                .arg(width)
                                .arg(room)));
    }

    // Owned here and reset in cleanup, so no window outlives its test function.
    std::unique_ptr<torvika::MainWindow> window;
};

QTEST_MAIN(HighDensityTest)
#include "hidpi_test.moc"
