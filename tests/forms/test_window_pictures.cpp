// The seven pictures in window/pictures: their file layouts, byte for byte
// where the format allows it, and the contents the window relies on.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Checks the picture files on disk at two levels: raw header fields read at fixed offsets, and the
// pixels that come out. The byte helpers serve fileLayout() and DecodeIcon(), which unpacks icons
// by hand so that colours and mask can be tested apart, while Load() goes through Qt's readers for
// bitmaps and JPEGs. The folder is found from the fixtures path set at build time, so the working
// directory does not matter. The tests share no state and can run in any order.
QString PicturesFolder() { return QDir::cleanPath(QStringLiteral(BRINSELOT_FIXTURES "/../../window/pictures")); }

QString PicturePath(const QString& name) { return PicturesFolder() + QLatin1Char('/') + name; }

// A file that cannot be opened gives an empty array, just like an empty file. fileLayout() tests
// for that before it reads any offset.
QByteArray ReadBytes(const QString& name) {
  QFile file(PicturePath(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Low byte first, as bitmap and icon files store numbers. The cast to an unsigned byte comes
// before widening, because a signed char of 0xFF would widen to -1 and set all the upper bits.
std::uint32_t U16(const QByteArray& bytes, qsizetype at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
}

// The low half comes first: the bytes 66 75 00 00 give 0x7566, which is 30054.
std::uint32_t U32(const QByteArray& bytes, qsizetype at) { return U16(bytes, at) | U16(bytes, at + 2) << 16; }

// JPEG stores its numbers high byte first, so the bytes FF D8 give 0xFFD8.
std::uint32_t U16BigEndian(const QByteArray& bytes, qsizetype at) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
}

// One icon image decoded from its bytes: colours and the AND mask, top row first.
struct IconImage {
  // Width and height alike, as only square icons are decoded.
  int size = 0;
  std::vector<QRgb> colours;
  // True where the mask bit is set, which means that the screen shows through.
  std::vector<bool> transparent;
  // Pixels lie row after row from the top: in a 32-pixel icon (16, 16) is entry 16 * 32 + 16 =
  // 528.
  QRgb Colour(int x, int y) const { return colours[static_cast<std::size_t>(y * size + x)]; }
  bool Transparent(int x, int y) const { return transparent[static_cast<std::size_t>(y * size + x)]; }
};

// Decodes the one image of a square 8-bit or 24-bit icon file.
IconImage DecodeIcon(const QByteArray& bytes) {
  IconImage icon;
  // The directory entry holds the offset of the image data at byte 18. All later positions are
  // counted from there.
  const qsizetype header = U32(bytes, 18);
  icon.size = static_cast<std::uint8_t>(bytes[6]);
  const int bits = static_cast<int>(U16(bytes, header + 14));
  const int size = icon.size;
  // The bitmap header takes 40 bytes. The palette follows it in an 8-bit icon, the colour rows in
  // a 24-bit one.
  qsizetype at = header + 40;
  std::vector<QRgb> palette;
  if (bits == 8) {
    // Palette entries are four bytes in the order blue, green, red, unused. The loop also moves
    // `at` on by 1024 bytes, so that it ends at the first colour row.
    for (int i = 0; i < 256; ++i, at += 4) {
      palette.push_back(qRgb(static_cast<std::uint8_t>(bytes[at + 2]), static_cast<std::uint8_t>(bytes[at + 1]),
                             static_cast<std::uint8_t>(bytes[at])));
    }
  }
  // Rows are padded to a multiple of four bytes. For 32 pixels of 24 bits, (768 + 31) / 32 = 24
  // groups give 96 bytes; at 8 bits the result is 32 bytes.
  const qsizetype rowBytes = ((size * bits + 31) / 32) * 4;
  icon.colours.resize(static_cast<std::size_t>(size * size));
  for (int row = 0; row < size; ++row) {
    // The file stores the bottom row first, so stored row 0 becomes y = 31 in a 32-pixel icon.
    const int y = size - 1 - row;
    for (int x = 0; x < size; ++x) {
      const qsizetype p = at + row * rowBytes + x * (bits / 8);
      icon.colours[static_cast<std::size_t>(y * size + x)] =
          bits == 8 ? palette[static_cast<std::uint8_t>(bytes[p])]
                    : qRgb(static_cast<std::uint8_t>(bytes[p + 2]), static_cast<std::uint8_t>(bytes[p + 1]),
                           static_cast<std::uint8_t>(bytes[p]));
    }
  }
  // The mask rows start right after the last colour row.
  at += rowBytes * size;
  // The mask has one bit per pixel and the same padding: 32 pixels take 4 bytes. For the 8-bit
  // icon the parts add up to 22 + 40 + 1024 + 1024 + 128 = 2238, the file size in
  // fileLayout_data().
  const qsizetype maskRowBytes = ((size + 31) / 32) * 4;
  icon.transparent.resize(static_cast<std::size_t>(size * size));
  for (int row = 0; row < size; ++row) {
    const int y = size - 1 - row;
    for (int x = 0; x < size; ++x) {
      const auto byte = static_cast<std::uint8_t>(bytes[at + row * maskRowBytes + x / 8]);
      // The highest bit is the leftmost pixel: x = 10 is in byte 1 under 0x80 >> 2 = 0x20.
      icon.transparent[static_cast<std::size_t>(y * size + x)] = (byte & (0x80 >> (x % 8))) != 0;
    }
  }
  return icon;
}

// One common format lets pixels from bitmaps and JPEGs be compared directly with qRgb() values. A
// failed read gives a null image, whose size fails the size checks in the tile and banner tests.
QImage Load(const QString& name) {
  QImageReader reader(PicturePath(name));
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestWindowPictures : public QObject {
  Q_OBJECT

 private slots:
  void fileLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // Exact for bitmaps and icons, approximate for JPEGs. A bitmap's size follows from its
    // dimensions: the banner's rows take 940 bytes with padding, and 20 * 940 + 54 = 18854.
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::newRow("window icon") << "form1_icon.ico" << "ico" << 3262 << 32 << 32 << 24;
    QTest::newRow("link pointer") << "link_pointer.ico" << "ico" << 2238 << 32 << 32 << 8;
    QTest::newRow("result box") << "picture3_start.bmp" << "bmp" << 30054 << 100 << 100 << 24;
    QTest::newRow("second preview") << "picture1_start.jpg" << "jpeg" << 14664 << 150 << 150 << 24;
    QTest::newRow("first preview") << "picture2_start.jpg" << "jpeg" << 1607 << 96 << 96 << 24;
    QTest::newRow("banner strip") << "banner_strip.bmp" << "bmp" << 18854 << 313 << 20 << 24;
    QTest::newRow("background tile") << "background_tile.bmp" << "bmp" << 183658 << 310 << 197 << 24;
  }
  void fileLayout() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, bytes);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    const QByteArray file = ReadBytes(name);
    QVERIFY2(!file.isEmpty(), qPrintable(PicturePath(name)));

    if (kind == "bmp") {
      // The size comes first because a failed QCOMPARE leaves the function, so the offsets below
      // are read only from a file of the expected length.
      QCOMPARE(file.size(), bytes);
      QCOMPARE(file.left(2), QByteArray("BM"));
      QCOMPARE(U32(file, 2), std::uint32_t(bytes));  // file size
      QCOMPARE(U32(file, 10), 54u);                  // pixels follow the two headers
      QCOMPARE(U32(file, 14), 40u);
      QCOMPARE(U32(file, 18), std::uint32_t(width));
      QCOMPARE(U32(file, 22), std::uint32_t(height));  // positive: rows bottom-up
      QCOMPARE(U16(file, 26), 1u);
      QCOMPARE(U16(file, 28), std::uint32_t(bits));
      QCOMPARE(U32(file, 30), 0u);  // uncompressed
      QCOMPARE(U32(file, 34), std::uint32_t(bytes - 54));
    } else if (kind == "ico") {
      QCOMPARE(file.size(), bytes);
      QCOMPARE(U16(file, 0), 0u);
      QCOMPARE(U16(file, 2), 1u);  // an icon, not a cursor
      QCOMPARE(U16(file, 4), 1u);  // one image
      QCOMPARE(int(static_cast<std::uint8_t>(file[6])), width);
      QCOMPARE(int(static_cast<std::uint8_t>(file[7])), height);
      QCOMPARE(U16(file, 12), std::uint32_t(bits));
      QCOMPARE(U32(file, 14) + U32(file, 18), std::uint32_t(bytes));  // the image reaches the end of the file
      const qsizetype header = U32(file, 18);
      // Six bytes of file header and one 16-byte directory entry come before the image.
      QCOMPARE(header, qsizetype(22));
      QCOMPARE(U32(file, header), 40u);
      QCOMPARE(U32(file, header + 4), std::uint32_t(width));
      QCOMPARE(U32(file, header + 8), std::uint32_t(2 * height));  // colour rows and mask rows
      QCOMPARE(U16(file, header + 14), std::uint32_t(bits));
      QCOMPARE(U32(file, header + 16), 0u);
    } else {
      // The compressed size depends on the encoder, so a quarter either way is accepted: for 1607
      // bytes, from 1206 to 2008.
      QVERIFY2(std::abs(file.size() - bytes) <= bytes / 4, qPrintable(QString::number(file.size())));
      QCOMPARE(U16BigEndian(file, 0), 0xFFD8u);
      // Walk the markers up to the start of the scan: exactly one frame, and it is baseline.
      int baselineFrames = 0;
      int otherFrames = 0;
      // The first segment follows the two-byte start marker.
      qsizetype at = 2;
      // The bound keeps the marker and its length field inside the file. A byte other than 0xFF
      // where a marker belongs also ends the walk, and the frame counts then decide the result.
      while (at + 4 <= file.size() && static_cast<std::uint8_t>(file[at]) == 0xFF) {
        const auto marker = static_cast<std::uint8_t>(file[at + 1]);
        // Compressed data follows the scan header, so stepping by segment length would no longer
        // work.
        if (marker == 0xDA) break;
        const qsizetype length = U16BigEndian(file, at + 2);
        if (marker == 0xC0) {
          ++baselineFrames;
          QCOMPARE(int(static_cast<std::uint8_t>(file[at + 4])), 8);  // bits per sample
          QCOMPARE(U16BigEndian(file, at + 5), std::uint32_t(height));
          QCOMPARE(U16BigEndian(file, at + 7), std::uint32_t(width));
          QCOMPARE(int(static_cast<std::uint8_t>(file[at + 9])), 3);  // colour, not grey
        } else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
          ++otherFrames;
        }
        // The length counts its own two bytes but not the marker's two: a segment of length 16 at
        // offset 2 leads to offset 20.
        at += 2 + length;
      }
      QCOMPARE(baselineFrames, 1);
      QCOMPARE(otherFrames, 0);
    }

    // The program loads each one through Qt's readers.
    QImageReader reader(PicturePath(name));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(width, height));
  }

  void backgroundTileIsOneSolidColour() {
    const QImage tile = Load("background_tile.bmp");
    QCOMPARE(tile.size(), QSize(310, 197));
    for (int y = 0; y < tile.height(); ++y) {
      for (int x = 0; x < tile.width(); ++x) {
        // The comparison has no tolerance, and the first wrong pixel ends the test with its
        // position.
        if (tile.pixel(x, y) != qRgb(224, 232, 247)) QFAIL(qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
      }
    }
  }

  // Darker along the top and bottom, nearly white in the middle, and a logo
  // that breaks the even rows only near the right end.
  void bannerStrip() {
    const QImage banner = Load("banner_strip.bmp");
    QCOMPARE(banner.size(), QSize(313, 20));
    // Column 0 stands for the whole row, as it lies clear of the logo, which the end of this test
    // confirms.
    const auto brightness = [&](int y) { return qGray(banner.pixel(0, y)); };
    QVERIFY(brightness(0) + 30 < brightness(9));
    QVERIFY(brightness(19) + 30 < brightness(10));
    for (int y : {9, 10}) {
      const QRgb middle = banner.pixel(0, y);
      QVERIFY(qRed(middle) >= 235 && qGreen(middle) >= 235 && qBlue(middle) >= 235);
    }
    for (int y = 0; y < banner.height(); ++y) {
      const QRgb pixel = banner.pixel(0, y);
      QVERIFY2(qBlue(pixel) >= qRed(pixel), "each row is a blue");
    }
    // The width stands for "no logo found". Any pixel unlike the first of its row pulls the value
    // left, so it ends at the logo's leftmost column.
    int logoLeft = banner.width();
    for (int y = 0; y < banner.height(); ++y) {
      for (int x = 0; x < banner.width(); ++x) {
        if (banner.pixel(x, y) != banner.pixel(0, y)) logoLeft = std::min(logoLeft, x);
      }
    }
    // The upper bound matters too: a banner without a logo would leave logoLeft at 313 and fail
    // here.
    QVERIFY2(logoLeft >= 250 && logoLeft < banner.width(), qPrintable(QString::number(logoLeft)));
  }

  // A white hand with a black outline; its fingertip, the hot spot, is the
  // black pixel at (16, 16), with nothing above it.
  void linkPointer() {
    const IconImage hand = DecodeIcon(ReadBytes("link_pointer.ico"));
    QCOMPARE(hand.size, 32);
    QVERIFY(!hand.Transparent(16, 16));
    QCOMPARE(hand.Colour(16, 16), qRgb(0, 0, 0));
    // The first element names the type, and the bare braces after it are converted to the same
    // pair.
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) QVERIFY(hand.Transparent(x, y));
    int white = 0;
    int black = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (hand.Transparent(x, y)) {
          QCOMPARE(hand.Colour(x, y), qRgb(0, 0, 0));  // masked pixels leave the screen as it was
          continue;
        }
        QVERIFY2(y >= 16, "the fingertip is the hand's highest point");
        if (hand.Colour(x, y) == qRgb(255, 255, 255)) {
          ++white;
        } else {
          QCOMPARE(hand.Colour(x, y), qRgb(0, 0, 0));
          ++black;
        }
      }
    }
    // Lower bounds only, so the drawing may change a little while an empty or nearly empty hand
    // still fails.
    QVERIFY(white > 40);
    QVERIFY(black > 30);
    // The finger is centred under the tip: white below it, outlined on both sides.
    QCOMPARE(hand.Colour(16, 17), qRgb(255, 255, 255));
    // With the outline at x = 14 and x = 18, the white inside is at most three pixels wide, 15 to
    // 17, centred on the tip at 16.
    QVERIFY(!hand.Transparent(14, 17) && hand.Colour(14, 17) == qRgb(0, 0, 0));
    QVERIFY(!hand.Transparent(18, 17) && hand.Colour(18, 17) == qRgb(0, 0, 0));
  }

  // The mask cuts the icon's shape out; the transparent pixels carry black so
  // that the mask alone decides what shows through.
  void windowIconMask() {
    const IconImage icon = DecodeIcon(ReadBytes("form1_icon.ico"));
    QCOMPARE(icon.size, 32);
    int transparent = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (icon.Transparent(x, y)) {
          ++transparent;
          QCOMPARE(icon.Colour(x, y), qRgb(0, 0, 0));
        } else {
          colours.insert(icon.Colour(x, y));
        }
      }
    }
    QVERIFY(transparent > 100);
    // Together with the line above this allows 101 to 723 transparent pixels out of 1024, so
    // neither a blank icon nor a full square passes.
    QVERIFY(transparent < 32 * 32 - 300);
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) QVERIFY(icon.Transparent(x, y));
    QVERIFY(!icon.Transparent(16, 16));
    // Counts opaque pixels only, so the black under the mask does not help to reach three.
    QVERIFY(colours.size() >= 3);
  }

  // The two previews are far apart, so their blend shows both; the result box
  // starts with a picture of its own.
  void startPicturesDiffer() {
    const QImage second = Load("picture1_start.jpg");
    const QImage first = Load("picture2_start.jpg");
    const QImage result = Load("picture3_start.bmp");
    // Mean absolute difference per colour channel, from 0 for equal pictures to 255. It covers the
    // top-left 95 x 96 pixels, which all three pictures contain, so the larger ones need no
    // scaling.
    const auto meanDifference = [](const QImage& a, const QImage& b) {
      long long sum = 0;
      for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 95; ++x) {
          const QRgb p = a.pixel(x, y);
          const QRgb q = b.pixel(x, y);
          sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
      }
      return double(sum) / (96 * 95 * 3);
    };
    QVERIFY(meanDifference(first, second) > 40);
    QVERIFY(meanDifference(first, result) > 40);
    QVERIFY(meanDifference(second, result) > 40);
  }

  void resourceListNamesAllSeven() {
    QFile qrc(PicturePath("pictures.qrc"));
    QVERIFY(qrc.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&qrc);
    QString prefix;
    QSet<QString> files;
    while (!xml.atEnd()) {
      // Only start tags matter; text, comments and end tags are passed over.
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("qresource")) prefix = xml.attributes().value("prefix").toString();
      if (xml.name() == QLatin1String("file")) files.insert(xml.readElementText());
    }
    // atEnd() also turns true after a parse error, so without this check a broken list would show
    // up only as missing names.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(prefix, QString("/pictures"));
    const QSet<QString> expected{"form1_icon.ico",     "link_pointer.ico", "picture3_start.bmp", "picture1_start.jpg",
                                 "picture2_start.jpg", "banner_strip.bmp", "background_tile.bmp"};
    // Sets ignore the order of the entries, but a missing or an additional name fails.
    QCOMPARE(files, expected);
  }
};

QTEST_GUILESS_MAIN(TestWindowPictures)
#include "test_window_pictures.moc"
