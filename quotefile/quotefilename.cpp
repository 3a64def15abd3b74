#include "quotefile.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

// A name from 「お客様名」 as part of a file name: no folder separator or NUL,
// which no file name may hold, nor the characters other systems refuse, so
// that the file can be handed on; no leading dot, which would hide it, nor
// the space a dot leaves in front of the name.
QString filenamepart(const QString& name) {
    QString part = name.trimmed();
    for (QChar& c : part) {
        if (c.unicode() < 0x20 || u"/\\:*?\"<>|"_s.contains(c)) c = u'_';
    }
    while (!part.isEmpty() && (part.front() == u'.' || part.front().isSpace())) part.remove(0, 1);
    return part;
}

// A file name takes 255 bytes; 100 Japanese characters take 300 in UTF-8.
QString fitbytes(QString part, qsizetype bytes) {
    while (part.toUtf8().size() > bytes) {
        part.chop(1);
        if (!part.isEmpty() && part.back().isHighSurrogate()) part.chop(1);
    }
    return part;
}

}  // namespace

QString quotefilename(const QString& customer, QDate day) {
    constexpr qsizetype namebytes = 255;
    const QString ending = u"_%1.torvika"_s.arg(day.toString(u"yyyyMMdd"_s));
    const QString part = fitbytes(filenamepart(customer), namebytes - ending.toUtf8().size());
    return (part.isEmpty() ? u"見積"_s : part) + ending;
}

}  // namespace torvika
