/*
 * Runs the external converter on a metafile and returns the SVG it wrote, blocking the caller
 * until it ends or 30 seconds have passed. Each failure fills the error text and returns an empty
 * array.
 */
#include "shell/core/metafile_svg.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zoqedit {

QByteArray MetafileToSvg(const QString& metafile, QString& error) {
  const QString converter = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
  if (converter.isEmpty()) {
    error = QStringLiteral("The metafile converter wmf2svg (package libwmf-bin) is not installed.");
    return {};
  }
  // The folder is deleted when this object goes out of scope, so the SVG has to be read into
  // memory before the return.
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    error = scratch.errorString();
    return {};
  }
  const QString svg = scratch.filePath(QStringLiteral("diagram.svg"));
  QStringList arguments;
  const QString fonts = QStringLiteral("/usr/share/fonts/type1/urw-base35");
  if (QDir(fonts).exists()) arguments << QStringLiteral("--wmf-fontdir=") + fonts;
  arguments << QStringLiteral("-o") << svg << metafile;
  QProcess process;
  process.start(converter, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    // This matters after a timeout, when the converter is still running.
    process.kill();
    error = QStringLiteral("The metafile could not be converted: ") +
            QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return {};
  }
  QFile out(svg);
  if (!out.open(QIODevice::ReadOnly)) {
    error = out.errorString();
    return {};
  }
  return out.readAll();
}

}  // namespace zoqedit
