#include "filedialog.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// Icons and types from what the file system says of a name (folder or file,
// and the name's suffix) rather than from the file's first bytes, which is
// how the toolkit's own provider tells a document's kind.
class KindProvider : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QFileIconProvider::type(info) : info.suffix().toUpper();
    }
};

// 「~」 and 「~/…」 stand for the user's home folder, as the toolkit reads them.
QString homeexpanded(const QString& name) {
    if (name == u"~"_s || name.startsWith(u"~/"_s)) return QDir::homePath() + name.mid(1);
    return name;
}

// What the toolkit does with a name typed for saving, mended: it adds the
// kind's ending only to a name without a dot, so 「Mr. Smith」 would be saved
// as no kind at all and not show under the filter it was saved with; and it
// looks for a folder of the typed name in the folder the program was started
// in, not the one shown, so the name of a folder there was saved as a file.
// The ending goes into the typed name before the dialog takes it, so that the
// dialog asks about replacing the file of the whole name.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() != AcceptSave || !typed) return QFileDialog::accept();
        // Spaces round the name are none of it: after it they would come
        // before the ending.
        QString name = typed->text().trimmed();
        const QFileInfo named(directory(), homeexpanded(name));
        if (!name.isEmpty() && named.isDir()) {
            setDirectory(named.absoluteFilePath());
            typed->clear();
            return;
        }
        const QString ending = u'.' + defaultSuffix();
        if (ending.size() > 1 && !name.isEmpty() && !name.endsWith(u'/') &&
            !name.endsWith(ending, Qt::CaseInsensitive))
            name += ending;
        typed->setText(name);
        QFileDialog::accept();
    }
};

}  // namespace

QString choosefile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                   const QString& suggested, const QString& filter) {
    static KindProvider kinds;
    FileDialog dialog(parent, title, suggested, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&kinds);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // A name typed without its kind gets the suggested one's.
    if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace torvika
