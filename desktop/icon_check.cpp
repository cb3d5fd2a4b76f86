// Checks that the program's icon is an SVG the toolkit renders: it parses,
// it is square, and at every size a menu or a file manager asks for it covers
// a fair part of its square without filling all of it. With a second argument
// it also writes the 256-pixel rendering there as PNG, to look at.
//
// Usage: icon_check ICON.svg [OUT.png]

#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The share of the image's pixels that are not fully transparent.
double coverage(const QImage& image) {
  qint64 opaque = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) ++opaque;
  return double(opaque) / (double(image.width()) * image.height());
}

QImage render(QSvgRenderer& renderer, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: icon_check ICON.svg [OUT.png]\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not an SVG the toolkit can render\n", argv[1]);
    return 1;
  }
  const QRectF box = renderer.viewBoxF();
  if (box.isEmpty() || box.width() != box.height()) {
    std::fprintf(stderr, "%s: the view box is not square\n", argv[1]);
    return 1;
  }
  int failures = 0;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const double share = coverage(render(renderer, size));
    std::printf("%3d px: %.0f %% covered\n", size, share * 100);
    if (share < 0.4 || share > 0.95) {
      std::fprintf(stderr, "%d px: %.0f %% of the square covered, expected 40 to 95 %%\n", size,
                   share * 100);
      ++failures;
    }
  }
  if (argc > 2 && !render(renderer, 256).save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    return 1;
  }
  return failures ? 1 : 0;
}
