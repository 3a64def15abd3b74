#pragma once

#include <QString>
#include <QStringList>

namespace torvika {

// A PDF the program wrote, read back with poppler's tools as any reader of
// it would.

// A command's standard output; empty when it fails or takes over two minutes.
QString runtool(const QString& program, const QStringList& arguments);

// The text of one page, laid out as on the page; page 0 reads every page.
QString pdftext(const QString& pdf, int page = 0);

// The number of pages; -1 when the file is no PDF.
int pdfpages(const QString& pdf);

// The first of lines not found in text after the one before it, each line's
// words apart by any space; empty when all are there in order. The font's
// 「～」 reads back as the wave dash 「〜」 it shares a glyph with: either
// matches.
QString missingline(const QString& text, const QStringList& lines);

}  // namespace torvika
