#pragma once
// The lines of a diagram (those between "<pre>" and "</pre>" in the article)
// drawn as a picture: black on white in a monospaced font, hearts and
// diamonds red, every character on a fixed grid of columns and lines.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

namespace publish {

// The blank border around the lines, in pixels at scale 1.
inline constexpr int PictureMargin = 12;
// The largest picture drawn, in device pixels (side and area); a larger one
// would cost hundreds of megabytes and no one could use it.
inline constexpr int MaxPictureSide = 32767;
inline constexpr qint64 MaxPicturePixels = qint64(64) * 1024 * 1024;
// The red of the hearts and diamonds, the same as in the article's HTML.
inline const QColor SymbolRed{0xff, 0x00, 0x00};

// The lines drawn in font at scale device pixels per pixel (the image's
// devicePixelRatio), the font's space advance per column and its line spacing
// per line, with PictureMargin all round. Tabs stop every eight columns. The
// image also records its density, so a word processor places it at its
// on-screen size. A null image when there are no lines or the picture would
// exceed MaxPictureSide or MaxPicturePixels. Needs a running QGuiApplication.
QImage diagramImage(const QStringList& lines, const QFont& font, qreal scale = 2.0);

// The same picture as an SVG document at 96 pixels per inch, every stretch of
// one colour kept as a <text> element at its column; empty bytes when there
// are no lines.
QByteArray diagramSvg(const QStringList& lines, const QFont& font);

}  // namespace publish
