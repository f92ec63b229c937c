#include "ChartImage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include <qcustomplot.h>
#include <QFileInfo>
#include <QSvgGenerator>
#include <QTemporaryFile>

#include "Cp1251.h"
#include "SaveFile.h"
#include "TextCodec.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

[[noreturn]] void Fail(const QString& reason, const QString& path) {
    throw dovin::SaveError(ToCp1251(texts::kFileNotSaved.arg(reason)), PathBytes(path));
}

mode_t ModeForNewFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

    const QFileInfo target(path);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!temp.open())
        Fail(temp.errorString(), path);
    const QString tempName = temp.fileName();
    temp.close();

    bool written = false;
    switch (format) {
        case ImageFormat::Png:
            written = plot.savePng(tempName, width, height);
            break;
        case ImageFormat::Pdf:
            written = plot.savePdf(tempName, width, height);
            break;
        case ImageFormat::Svg:
            written = SaveSvg(plot, tempName, width, height);
            break;
    }
    if (!written || QFileInfo(tempName).size() == 0)
        Fail(texts::kImageNotWritten, path);
    // The picture takes the old file's permissions, or a new file's, not the temporary file's own.
    ::chmod(PathBytes(tempName).c_str(), ModeForNewFile(PathBytes(path)));
    // rename() replaces the old file in one step; a folder in the way makes it fail.
    if (std::rename(PathBytes(tempName).c_str(), PathBytes(path).c_str()) != 0)
        Fail(QString::fromLocal8Bit(std::strerror(errno)), path);
    temp.setAutoRemove(false);
}

}  // namespace dovin::ui
