#pragma once
// The file format a picture is saved in, and the picture's bytes in it.

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

namespace publish {

enum class PictureFormat { Png, Svg };

// SVG when the file name ends in ".svg" in any case, otherwise PNG (also when
// the name has no suffix at all).
PictureFormat formatOfPath(const QString& path);

// The diagram's lines as a PNG file (at scale 2) or an SVG document; empty
// bytes when no picture could be made (no lines, or too large a PNG).
QByteArray encodePicture(const QStringList& lines, const QFont& font, PictureFormat format);

}  // namespace publish
