#include "recentquotes.h"

#include <QSettings>

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

const QString recentkey = u"quotes/recent"_s;
constexpr qsizetype mostrecent = 8;

void keep(QStringList paths) {
    paths.removeDuplicates();
    QSettings().setValue(recentkey, paths.mid(0, mostrecent));
}

}  // namespace

QStringList recentquotes() {
    QStringList paths = QSettings().value(recentkey).toStringList();
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, mostrecent);
}

void rememberrecent(const QString& path) { keep(QStringList{path} + recentquotes()); }

void forgetrecent(const QString& path) {
    QStringList paths = recentquotes();
    paths.removeAll(path);
    keep(paths);
}

}  // namespace torvika
