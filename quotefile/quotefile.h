#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <variant>

#include "savedquote.h"

namespace torvika {

// A file of up to 1 MiB; anything larger is no quote of this program.
inline constexpr qsizetype maxquotefilesize = 1024 * 1024;
// Why a larger file is not opened, and not saved.
QString toolargequote();

// The longest input text a field of the main window holds.
inline constexpr qsizetype maxinputlength = 32767;

// The file: UTF-8 JSON, indented, keys in English, in a fixed order. The
// settings are stored as the methods they select, which is all the figures
// depend on.
QByteArray quotefilebytes(const SavedQuote& quote);

// The quote a file holds, or what is wrong with it, in Japanese, naming the
// first field found wrong. Every value is checked against what the window
// and the engine take; keys it does not know are ignored, so a later
// version's additions still open.
std::variant<SavedQuote, QString> readquotefile(const QByteArray& bytes);

// 「山田太郎_20261213.torvika」, or 「見積_20261213.torvika」 without a
// name: the name the save dialog suggests.
QString quotefilename(const QString& customer, QDate day);

}  // namespace torvika
