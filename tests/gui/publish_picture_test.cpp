// The diagram drawn as a picture: the font, the PNG's size, where its red and
// black marks fall, the PNG and SVG files, and inputs too small or too large.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QXmlStreamReader>
#include <QtMath>

#include "deal/vocabulary.h"
#include "publish/diagram_font.h"
#include "publish/diagram_picture.h"
#include "publish/picture_format.h"
#include "tests/unit/article_example.h"

using namespace Qt::StringLiterals;

namespace {

using publish::PictureMargin;

// The lines between "<pre>" and "</pre>" of the worked example.
QStringList exampleLines() {
  using namespace article_example;
  const article::DiagramResult result = article::renderTextDiagram(exampleInput(dealFrom(ExampleDeal)));
  QStringList lines = result.lines;
  if (lines.size() < 2 || lines.first() != u"<pre>" || lines.last() != u"</pre>") {
    ADD_FAILURE() << "the worked example is not a <pre> block";
    return {};
  }
  return lines.mid(1, lines.size() - 2);
}

bool isRedSymbol(QChar c) {
  const std::optional<deal::Suit> suit = deal::suitOfSymbol(c);
  return suit && deal::isRed(*suit);
}

// Strongly red: the inside of a red glyph, not the grey edge of a black one.
bool isRed(QRgb p) { return qRed(p) >= 200 && qGreen(p) <= 60 && qBlue(p) <= 60; }
bool isInk(QRgb p) { return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128; }

// The device pixels of one character cell, rounded outwards.
QRect cellRect(const QFontMetricsF& m, int row, int column, qreal scale) {
  const qreal cell = m.horizontalAdvance(u' ');
  const int x0 = qFloor((PictureMargin + column * cell) * scale);
  const int x1 = qCeil((PictureMargin + (column + 1) * cell) * scale);
  const int y0 = qFloor((PictureMargin + row * m.lineSpacing()) * scale);
  const int y1 = qCeil((PictureMargin + (row + 1) * m.lineSpacing()) * scale);
  return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

int countPixels(const QImage& image, const QRect& rect, bool (*test)(QRgb)) {
  int n = 0;
  const QRect inside = rect & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (test(image.pixel(x, y))) ++n;
  return n;
}

TEST(PublishDiagramFont, HasEverySymbolOfTheDiagramAtOneWidth) {
  const QFont font = publish::diagramFont();
  const QStringList installed = QFontDatabase::families();
  const QString expected = installed.contains(u"Courier New"_s) ? u"Courier New"_s : u"DejaVu Sans Mono"_s;
  ASSERT_TRUE(installed.contains(expected)) << "neither Courier New nor DejaVu Sans Mono is installed";
  EXPECT_EQ(QFontInfo(font).family(), expected);  // the family the font resolves to
  EXPECT_EQ(font.pointSize(), 10);
  EXPECT_TRUE(font.fixedPitch());
  // The suits, the box of the compass, and the Danish letters of the headings.
  const QString symbols = u"\u2660\u2665\u2666\u2663\u250c\u2500\u2510\u2514\u2518\u00d8\u00c6\u00c5\u00f8\u00e6\u00e5"_s;
  const QFontMetricsF metrics(font);
  for (QChar c : symbols) {
    SCOPED_TRACE(QString(c).toStdString());
    EXPECT_TRUE(metrics.inFontUcs4(c.unicode()));
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(u' '));
  }
}

TEST(PublishDiagramImage, SizeIsTheGridOfCharactersPlusMarginsAtScale) {
  struct Row {
    const char* what;
    QStringList lines;
    int columns;  // the longest line, blanks and expanded tabs included
    qreal scale;
  };
  const QStringList example = exampleLines();
  const Row rows[] = {
      {"worked example, twice the density", example, 32, 2.0},
      {"worked example, screen density", example, 32, 1.0},
      {"worked example, one and a half", example, 32, 1.5},
      {"one short line", {u"\u2660 EK5"_s}, 5, 2.0},
      {"a tab reaches the next stop", {u"1\u2666\tpas"_s, u"V"_s}, 11, 2.0},
      {"trailing blanks count", {u"pas     "_s}, 8, 2.0},
      {"one empty line is the margins alone", {u""_s}, 0, 2.0},
  };
  const QFont font = publish::diagramFont();
  const QFontMetricsF m(font);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const QImage image = publish::diagramImage(row.lines, font, row.scale);
    ASSERT_FALSE(image.isNull());
    const qreal width = row.columns * m.horizontalAdvance(u' ') + 2 * PictureMargin;
    const qreal height = row.lines.size() * m.lineSpacing() + 2 * PictureMargin;
    EXPECT_EQ(image.width(), qCeil(width * row.scale));
    EXPECT_EQ(image.height(), qCeil(height * row.scale));
    EXPECT_EQ(image.devicePixelRatio(), row.scale);
  }
}

TEST(PublishDiagramImage, HeartsAndDiamondsAreRedAndEveryCharacterIsInItsCell) {
  const QStringList lines = exampleLines();
  ASSERT_FALSE(lines.isEmpty());
  const QFont font = publish::diagramFont();
  const QFontMetricsF m(font);
  const qreal scale = 2.0;
  const QImage image = publish::diagramImage(lines, font, scale);
  ASSERT_FALSE(image.isNull());

  QImage redCells(image.size(), QImage::Format_Mono);
  redCells.fill(0);
  int redSymbols = 0;
  for (int row = 0; row < lines.size(); ++row) {
    for (int column = 0; column < lines.at(row).size(); ++column) {
      const QChar c = lines.at(row).at(column);
      if (c == u' ') continue;
      SCOPED_TRACE(QStringLiteral("line %1 column %2: %3").arg(row + 1).arg(column + 1).arg(c).toStdString());
      const QRect cell = cellRect(m, row, column, scale);
      if (isRedSymbol(c)) {
        ++redSymbols;
        EXPECT_GT(countPixels(image, cell, isRed), 20);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
          for (int x = cell.left(); x <= cell.right(); ++x) redCells.setPixel(x, y, 1);
      } else {
        EXPECT_GT(countPixels(image, cell, isInk), 0);
        EXPECT_EQ(countPixels(image, cell, isRed), 0);
      }
    }
  }
  EXPECT_EQ(redSymbols, 9);  // each hand's ♥ and ♦ (East's void too) and the auction's 1♦

  // No red anywhere else, in particular not in the spade lines.
  int strayRed = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (isRed(image.pixel(x, y)) && redCells.pixelIndex(x, y) == 0) ++strayRed;
  EXPECT_EQ(strayRed, 0);

  // The margin is plain white all round.
  const int margin = qFloor(PictureMargin * scale) - 1;
  const QRect bands[] = {QRect(0, 0, image.width(), margin), QRect(0, image.height() - margin, image.width(), margin),
                         QRect(0, 0, margin, image.height()), QRect(image.width() - margin, 0, margin, image.height())};
  for (const QRect& band : bands)
    EXPECT_EQ(countPixels(image, band, [](QRgb p) { return (p & 0xffffff) != 0xffffff; }), 0);
}

TEST(PublishDiagramImage, PngFileDecodesToThePictureAtItsDensity) {
  const QStringList lines = exampleLines();
  const QFont font = publish::diagramFont();
  const QByteArray png = publish::encodePicture(lines, font, publish::PictureFormat::Png);
  ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  const QImage decoded = QImage::fromData(png, "PNG");
  ASSERT_FALSE(decoded.isNull());
  const QImage drawn = publish::diagramImage(lines, font, 2.0);
  EXPECT_EQ(decoded.size(), drawn.size());
  EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) == drawn.convertToFormat(QImage::Format_RGB32));
  // Twice the screen's density, so the picture is placed at its on-screen size.
  const QImage screen(1, 1, QImage::Format_RGB32);
  EXPECT_NEAR(decoded.dotsPerMeterX(), 2 * screen.dotsPerMeterX(), 2);
  EXPECT_NEAR(decoded.dotsPerMeterY(), 2 * screen.dotsPerMeterY(), 2);
}

// One <text> element of the SVG with its position and colour.
struct SvgText {
  qreal x = 0;
  qreal y = 0;
  QString fill;
  QString text;
};

// The SVG's <text> elements, its viewBox, and the names of all its elements;
// a parse error fails the test.
struct SvgContents {
  QList<SvgText> texts;
  QString viewBox;
  QStringList elements;
};

SvgContents readSvg(const QByteArray& svg) {
  SvgContents out;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    out.elements.append(name);
    const QXmlStreamAttributes a = xml.attributes();
    if (name == u"svg") out.viewBox = a.value("viewBox"_L1).toString();
    if (name == u"text") {
      SvgText t;
      t.x = a.value("x"_L1).toDouble();
      t.y = a.value("y"_L1).toDouble();
      t.fill = a.value("fill"_L1).toString();
      t.text = xml.readElementText();
      out.texts.append(t);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
  return out;
}

TEST(PublishDiagramSvg, IsXmlWithEveryLineKeptAsTextOnItsColumns) {
  struct Row {
    const char* what;
    QStringList lines;
    QStringList shown;  // what the lines look like on the grid
  };
  const QStringList example = exampleLines();
  const Row rows[] = {
      {"worked example", example, example},
      {"tabs stop every eight columns",
       {u"V\tN\t\u00d8\tS"_s, u"1\u2665\tpas\t4\u2665"_s},
       {u"V       N       \u00d8       S"_s, u"1\u2665      pas     4\u2665"_s}},
  };
  const QFont font = publish::diagramFont();
  const QFontMetricsF m(font);
  const qreal cell = m.horizontalAdvance(u' ');
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const QByteArray svg = publish::diagramSvg(row.lines, font);
    EXPECT_EQ(publish::encodePicture(row.lines, font, publish::PictureFormat::Svg), svg);
    const SvgContents contents = readSvg(svg);
    ASSERT_FALSE(contents.elements.isEmpty());
    EXPECT_EQ(contents.elements.first(), u"svg");
    // Text, not outlines of glyphs.
    EXPECT_FALSE(contents.elements.contains(u"path"));
    EXPECT_FALSE(contents.elements.contains(u"image"));

    qsizetype columns = 0;
    for (const QString& line : row.shown) columns = std::max(columns, line.size());
    const QStringList box = contents.viewBox.split(u' ');
    ASSERT_EQ(box.size(), 4) << contents.viewBox.toStdString();
    EXPECT_NEAR(box.at(2).toDouble(), columns * cell + 2 * PictureMargin, 0.01);
    EXPECT_NEAR(box.at(3).toDouble(), row.shown.size() * m.lineSpacing() + 2 * PictureMargin, 0.01);

    // Put every text back on the grid where its position says it stands.
    QStringList rebuilt(row.shown.size());
    for (const SvgText& t : contents.texts) {
      SCOPED_TRACE(t.text.toStdString());
      const qreal line = (t.y - PictureMargin - m.ascent()) / m.lineSpacing();
      const qreal column = (t.x - PictureMargin) / cell;
      ASSERT_NEAR(line, qRound(line), 0.01);
      ASSERT_NEAR(column, qRound(column), 0.01);
      ASSERT_GE(qRound(line), 0);
      ASSERT_LT(qRound(line), rebuilt.size());
      QString& target = rebuilt[qRound(line)];
      ASSERT_LE(target.size(), qRound(column)) << "texts overlap";
      target = target.leftJustified(qRound(column), u' ') + t.text;
      const bool red = std::all_of(t.text.begin(), t.text.end(), isRedSymbol);
      EXPECT_EQ(t.fill, red ? u"#ff0000"_s : u"#000000"_s);
    }
    for (int i = 0; i < row.shown.size(); ++i) {
      SCOPED_TRACE(i + 1);
      QString expected = row.shown.at(i);
      while (expected.endsWith(u' ')) expected.chop(1);
      EXPECT_EQ(rebuilt.at(i).toStdString(), expected.toStdString());
    }
  }
}

TEST(PublishDiagramPicture, NothingOrTooMuchGivesNoPicture) {
  struct Row {
    const char* what;
    QStringList lines;
    qreal scale;
    bool svg;  // whether an SVG is still made
  };
  const Row rows[] = {
      {"no lines", {}, 2.0, false},
      {"a line wider than the largest picture", {QString(5000, u'x')}, 2.0, true},
      {"more lines than the largest picture is high", QStringList(3000, u"pas"_s), 2.0, true},
      {"wide and high, each side allowed, too many pixels", QStringList(300, QString(600, u'x')), 2.0, true},
      {"no scale", {u"pas"_s}, 0.0, true},
  };
  const QFont font = publish::diagramFont();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_TRUE(publish::diagramImage(row.lines, font, row.scale).isNull());
    if (row.scale == 2.0) {
      EXPECT_TRUE(publish::encodePicture(row.lines, font, publish::PictureFormat::Png).isEmpty());
    }
    EXPECT_EQ(!publish::diagramSvg(row.lines, font).isEmpty(), row.svg);
  }
}

}  // namespace
