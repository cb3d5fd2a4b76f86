#include "publish/picture_format.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include "publish/diagram_picture.h"

namespace publish {

PictureFormat formatOfPath(const QString& path) {
  return QFileInfo(path).suffix().compare(u"svg", Qt::CaseInsensitive) == 0 ? PictureFormat::Svg
                                                                            : PictureFormat::Png;
}

namespace {

QByteArray pngBytes(const QImage& image) {
  if (image.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) return {};
  return bytes;
}

}  // namespace

QByteArray encodePicture(const QStringList& lines, const QFont& font, PictureFormat format) {
  if (format == PictureFormat::Svg) return diagramSvg(lines, font);
  return pngBytes(diagramImage(lines, font));
}

}  // namespace publish
