// quotepdf: how long the quote for the customer takes from the plan to the
// finished PDF in memory, and the process's peak resident memory after it:
// the content made (every cell of the schedule as text), then every page laid
// out and painted. One count per run, so that the peak is this count's own.
//
//   quotepdf COUNT     (prints: count, pages, seconds, peak MiB)

#include <sys/resource.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "quotecontent.h"
#include "quotepages.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 36;
    // The plan a new user tried: 298,000 yen, 50,000 down, 12.5 %, no bonus.
    const auto plan =
        torvika::computeplan({298000, 50000, 0, 12.5, static_cast<std::int16_t>(count)}, {0, 0});
    if (!std::holds_alternative<torvika::Plan>(plan)) return 1;

    QElapsedTimer timer;
    timer.start();
    const torvika::QuoteContent content =
        torvika::quotecontent(std::get<torvika::Plan>(plan), {}, QDate(2027, 1, 15));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(torvika::quotepagelayout());
        // The family the program picks first, installed with it.
        pages = torvika::paintquote(content, u"IPAGothic"_s, writer);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d %d %.3f %.1f\n", count, pages, seconds, usage.ru_maxrss / 1024.0);
    return pdf.size() > 0 ? 0 : 1;
}
