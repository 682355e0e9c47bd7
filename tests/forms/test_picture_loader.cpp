// LoadPicture: every kind the file lists offer, read from its content; bad
// files refused with a reason and no picture; large pictures decoded as far
// as they are shown.

#include "forms/error.h"
#include "forms/picture_loader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <array>
#include <cstdlib>

namespace {

// The pattern every fixture holds (see tools/make_picture_fixtures.py): blocks
// of `block` pixels, block (bx, by) of colour number (bx + by) % 4; block
// (2, 1) is clear where the kind has transparency.
constexpr std::array<QRgb, 4> kColours = {qRgb(200, 30, 30), qRgb(30, 160, 60), qRgb(40, 60, 200), qRgb(250, 250, 250)};
// Neighbouring greys lie at least 60 apart, far beyond the tolerance of 12 the grey JPEG is given,
// so a block of the wrong number cannot pass.
constexpr std::array<int, 4> kGreys = {40, 100, 170, 240};

// A palette name other than "grey" or "bw" gets the colour table. The number indexes tables of
// four and must be 0 to 3; callers take it modulo 4.
QRgb expected(const QString& palette, int number) {
  if (palette == QLatin1String("grey")) return qRgb(kGreys[number], kGreys[number], kGreys[number]);
  if (palette == QLatin1String("bw")) return number % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
  return kColours[static_cast<std::size_t>(number)];
}

QString fixture(const QString& name) { return QStringLiteral(BRINSELOT_FIXTURES "/pictures/") + name; }

// Gives the fixture as a loader would see it, with a .zlib one already unpacked. A missing fixture
// ends the whole run, since no test could say anything useful without it.
QByteArray fixtureBytes(const QString& name) {
  QFile file(fixture(name));
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
  QByteArray bytes = file.readAll();
  if (name.endsWith(QLatin1String(".zlib"))) {
    // qUncompress wants the unpacked size as four big-endian bytes ahead of the zlib stream, and
    // the fixture has no such prefix. The 1 MiB written here is a hint: Qt enlarges its buffer
    // when the data turns out longer.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(1u << 20, sized.data());
    bytes = qUncompress(sized + bytes);
  }
  return bytes;
}

// Replaces a file of the same name. A check that fails here marks the running test as failed but
// returns from this helper, not from the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The CRC that PNG chunks carry, worked out bit by bit without a table, which is fast enough for
// the 17 bytes it is given.
quint32 crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    // char may be signed: without the cast a byte such as 0x89 would be sign-extended and disturb
    // the upper 24 bits too.
    crc ^= static_cast<quint8>(c);
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied just when a one is shifted out.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The PNG fixture with its IHDR claiming another size, its checksum made right.
QByteArray pngClaiming(quint32 width, quint32 height) {
  QByteArray png = fixtureBytes(QStringLiteral("png_alpha.png"));
  qToBigEndian(width, png.data() + 16);
  qToBigEndian(height, png.data() + 20);
  // The checksum covers the chunk's type and its 13 data bytes, 17 bytes from offset 12, and is
  // stored right after them at 12 + 17 = 29. It has to be computed after both sizes are written; a
  // stale one could get the file refused for its checksum and not for its size.
  qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
  return png;
}

// A JPEG fixture with its frame header claiming another size.
QByteArray jpegClaiming(quint16 width, quint16 height) {
  QByteArray jpeg = fixtureBytes(QStringLiteral("jpeg_baseline.jpg"));
  // FF C0 opens the frame header of a baseline JPEG; a progressive one uses FF C2, so this search
  // suits the baseline fixture. After the marker come two length bytes and one precision byte,
  // which puts the height at +5 and the width, second in this format, at +7.
  const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
  qToBigEndian(height, jpeg.data() + sof + 5);
  qToBigEndian(width, jpeg.data() + sof + 7);
  return jpeg;
}

// Keeps the leading part of the file, rounded down to whole bytes. A .zlib fixture is cut after
// unpacking, so it is the picture that is incomplete and not the zlib stream.
QByteArray cut(const QString& name, double share) {
  const QByteArray bytes = fixtureBytes(name);
  return bytes.left(static_cast<qsizetype>(static_cast<double>(bytes.size()) * share));
}

// A smooth colour picture, unlike the fixtures larger than any box.
QImage gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // Red follows the column and green the row, so a shifted or wrongly scaled decode differs.
    // Dividing by the full side keeps both below 255: for width 613 the last column gives 612 *
    // 255 / 613 = 254.
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 255) / width, (y * 255) / height, ((x + y) * 7) % 256));
  }
  return image;
}

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(90);
  if (!writer.write(image)) qFatal("cannot encode %s", format);
  return bytes;
}

}  // namespace

// Most tests here put bytes into a file, load it with forms::LoadPicture and judge either the
// pixels or the text of the forms::Error. Good fixtures are measured against the block pattern
// above; bad ones are made from the same fixtures by cutting them or patching their headers, so
// that one known thing is wrong with them.
class TestPictureLoader : public QObject {
  Q_OBJECT

 private:
  // Shared by all tests of this class and deleted with its contents at the end. Rows that use the
  // same name overwrite one another's file.
  QTemporaryDir dir_;

 private slots:
  void readsEveryKind_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("tolerance");  // 0: every pixel exact
    QTest::addColumn<bool>("clear");     // block (2, 1) transparent
    QTest::addColumn<int>("block");
    // The default block of 16 gives pictures of 48 x 32. The Photo CD row passes 256 and so
    // expects 768 x 512.
    auto row = [](const char* file, const char* palette, int tolerance, bool clear, int block = 16) {
      QTest::newRow(file) << QString::fromLatin1(file) << QString::fromLatin1(palette) << tolerance << clear << block;
    };
    // Rows with lossy compression get a tolerance above 0, which also limits the check to the
    // centre of each block; the others must match at every pixel.
    row("jpeg_baseline.jpg", "colour", 24, false);
    row("jpeg_progressive.jpg", "colour", 24, false);
    row("jpeg_grey.jpg", "grey", 12, false);
    row("jpeg_cmyk.jpg", "colour", 24, false);
    row("gif_two_frames.gif", "colour", 0, false);
    row("png_palette.png", "colour", 0, false);
    row("png_grey.png", "grey", 0, false);
    row("png_16bit.png", "colour", 0, false);
    row("png_alpha.png", "colour", 0, true);
    row("png_interlaced.png", "colour", 0, false);
    row("bitmap_24bit.bmp", "colour", 0, false);
    row("icon_24bit_mask.ico", "colour", 0, true);
    row("icon_8bit_mask.ico", "colour", 0, true);
    row("icon_two_entries.ico", "colour", 0, true);
    row("cursor_8bit_mask.cur", "colour", 0, true);
    row("tiff_uncompressed.tif", "colour", 0, false);
    row("tiff_lzw.tif", "colour", 0, false);
    row("tiff_jpeg.tif", "colour", 24, false);
    row("tiff_16bit.tif", "colour", 0, false);
    row("tiff_two_pages.tif", "colour", 0, false);
    row("photo_cd.pcd.zlib", "colour", 24, false, 256);
    row("pcx_1bit.pcx", "bw", 0, false);
    row("pcx_8bit.pcx", "colour", 0, false);
    row("pcx_24bit.pcx", "colour", 0, false);
    row("tga_true_raw_bottomup.tga", "colour", 0, false);
    row("tga_true_raw_topdown_footer.tga", "colour", 0, false);
    row("tga_true_rle_bottomup_footer.tga", "colour", 0, false);
    row("tga_alpha_rle_topdown.tga", "colour", 0, true);
    row("tga_mapped_raw_bottomup_footer.tga", "colour", 0, false);
    row("tga_mapped_rle_topdown.tga", "colour", 0, false);
  }
  void readsEveryKind() {
    QFETCH(QString, file);
    QFETCH(QString, palette);
    QFETCH(int, tolerance);
    QFETCH(bool, clear);
    QFETCH(int, block);
    QString path = fixture(file);
    if (file.endsWith(QLatin1String(".zlib"))) {
      // Dropping the five characters of ".zlib" leaves photo_cd.pcd, which is written out unpacked
      // because the loader is to see the plain picture.
      path = dir_.filePath(file.chopped(5));
      writeFile(path, fixtureBytes(file));
    }
    const forms::Picture picture = forms::LoadPicture(path);
    QCOMPARE(picture.Size(), QSize(3 * block, 2 * block));
    const QImage pixels = picture.Pixels();
    QCOMPARE(pixels.size(), picture.Size());
    QVERIFY(pixels.format() == QImage::Format_ARGB32 || pixels.format() == QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        const int bx = x / block, by = y / block;
        // Lossy coding blends colours along block edges, so the centre is the pixel least
        // affected: for blocks of 16, the one at offset 8, 8.
        const bool centre = x % block == block / 2 && y % block == block / 2;
        if (tolerance > 0 && !centre) continue;
        const QRgb got = pixels.pixel(x, y);
        // A clear pixel is judged by its alpha alone, since its hidden colour may be anything. In
        // kinds without transparency this block falls through and is compared as colour number 3.
        if (clear && bx == 2 && by == 1) {
          QVERIFY2(qAlpha(got) == 0, qPrintable(QStringLiteral("(%1, %2) should be clear").arg(x).arg(y)));
          continue;
        }
        const QRgb want = expected(palette, (bx + by) % 4);
        // The largest difference of the three channels counts, so one channel that is far off
        // cannot be hidden by two that match.
        const int off = std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                  std::abs(qBlue(got) - qBlue(want))});
        QVERIFY2(off <= tolerance && qAlpha(got) == 255,
                 qPrintable(QStringLiteral("(%1, %2): %3, expected %4").arg(x).arg(y).arg(got, 8, 16).arg(want, 8, 16)));
      }
    }
  }

  // The kind comes from the content: a name's extension neither helps nor hinders.
  void kindFromContentNotName_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG named .pcx") << "png_alpha.png" << "picture.pcx";
    QTest::newRow("TGA named .cur") << "tga_true_raw_bottomup.tga" << "picture.cur";
    QTest::newRow("cursor named .tga") << "cursor_8bit_mask.cur" << "picture.tga";
    QTest::newRow("PCX named .jpg") << "pcx_8bit.pcx" << "picture.jpg";
    QTest::newRow("JPEG without extension") << "jpeg_baseline.jpg" << "picture";
  }
  void kindFromContentNotName() {
    QFETCH(QString, file);
    QFETCH(QString, name);
    const QString path = dir_.filePath(name);
    writeFile(path, fixtureBytes(file));
    const forms::Picture picture = forms::LoadPicture(path);
    QCOMPARE(picture.Size(), QSize(48, 32));
    // Compared with the same bytes loaded under the fixture's own name, so even the JPEG needs no
    // tolerance. Pixel (8, 8) is the centre of the first block.
    QCOMPARE(qRed(picture.Pixels().pixel(8, 8)), qRed(forms::LoadPicture(fixture(file)).Pixels().pixel(8, 8)));
  }

  void refusesBadFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    const QString damaged = QStringLiteral("dañado o incompleto");
    const QString unknown = QStringLiteral("no es una imagen");
    const QString large = QStringLiteral("demasiado grande");
    QTest::newRow("empty") << QByteArray() << "empty.png" << "vacío";
    QTest::newRow("text named .pcx") << QByteArray("Hola, esto es texto.\n") << "text.pcx" << unknown;
    QTest::newRow("SVG named .pcx") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>")
                                    << "drawing.pcx" << unknown;
    QTest::newRow("SVG named .tga") << QByteArray("<?xml version=\"1.0\"?><svg width=\"10\" height=\"10\"/>") << "drawing.tga"
                                    << unknown;
    QTest::newRow("PostScript named .pcx") << QByteArray("%!PS\n(x) run showpage\n") << "page.pcx" << unknown;
    QTest::newRow("PostScript named .tga") << QByteArray("%!PS-Adobe-3.0\n/x { } def showpage\n") << "page.tga" << unknown;
    // Keeping 60% leaves the start of the file intact, so the kind can still be recognised and the
    // reason must be the missing data, not an unknown kind.
    for (const char* file : {"jpeg_baseline.jpg", "jpeg_progressive.jpg", "png_interlaced.png", "gif_two_frames.gif",
                             "bitmap_24bit.bmp", "icon_24bit_mask.ico", "cursor_8bit_mask.cur", "tiff_lzw.tif",
                             "tiff_uncompressed.tif", "pcx_24bit.pcx", "pcx_8bit.pcx", "tga_true_raw_bottomup.tga",
                             "tga_mapped_rle_topdown.tga", "photo_cd.pcd.zlib"}) {
      QTest::newRow(qPrintable(QStringLiteral("truncated %1").arg(QLatin1String(file))))
          << cut(QLatin1String(file), 0.6) << QString::fromLatin1(file).remove(QLatin1String(".zlib")) << damaged;
    }
    QByteArray flipped = fixtureBytes(QStringLiteral("png_palette.png"));
    // IDAT is followed by compressed data after its four letters, so +8 lies four bytes into that
    // data. One bit changes there and the chunk's checksum is left as it was.
    flipped[flipped.indexOf("IDAT") + 8] = static_cast<char>(flipped[flipped.indexOf("IDAT") + 8] ^ 0x10);
    QTest::newRow("bit flipped in PNG data") << flipped << "flipped.png" << damaged;
    QByteArray badJpeg = fixtureBytes(QStringLiteral("jpeg_baseline.jpg"));
    // FF DA starts the scan. With three components its header takes 14 bytes, so +20 lands six
    // bytes into the compressed data, where restart markers out of sequence do not belong.
    badJpeg.insert(badJpeg.indexOf(QByteArray("\xFF\xDA", 2)) + 20, QByteArray("\xFF\xD0\x13\x57\xFF\xD7", 6));
    QTest::newRow("stray markers in JPEG data") << badJpeg << "markers.jpg" << damaged;
    QTest::newRow("PNG claiming 100000 x 100000") << pngClaiming(100000, 100000) << "huge.png" << large;
    // Here the sides are a fifth of those above, yet 20000 * 20000 is still 400 million pixels:
    // the total is refused, not just an extreme side.
    QTest::newRow("PNG claiming 20000 x 20000") << pngClaiming(20000, 20000) << "huge2.png" << large;
    QTest::newRow("JPEG claiming 65000 x 65000") << jpegClaiming(65000, 65000) << "huge.jpg" << large;
    QTest::newRow("JPEG claiming 20000 x 20000") << jpegClaiming(20000, 20000) << "huge2.jpg" << large;
    QByteArray gif = fixtureBytes(QStringLiteral("gif_two_frames.gif"));
    // The GIF's screen width and height are little-endian 16-bit numbers at offsets 6 and 8, right
    // after the six-byte signature.
    qToLittleEndian<quint16>(65535, gif.data() + 6);
    qToLittleEndian<quint16>(65535, gif.data() + 8);
    QTest::newRow("GIF claiming 65535 x 65535") << gif << "huge.gif" << large;
    // The 18-byte header and 4096 bytes of data are kept, fewer than the 48 * 32 * 3 = 4608 of the
    // fixture's pixels. The file is thus both short and too large, and the row expects the size to
    // be the reason given.
    QByteArray tga = fixtureBytes(QStringLiteral("tga_true_raw_bottomup.tga")).left(18 + 4096);
    qToLittleEndian<quint16>(65535, tga.data() + 12);
    qToLittleEndian<quint16>(65535, tga.data() + 14);
    QTest::newRow("TGA header claiming 65535 x 65535") << tga << "huge.tga" << large;
    QByteArray tgaPixels = fixtureBytes(QStringLiteral("tga_true_rle_bottomup_footer.tga"));
    qToLittleEndian<quint16>(16000, tgaPixels.data() + 12);
    qToLittleEndian<quint16>(16000, tgaPixels.data() + 14);
    QTest::newRow("TGA claiming 256 megapixels") << tgaPixels << "huge2.tga" << large;
    QByteArray pcx = fixtureBytes(QStringLiteral("pcx_8bit.pcx"));
    // PCX stores the last column and row, not the size. With a first column and row of 0, a last
    // one of 65534 means 65535 pixels.
    qToLittleEndian<quint16>(65534, pcx.data() + 8);
    qToLittleEndian<quint16>(65534, pcx.data() + 10);
    QTest::newRow("PCX claiming 65535 x 65535") << pcx << "huge.pcx" << large;
    QByteArray bmp = fixtureBytes(QStringLiteral("bitmap_24bit.bmp"));
    // BMP keeps its sides as signed 32-bit numbers, width at 18 and height at 22; 30000 * 30000
    // makes 900 million pixels.
    qToLittleEndian<qint32>(30000, bmp.data() + 18);
    qToLittleEndian<qint32>(30000, bmp.data() + 22);
    QTest::newRow("BMP claiming 30000 x 30000") << bmp << "huge.bmp" << large;
  }
  void refusesBadFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = dir_.filePath(name);
    writeFile(path, content);
    try {
      forms::LoadPicture(path);
      QFAIL("a picture was read");
    } catch (const forms::Error& error) {
      // The message opens with the path as the caller gave it; the reason is matched as a fragment
      // after that.
      QVERIFY2(error.message().startsWith(QStringLiteral("No se puede leer la imagen \"%1\": ").arg(path)),
               qPrintable(error.message()));
      QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
  }

  void refusesWhatIsNoFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "no_such_picture.jpg" << "el archivo no existe";
    QTest::newRow("missing, Windows style") << "c:\\no\\such\\folder\\picture.jpg" << "el archivo no existe";
    QTest::newRow("empty path") << "" << "el archivo no existe";
    QTest::newRow("folder") << QStringLiteral(BRINSELOT_FIXTURES) << "es una carpeta, no un archivo";
    QTest::newRow("folder, trailing backslash") << QStringLiteral(BRINSELOT_FIXTURES "\\pictures\\") << "es una carpeta, no un archivo";
  }
  void refusesWhatIsNoFile() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    try {
      forms::LoadPicture(path);
      QFAIL("a picture was read");
    } catch (const forms::Error& error) {
      // The whole text is compared, and the path must appear as it was passed in, backslashes
      // included. Giving both arguments to one arg() call fills them in a single pass, so a
      // percent sign in the path is not taken for a placeholder.
      QCOMPARE(error.message(), QStringLiteral("No se puede leer la imagen \"%1\": %2.").arg(path, reason));
    }
  }

  // A picture larger than the first decode is completed from the file's bytes,
  // held since the load: the pixels are those of a full decode, whatever
  // happens to the file afterwards.
  void largePicturesDecodeOnDemand_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("JPEG wider than the first decode") << QByteArray("jpeg") << QSize(700, 120);
    QTest::newRow("JPEG taller than the first decode") << QByteArray("jpeg") << QSize(90, 500);
    QTest::newRow("JPEG larger both ways") << QByteArray("jpeg") << QSize(613, 411);
    QTest::newRow("PNG larger both ways") << QByteArray("png") << QSize(613, 411);
  }
  void largePicturesDecodeOnDemand() {
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    const QByteArray bytes = encoded(gradient(size.width(), size.height()), format.constData());
    const QString path = dir_.filePath(QStringLiteral("large.") + QString::fromLatin1(format));
    writeFile(path, bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    // The reference comes from the very bytes written to the file, so JPEG loss is the same on
    // both sides. It is converted because images of different formats do not compare as equal.
    QImage full = QImageReader(&buffer, format).read().convertToFormat(QImage::Format_RGB32);

    const forms::Picture picture = forms::LoadPicture(path);
    // Removed before any pixels are asked for, so nothing below can be completed by opening the
    // file again.
    QVERIFY(QFile::remove(path));
    QCOMPARE(picture.Size(), size);
    // The requests grow from a corner to the whole picture. The intersection clips the expected
    // part, as copy() would otherwise pad it: the 90 x 500 picture yields 90 x 96.
    QCOMPARE(picture.TopLeft(QSize(96, 96)), full.copy(QRect(0, 0, 96, 96) & full.rect()));
    // A request wider than the picture is cut to it: 613 x 411 gives 613 x 300, and 700 x 120
    // gives all of itself.
    QCOMPARE(picture.TopLeft(QSize(5000, 300)), full.copy(0, 0, size.width(), std::min(300, size.height())));
    QCOMPARE(picture.Pixels(), full);
    // Once everything is decoded, a small request must still return the small corner and not the
    // full image.
    QCOMPARE(picture.TopLeft(QSize(10, 10)), full.copy(0, 0, 10, 10));
  }
};

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "test_picture_loader.moc"
