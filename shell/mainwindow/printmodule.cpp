#include "printmodule.h"

#include <QCoreApplication>
#include <QLibrary>

#include "message.h"

namespace torvika {

using namespace Qt::StringLiterals;

// Installed, the module is in lib/torvika beside bin/; in the build tree, in
// lib/torvika beside the program, and beside the tests' folder.
std::variant<PreviewPages, QString> loadpreview() {
    static QLibrary module;
    if (!module.isLoaded()) {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString& place :
             {u"/../lib/torvika/quoteprint"_s, u"/lib/torvika/quoteprint"_s}) {
            module.setFileName(dir + place);
            if (module.load()) break;
        }
    }
    if (auto preview = reinterpret_cast<PreviewPages>(module.resolve("torvika_previewpages")))
        return preview;
    return module.errorString();
}

void showpreview(QWidget* parent, const QPageLayout& layout, const QString& title,
                 const PaintPages& paint) {
    const auto preview = loadpreview();
    if (const auto* error = std::get_if<QString>(&preview))
        showmessage(parent, *error);
    else
        std::get<PreviewPages>(preview)(layout, title, paint, parent);
}

}  // namespace torvika
