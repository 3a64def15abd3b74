#include "configfile.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// QSettings keeps the folder it is given to itself, and reads the file as soon
// as it is made, so the folder is known here too.
QString& configfolder() {
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder;
}

// What is under the configuration's name, links followed; nothing there (or
// nothing that can be reached) leaves it to QSettings, which then reads no
// values and reports a write that fails.
bool configstatus(struct stat& st) {
    return stat(QFile::encodeName(configpath()).constData(), &st) == 0;
}

}  // namespace

// Where QSettings puts the organisation's and the application's file.
QString configpath() {
    return configfolder() + u'/' + QCoreApplication::organizationName() + u'/' +
           QCoreApplication::applicationName() + u".conf"_s;
}

void setconfigfolder(const QString& folder) {
    configfolder() = folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

bool configreadable() {
    struct stat st {};
    return !configstatus(st) || S_ISREG(st.st_mode);
}

bool configwritable() {
    struct stat st {};
    return !configstatus(st) || (S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0);
}

}  // namespace torvika
