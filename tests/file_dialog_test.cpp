#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "filedialog.h"

using namespace Qt::StringLiterals;

namespace torvika {

namespace {

bool lists(const QFileSystemModel& files, const QString& folder, const QString& name) {
    const QModelIndex parent = files.index(folder);
    for (int r = 0; r < files.rowCount(parent); ++r)
        if (files.index(r, 0, parent).data().toString() == name) return true;
    return false;
}

}  // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Files whose reading blocks: a named pipe with no writer, and the
    // kernel's message log among the files of /proc (readable by root, who
    // runs the tests). The dialog lists the folder and closes instead of
    // hanging the program; should it hang all the same, a watchdog ends the
    // test.
    void listsFoldersOfFilesThatBlockReading_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QFileDialog::AcceptMode>("mode");
        QTest::newRow("a named pipe, saving")
            << QString() << u"plan.csv"_s << QFileDialog::AcceptSave;
        QTest::newRow("/proc, opening") << u"/proc"_s << u"version"_s << QFileDialog::AcceptOpen;
    }
    void listsFoldersOfFilesThatBlockReading() {
        QFETCH(QString, folder);
        QFETCH(QString, document);
        QFETCH(QFileDialog::AcceptMode, mode);
        const QTemporaryDir withpipe;
        if (folder.isEmpty()) {
            folder = withpipe.path();
            QVERIFY(mkfifo(QFile::encodeName(withpipe.filePath(u"pipe"_s)).constData(), 0600) == 0);
            QFile plan(withpipe.filePath(document));
            QVERIFY(plan.open(QIODevice::WriteOnly));
        }

        alarm(60);
        bool listed = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            const auto cancel = qScopeGuard([dialog] { dialog->reject(); });
            const auto* files = dialog->findChild<QFileSystemModel*>();
            QTRY_VERIFY_WITH_TIMEOUT(lists(*files, folder, document), 20000);
            listed = true;
        });
        const QString chosen =
            choosefile(nullptr, mode, u"選択"_s, folder + u"/new.csv"_s, QString());
        alarm(0);
        QVERIFY(listed);
        QCOMPARE(chosen, QString());
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::FileDialogTest)
#include "file_dialog_test.moc"
