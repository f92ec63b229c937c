#include "ChartImage.h"

#include <string_view>

#include <qcustomplot.h>
#include <QFile>
#include <QFileInfo>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include "Cp1251.h"
#include "OpenedStatistics.h"
#include "SaveFile.h"
#include "TextCodec.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

[[noreturn]] void Fail(const QString& reason, const QString& path) {
    throw dovin::SaveError(ToCp1251(texts::kFileNotSaved.arg(reason)), PathBytes(path));
}

bool SaveSvg(QCustomPlot& plot, const QString& file, int width, int height) {
    QSvgGenerator generator;
    generator.setFileName(file);
    generator.setSize(QSize(width, height));
    // The page size is written in millimetres; at 96 dots per inch a browser shows the
    // picture at the plot's own pixel size.
    generator.setResolution(96);
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setTitle(texts::kChartTitle);
    QCPPainter painter;
    if (!painter.begin(&generator))
        return false;
    plot.toPainter(&painter, width, height);
    return painter.end();
}

}  // namespace

bool ImageFormatOf(const QString& path, ImageFormat& format) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        format = ImageFormat::Png;
    else if (suffix == QLatin1String("pdf"))
        format = ImageFormat::Pdf;
    else if (suffix == QLatin1String("svg"))
        format = ImageFormat::Svg;
    else
        return false;
    return true;
}

void SaveChartImage(QCustomPlot& plot, const QString& path, int width, int height) {
    ImageFormat format;
    if (!ImageFormatOf(path, format))
        Fail(texts::kUnknownImageFormat, path);
    RefuseToReplaceOpenedStatistics(PathBytes(path));

    // The plot's savers write only to a file they name: the picture is drawn in a scratch
    // folder of its own and then saved by the rule of every save.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        Fail(scratch.errorString(), path);
    const QString drawn = scratch.filePath(QStringLiteral("chart.") + QFileInfo(path).suffix().toLower());
    bool written = false;
    switch (format) {
        case ImageFormat::Png:
            written = plot.savePng(drawn, width, height);
            break;
        case ImageFormat::Pdf:
            written = plot.savePdf(drawn, width, height);
            break;
        case ImageFormat::Svg:
            written = SaveSvg(plot, drawn, width, height);
            break;
    }
    QFile file(drawn);
    const QByteArray bytes = written && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.isEmpty())
        Fail(texts::kImageNotWritten, path);
    dovin::SaveFileAtomically(PathBytes(path),
                              std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace dovin::ui
