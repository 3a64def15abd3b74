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
//
// paint is told whether the pages go to the printer; painting the preview
// may be stopped (paint returns false), which closes the preview unprinted.
using PaintPages = std::function<bool(QPagedPaintDevice& device, bool printing)>;
using PreviewPages = void (*)(const QPageLayout& layout, const QString& title,
                              const PaintPages& paint, QWidget* parent);

}  // namespace torvika

extern "C" void torvika_previewpages(const QPageLayout& layout, const QString& title,
                                     const torvika::PaintPages& paint, QWidget* parent);
