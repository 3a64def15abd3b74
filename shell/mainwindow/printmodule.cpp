#include "printmodule.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <QWidget>

#include "message.h"

namespace torvika {

using namespace Qt::StringLiterals;

// Installed, the module is in lib/torvika beside bin/; in the build tree, in
// lib/torvika beside the program, and beside the tests' folder.
std::variant<PreviewPages, QString> loadpreview() {
    static QLibrary module;
    QStringList failures;  // each place tried, as the loader tells it
    if (!module.isLoaded()) {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString& place :
             {u"/../lib/torvika/quoteprint"_s, u"/lib/torvika/quoteprint"_s}) {
            module.setFileName(dir + place);
            if (module.load()) break;
            failures << module.errorString();
        }
    }
    if (auto preview = reinterpret_cast<PreviewPages>(module.resolve("torvika_previewpages")))
        return preview;
    if (failures.isEmpty()) failures << module.errorString();
    return failures.join(u'\n');
}

void showpreview(QWidget* parent, const QPageLayout& layout, const QString& title,
                 const PaintPages& paint) {
    const auto preview = loadpreview();
    if (const auto* error = std::get_if<QString>(&preview))
        showmessage(parent, *error);
    else
        std::get<PreviewPages>(preview)(layout, title, paint, parent);
    // The window takes the keyboard again, also where no window manager hands
    // it back.
    parent->activateWindow();
}

}  // namespace torvika
