#pragma once
// Windows metafiles (.WMF diagrams) are turned into SVG by the libwmf converter "wmf2svg", run as
// a separate process with an argument vector, so the picture shows wherever SVG renders.
#include <QByteArray>
#include <QString>

namespace zoqedit {

// The SVG of the metafile, or an empty array with the reason in `error`.
QByteArray MetafileToSvg(const QString& metafile, QString& error);

}  // namespace zoqedit
