// The main window's style reads the toolkit's own pictures as PNG: nothing
// of the window, its first frame or its icon loads an image plugin, and what
// it draws is what the toolkit's style draws.
#include "pngstyle.h"

#include <dlfcn.h>
#include <link.h>

#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "desktopintegration.h"
#include "mainwindow.h"

using namespace Qt::StringLiterals;

namespace {

// `dl_iterate_phdr` visits every shared object loaded in the process. The callback collects those
// whose path contains "/imageformats/", and returning 0 keeps the walk going to the end.
QStringList loadedimageplugins() {
    QStringList plugins;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const QString path = QString::fromLocal8Bit(info->dlpi_name);
            if (path.contains(u"/imageformats/"_s)) static_cast<QStringList*>(found)->append(path);
            return 0;
        },
        &plugins);
    return plugins;
}

// Fixing the size at 240×120 makes both grabs of the same widget the same size, so the images can
// be compared pixel for pixel.
QImage drawn(QWidget& widget, QStyle* style) {
    widget.setStyle(style);
    widget.resize(240, 120);
    return widget.grab().toImage();
}

}  // namespace

class PngStyleTest : public QObject {
    Q_OBJECT

private slots:
    // First, before anything here draws with the toolkit's style alone.
    void windowloadsnoimageplugin() {
        // `QApplication::setStyle` takes ownership of the style, hence `new` with no matching
        // delete.
        auto* style = new torvika::PngStyle;
        QApplication::setStyle(style);
        QCOMPARE(style->baseStyle()->name(), u"fusion"_s);
        torvika::MainWindow window;
        torvika::integratedesktop(*qApp, window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // `QTRY_VERIFY` polls, since the icon may be set after the window is first exposed.
        QTRY_VERIFY(!window.windowIcon().isNull());
        // Grabbing forces a full paint, so every drawing path has run before the plugin check.
        window.grab();
        QCOMPARE(loadedimageplugins(), QStringList());
    }

    void groupboxframesarethestyles_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("titled") << u"計算結果"_s << false;
        QTest::newRow("untitled") << QString() << false;
        QTest::newRow("checkable") << u"ボーナス月"_s << true;
    }

    void groupboxframesarethestyles() {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QGroupBox box(title);
        box.setCheckable(checkable);
        const QImage ours = drawn(box, &pngstyle);
        // `QCOMPARE` on `QImage` compares size, format and pixels, so any difference from Fusion
        // fails.
        QCOMPARE(ours, drawn(box, fusion.get()));
    }

    void extensionarrowsarethestyles() {
        for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                           QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon ours = pngstyle.standardIcon(which);
            const QIcon theirs = fusion->standardIcon(which);
            // Both icons must offer the same sizes; then every side listed, from 5 to 48, is
            // rendered and compared.
            QCOMPARE(ours.availableSizes(), theirs.availableSizes());
            for (int side : {5, 8, 10, 12, 16, 20, 24, 32, 48}) {
                QCOMPARE(ours.pixmap(side).toImage(), theirs.pixmap(side).toImage());
            }
        }
    }

private:
    torvika::PngStyle pngstyle;
    // `QWidget::setStyle` does not take ownership, so `unique_ptr` owns this reference style.
    std::unique_ptr<QStyle> fusion{QStyleFactory::create(u"Fusion"_s)};
};

QTEST_MAIN(PngStyleTest)
#include "pngstyle_test.moc"
