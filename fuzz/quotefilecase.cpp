/*
 * Reads the bytes as a customer's quote file. A refusal must carry a message. An accepted quote
 * must save, read back as an equal quote, and save again to the same bytes.
 */
#include "quotefilecase.h"

#include "quotefile.h"

namespace torvika {

std::vector<std::string> runquotefilecase(std::string_view bytes) {
    std::vector<std::string> out;
    const auto read = readquotefile(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (const QString* message = std::get_if<QString>(&read)) {
        if (message->isEmpty()) out.push_back("refused without a message");
        return out;
    }
    // Past the refusal check the variant holds a SavedQuote, so this get cannot throw.
    const SavedQuote& quote = std::get<SavedQuote>(read);
    const QByteArray saved = quotefilebytes(quote);
    const auto reread = readquotefile(saved);
    if (const QString* message = std::get_if<QString>(&reread)) {
        out.push_back("its saved form is refused: " + message->toStdString());
        return out;
    }
    if (!(std::get<SavedQuote>(reread) == quote)) out.push_back("reads back as another quote");
    if (quotefilebytes(std::get<SavedQuote>(reread)) != saved)
        out.push_back("saves again in other bytes");
    return out;
}

}  // namespace torvika
