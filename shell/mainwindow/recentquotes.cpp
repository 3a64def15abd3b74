/*
 * Keeps quote file paths newest first under one QSettings key: reading drops empty and repeated
 * entries and caps the list at eight, and each change rebuilds the list from what is read and
 * writes it back through keep.
 */
#include "recentquotes.h"

#include <QFileInfo>
#include <QSettings>

#include "configfile.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

const QString recentkey = u"quotes/recent"_s;
constexpr qsizetype mostrecent = 8;

bool keep(QStringList paths) {
    if (!configwritable()) return false;
    paths.removeDuplicates();
    QSettings config;
    config.setValue(recentkey, paths.mid(0, mostrecent));
    return written(config);
}

}  // namespace

QStringList recentquotes() {
    if (!configreadable()) return {};
    QStringList paths = QSettings().value(recentkey).toStringList();
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, mostrecent);
}

QString quotefolder() {
    const QStringList paths = recentquotes();
    if (paths.isEmpty()) return {};
    const QFileInfo folder(QFileInfo(paths.first()).absolutePath());
    return folder.isDir() ? folder.filePath() : QString();
}

// path goes in front, so removeDuplicates keeps that copy: a path already listed moves to the top
// rather than appearing twice.
bool rememberrecent(const QString& path) { return keep(QStringList{path} + recentquotes()); }

bool forgetrecent(const QString& path) {
    QStringList paths = recentquotes();
    paths.removeAll(path);
    return keep(paths);
}

}  // namespace torvika
