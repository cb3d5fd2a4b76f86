#include "publish/diagram_picture.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>
#include <QtMath>

#include "publish/picture_runs.h"

namespace publish {
namespace {

// SVG user units are CSS pixels, 96 to the inch.
constexpr int SvgDpi = 96;

// Where the lines go on a device: one column per character, one line spacing
// per line, the margin all round.
struct Grid {
  qreal cell = 0;
  qreal lineSpacing = 0;
  qreal ascent = 0;
  QSizeF size;
};

QStringList expandedLines(const QStringList& lines) {
  QStringList out;
  out.reserve(lines.size());
  for (const QString& line : lines) out.append(expandTabs(line));
  return out;
}

Grid gridOf(const QStringList& lines, const QFontMetricsF& metrics) {
  qsizetype columns = 0;
  for (const QString& line : lines) columns = std::max(columns, line.size());
  Grid grid;
  grid.cell = metrics.horizontalAdvance(u' ');
  grid.lineSpacing = metrics.lineSpacing();
  grid.ascent = metrics.ascent();
  grid.size = QSizeF(columns * grid.cell + 2 * PictureMargin, lines.size() * grid.lineSpacing + 2 * PictureMargin);
  return grid;
}

void paintLines(QPainter& painter, const QStringList& lines, const QFont& font, const Grid& grid) {
  const QFontMetricsF metrics(font, painter.device());
  // A glyph the font lacks comes from a fallback font, perhaps wider: it is
  // set in its own cell so the columns after it stay true.
  auto standsAlone = [&](QChar c) {
    return !c.isSurrogate() && std::abs(metrics.horizontalAdvance(c) - grid.cell) > 0.01;
  };
  painter.fillRect(QRectF(QPointF(0, 0), grid.size), Qt::white);
  painter.setFont(font);
  for (qsizetype row = 0; row < lines.size(); ++row) {
    const qreal baseline = PictureMargin + row * grid.lineSpacing + grid.ascent;
    for (const TextRun& run : textRuns(lines.at(row), standsAlone)) {
      painter.setPen(run.red ? SymbolRed : QColor(Qt::black));
      painter.drawText(QPointF(PictureMargin + run.column * grid.cell, baseline), run.text);
    }
  }
}

bool tooLarge(const QSizeF& pixels) {
  return pixels.width() > MaxPictureSide || pixels.height() > MaxPictureSide ||
         pixels.width() * pixels.height() > qreal(MaxPicturePixels);
}

}  // namespace

QImage diagramImage(const QStringList& lines, const QFont& font, qreal scale) {
  if (lines.isEmpty() || !(scale > 0)) return {};
  const QStringList drawn = expandedLines(lines);
  const QImage probe(1, 1, QImage::Format_RGB32);
  const Grid grid = gridOf(drawn, QFontMetricsF(font, &probe));
  const QSizeF pixels = grid.size * scale;
  if (tooLarge(pixels)) return {};
  QImage image(qCeil(pixels.width()), qCeil(pixels.height()), QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  // Grey edges only: coloured subpixel edges suit one kind of screen, not a picture.
  QFont grey = font;
  grey.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintLines(painter, drawn, grey, grid);
  }
  // Set only now: the density also decides how large the font is drawn.
  image.setDotsPerMeterX(qRound(probe.dotsPerMeterX() * scale));
  image.setDotsPerMeterY(qRound(probe.dotsPerMeterY() * scale));
  return image;
}

QByteArray diagramSvg(const QStringList& lines, const QFont& font) {
  if (lines.isEmpty()) return {};
  const QStringList drawn = expandedLines(lines);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(SvgDpi);
  // No toolkit's name as the title: a browser then shows the file's name.
  generator.setTitle(QString());
  generator.setDescription(QString());
  const Grid grid = gridOf(drawn, QFontMetricsF(font, &generator));
  generator.setSize(QSize(qCeil(grid.size.width()), qCeil(grid.size.height())));
  generator.setViewBox(QRectF(QPointF(0, 0), grid.size));
  {
    QPainter painter(&generator);
    paintLines(painter, drawn, font, grid);
  }
  return bytes;
}

}  // namespace publish
