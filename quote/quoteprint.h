#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace torvika {

// The pages that paint draws, in a print preview from which the system's
// print dialog prints them. Lives in the print module, which the program
// loads only when the user first prints; the module needs nothing of the
// program but these arguments.
using PaintPages = std::function<void(QPagedPaintDevice&)>;
using PreviewPages = void (*)(const QPageLayout& layout, const QString& title,
                              const PaintPages& paint, QWidget* parent);

}  // namespace torvika

extern "C" void torvika_previewpages(const QPageLayout& layout, const QString& title,
                                     const torvika::PaintPages& paint, QWidget* parent);
