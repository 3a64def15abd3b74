#include "quotefields.h"

namespace torvika {

QString oneline(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            line += c;
            line += text[++i];
        } else if (c.isSurrogate()) {
            continue;  // half a character: nothing to print, and no file takes it
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;  // one line break, as text from elsewhere ends its lines
        } else if (c.category() == QChar::Other_Control || breaksline(c)) {
            line += u' ';
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace torvika
