#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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

    // A name typed for saving gets the kind's ending even when it has a dot
    // of its own, so that the file shows under the dialog's filter; a file of
    // the whole name is asked about before it is replaced. The name of a
    // folder in the folder shown opens it, whatever the folder the program
    // was started in.
    void aTypedNameGetsTheKindsEnding_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("exists");
        QTest::newRow("no dot") << QStringList{u"plain"_s} << u"plain.torvika"_s << false;
        QTest::newRow("a dot in the name")
            << QStringList{u"Mr. Smith"_s} << u"Mr. Smith.torvika"_s << false;
        QTest::newRow("a dot after kanji")
            << QStringList{u"山田.様"_s} << u"山田.様.torvika"_s << false;
        QTest::newRow("the ending typed")
            << QStringList{u"done.torvika"_s} << u"done.torvika"_s << false;
        QTest::newRow("the ending and spaces after it")
            << QStringList{u"done.torvika  "_s} << u"done.torvika"_s << false;
        QTest::newRow("a folder, then a name")
            << QStringList{u"inner"_s, u"Mr. Smith"_s} << u"inner/Mr. Smith.torvika"_s << false;
        QTest::newRow("a folder with its slash, then a name")
            << QStringList{u"inner/"_s, u"plain"_s} << u"inner/plain.torvika"_s << false;
        QTest::newRow("spaces round the name")
            << QStringList{u"  plain "_s} << u"plain.torvika"_s << false;
        QTest::newRow("a folder in the home folder, then a name")
            << QStringList{u"~/deeper"_s, u"plain"_s} << u"inner/deeper/plain.torvika"_s << false;
        QTest::newRow("a file of the whole name")
            << QStringList{u"Mr. Smith"_s} << u"Mr. Smith.torvika"_s << true;
    }
    void aTypedNameGetsTheKindsEnding() {
        QFETCH(QStringList, typed);
        QFETCH(QString, saved);
        QFETCH(bool, exists);
        const QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(u"inner/deeper"_s));
        const QByteArray home = qgetenv("HOME");
        const auto backhome = qScopeGuard([&home] { qputenv("HOME", home); });
        qputenv("HOME", QFile::encodeName(folder.filePath(u"inner"_s)));
        if (exists) {
            QFile old(folder.filePath(saved));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        bool asked = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            QTimer::singleShot(50, this, [&] {
                auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!question) return;
                asked = question->text().contains(saved.section(u'/', -1));
                question->button(QMessageBox::Yes)->click();
            });
            // Typed, then 保存 (or 開く, for a folder) pressed: Enter in the
            // box may go to the completion list instead.
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            for (const QString& text : typed) {
                name->setText(text);
                QTest::mouseClick(buttons->buttons().first(), Qt::LeftButton);
            }
        });
        const QString chosen =
            choosefile(nullptr, QFileDialog::AcceptSave, u"保存"_s,
                       folder.filePath(u"見積.torvika"_s), u"見積ファイル (*.torvika)"_s);
        QCOMPARE(chosen, folder.filePath(saved));
        QCOMPARE(asked, exists);
        QVERIFY(!QFileInfo::exists(folder.filePath(u"inner.torvika"_s)));
    }
};

}  // namespace torvika

QTEST_MAIN(torvika::FileDialogTest)
#include "file_dialog_test.moc"
