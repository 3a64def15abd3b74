#include "filedialog.h"

#include <QFileIconProvider>
#include <QFileInfo>

namespace torvika {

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

}  // namespace

QString choosefile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                   const QString& suggested, const QString& filter) {
    static KindProvider kinds;
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&kinds);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // A name typed without its kind gets the suggested one's, so that the
    // file shows under the filter it was saved with.
    if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace torvika
