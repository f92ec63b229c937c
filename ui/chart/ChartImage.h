#pragma once

#include <QString>

class QCustomPlot;

namespace dovin::ui {

// The image formats a chart is saved in, by the file's extension: PNG and PDF through the
// plot's own savers, SVG through Qt's SVG generator.
enum class ImageFormat { Png, Pdf, Svg };
bool ImageFormatOf(const QString& path, ImageFormat& format);

// Saves the plot as it shows now, at width × height pixels, to `path` through
// dovin::SaveFileAtomically, the rule of every save: a failure leaves any old file untouched,
// a link keeps pointing at its file. Throws dovin::SaveError naming the file.
void SaveChartImage(QCustomPlot& plot, const QString& path, int width, int height);

}  // namespace dovin::ui
