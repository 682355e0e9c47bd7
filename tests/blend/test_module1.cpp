// The blend: colour split, channel averages, and BlendBoxes over headless surfaces.

#include "blend/module1.h"
#include "forms/color.h"
#include "forms/error.h"
#include "forms/picture_surface.h"

#include <QTest>

#include <array>
#include <memory>
#include <vector>

using forms::Surface;

namespace {

// (red, green, blue) of a surface's persistent image at (x, y).
std::array<int, 3> rgbAt(const Surface& surface, int x, int y) {
  const QRgb pixel = surface.Canvas().Persistent().pixel(x, y);
  return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// Gives the surface a one-colour picture of exactly its client size, so none of its back colour is
// left to show.
void fill(Surface& surface, QRgb color) {
  surface.Canvas().SetPicture(forms::Picture([&] {
    QImage image(surface.Canvas().ClientSize(), QImage::Format_RGB32);
    image.fill(color);
    return image;
  }()));
}

// A picture whose pixel (x, y) is (x, y, x + y) modulo 256.
QImage gradient(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // Red follows x alone and green y alone, so below 256 by 256 no two pixels are alike and a
  // shifted or swapped pixel shows up in a comparison.
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  return image;
}

// Forwards every by-name access to a surface and writes down its name.
class RecordingSurface final : public forms::Object {
 public:
  explicit RecordingSurface(QSize size, QString tag) : inner(size), tag_(std::move(tag)) {}
  std::span<const forms::Member> Members() const override { return kMembers; }
  QString TypeName() const override { return QStringLiteral("RecordingSurface"); }

  Surface inner;
  // Shared by all instances, so accesses to different surfaces land in one list in the order they
  // happen. It outlives a test and has to be cleared before a recording.
  static inline std::vector<QString> log;

 private:
  static void note(forms::Object& self, const char* what) {
    log.push_back(static_cast<RecordingSurface&>(self).tag_ + QLatin1Char('.') + QLatin1String(what));
  }
  static Surface& innerOf(forms::Object& self) { return static_cast<RecordingSurface&>(self).inner; }

  // Each entry holds the name, then the getter, the setter and the call. Only the directions used
  // by a blend are filled in: ScaleMode can be set, ScaleHeight, ScaleWidth and hdc can be read,
  // and PSet can be called. Each function notes the access before forwarding it, so it is logged
  // even when the inner surface throws.
  static inline const std::array<forms::Member, 5> kMembers{{
      {"ScaleMode", nullptr,
       [](forms::Object& self, const forms::Value& value) {
         note(self, "ScaleMode");
         forms::SetMember(innerOf(self), "ScaleMode", value);
       }},
      {"ScaleHeight",
       [](forms::Object& self) {
         note(self, "ScaleHeight");
         return forms::GetMember(innerOf(self), "ScaleHeight");
       }},
      {"ScaleWidth",
       [](forms::Object& self) {
         note(self, "ScaleWidth");
         return forms::GetMember(innerOf(self), "ScaleWidth");
       }},
      {"hdc",
       [](forms::Object& self) {
         note(self, "hdc");
         return forms::GetMember(innerOf(self), "hdc");
       }},
      {"PSet", nullptr, nullptr,
       [](forms::Object& self, std::span<const forms::Value> arguments) {
         note(self, "PSet");
         return forms::CallMember(innerOf(self), "PSet", arguments);
       }},
  }};
  QString tag_;
};

}  // namespace

// Qt Test runs each private slot as a test; one with a partner ending in _data runs once for each
// row that partner adds, and QFETCH reads the row's columns by name.
class TestModule1 : public QObject {
  Q_OBJECT

 private slots:
  void splitColor_data() {
    QTest::addColumn<qint32>("color");
    QTest::addColumn<qint32>("red");
    QTest::addColumn<qint32>("green");
    QTest::addColumn<qint32>("blue");
    QTest::newRow("0x00123456") << qint32(0x00123456) << 0x56 << 0x34 << 0x12;
    QTest::newRow("white") << qint32(0x00FFFFFF) << 255 << 255 << 255;
    QTest::newRow("black") << qint32(0) << 0 << 0 << 0;
    // Blue is what stands above the low 16 bits with its sign kept, not a byte cut out: -1 gives
    // -1, and 0x80000005, which is -2147483643, divided by 65536 and rounded down gives -32768.
    QTest::newRow("-1, outside a surface") << qint32(-1) << 255 << 255 << -1;
    QTest::newRow("system colour bit") << qint32(0x80000005u) << 5 << 0 << -32768;
    QTest::newRow("most negative") << std::numeric_limits<qint32>::min() << 0 << 0 << -32768;
    QTest::newRow("most positive") << std::numeric_limits<qint32>::max() << 255 << 255 << 32767;
  }
  void splitColor() {
    QFETCH(qint32, color);
    QFETCH(qint32, red);
    QFETCH(qint32, green);
    QFETCH(qint32, blue);
    const Module1::ColorParts parts = Module1::SplitColor(color);
    QCOMPARE(parts.Red, red);
    QCOMPARE(parts.Green, green);
    QCOMPARE(parts.Blue, blue);
  }

  void channelAverage_data() {
    QTest::addColumn<qint32>("first");
    QTest::addColumn<qint32>("second");
    QTest::addColumn<int>("average");
    // Sums exactly halfway go to the even neighbour.
    QTest::newRow("sum 3") << 1 << 2 << 2;
    QTest::newRow("sum 5") << 2 << 3 << 2;
    QTest::newRow("sum 255") << 127 << 128 << 128;
    QTest::newRow("sum 509") << 254 << 255 << 254;
    QTest::newRow("sum 1") << 0 << 1 << 0;
    QTest::newRow("sum -1: blue 0 against -1") << 0 << -1 << 0;
    QTest::newRow("sum -2") << -1 << -1 << -1;
    QTest::newRow("even sum") << 100 << 50 << 75;
    QTest::newRow("white and -1's red") << 255 << 255 << 255;
  }
  void channelAverage() {
    QFETCH(qint32, first);
    QFETCH(qint32, second);
    QFETCH(int, average);
    QCOMPARE(int(Module1::ChannelAverage(first, second)), average);
  }

  // Every (first, second) pair of channel values gives the rounded mean.
  void channelAverageAllPairs() {
    // The range starts at -1 because that is the blue part of a point outside a surface.
    for (int a = -1; a <= 255; ++a)
      for (int b = -1; b <= 255; ++b) {
        const int sum = a + b;
        // Works out the mean in whole numbers, apart from any floating-point rounding. The
        // division is turned into one that rounds down for negative sums, and an odd result is
        // then raised by one to the even neighbour: sum 3 gives 1 and then 2, sum 5 stays at 2,
        // sum -1 gives -1 and then 0.
        const int floorHalf = sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
        const int expected = (sum % 2 == 0) ? sum / 2 : floorHalf + (floorHalf & 1);
        if (Module1::ChannelAverage(a, b) != expected) QFAIL(qPrintable(QStringLiteral("%1 + %2").arg(a).arg(b)));
      }
  }

  void emptyFirstSource_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("height 0") << QSize(5, 0);
    QTest::newRow("width 0") << QSize(0, 5);
  }
  void emptyFirstSource() {
    QFETCH(QSize, size);
    // The back colour 0x00010203 reads as red 3, green 2, blue 1, so an untouched destination can
    // be told from a blended one.
    Surface first(size), second(QSize(4, 4)), destination(QSize(4, 4), 0x00010203);
    Module1::BlendBoxes(first, second, destination);
    // With no pixel to blend, the ScaleMode of all three surfaces is still set to 3; a fresh
    // surface has 1.
    for (const Surface* surface : {&first, &second, &destination}) QCOMPARE(surface->Canvas().ScaleMode(), 3);
    QCOMPARE(rgbAt(destination, 0, 0), (std::array<int, 3>{3, 2, 1}));
  }

  void onePixel() {
    // The first source alone sets the area: the others are 3 by 3, yet only pixel (0, 0) changes.
    // Blue is (30 + 61) / 2 = 45.5, which goes to 46.
    Surface first(QSize(1, 1)), second(QSize(3, 3)), destination(QSize(3, 3), 0);
    fill(first, qRgb(10, 20, 30));
    fill(second, qRgb(20, 40, 61));
    Module1::BlendBoxes(first, second, destination);
    QCOMPARE(rgbAt(destination, 0, 0), (std::array<int, 3>{15, 30, 46}));
    QCOMPARE(rgbAt(destination, 1, 0), (std::array<int, 3>{0, 0, 0}));
    QCOMPARE(rgbAt(destination, 0, 1), (std::array<int, 3>{0, 0, 0}));
  }

  void equalImagesGiveThemBack() {
    const QImage picture = gradient(QSize(40, 30));
    Surface first(picture.size()), second(picture.size()), destination(picture.size());
    first.Canvas().SetPicture(forms::Picture(picture));
    second.Canvas().SetPicture(forms::Picture(picture));
    Module1::BlendBoxes(first, second, destination);
    QCOMPARE(destination.Canvas().Persistent(), picture);
  }

  void averageOfTwoPictures() {
    // The sides differ so that x and y cannot be exchanged unnoticed.
    const QSize size(37, 23);
    QImage a = gradient(size), b(size, QImage::Format_RGB32);
    b.fill(qRgb(255, 0, 127));
    Surface first(size), second(size), destination(size);
    first.Canvas().SetPicture(forms::Picture(a));
    second.Canvas().SetPicture(forms::Picture(b));
    Module1::BlendBoxes(first, second, destination);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const QRgb p = a.pixel(x, y);
        // The expected values come from ChannelAverage itself, whose rounding has its own tests;
        // what is checked here is that the right pixels and channels are paired.
        const std::array<int, 3> expected{Module1::ChannelAverage(qRed(p), 255), Module1::ChannelAverage(qGreen(p), 0),
                                          Module1::ChannelAverage(qBlue(p), 127)};
        QCOMPARE(rgbAt(destination, x, y), expected);
      }
  }

  // Outside the second source every point reads as -1: a lighter, yellow-tinted copy.
  void secondSourceSmaller_data() {
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QRgb>("outside");
    // The point outside counts as red 255, green 255, blue -1. For black that is 127.5, to 128,
    // twice and -0.5, to 0; for grey 191.5, to 192, twice and 63.5, to 64.
    QTest::newRow("black") << qRgb(0, 0, 0) << qRgb(128, 128, 0);
    QTest::newRow("white") << qRgb(255, 255, 255) << qRgb(255, 255, 127);
    QTest::newRow("grey") << qRgb(128, 128, 128) << qRgb(192, 192, 64);
  }
  void secondSourceSmaller() {
    QFETCH(QRgb, color);
    QFETCH(QRgb, outside);
    Surface first(QSize(6, 5)), second(QSize(2, 3)), destination(QSize(6, 5));
    fill(first, color);
    fill(second, color);
    Module1::BlendBoxes(first, second, destination);
    const QImage& result = destination.Canvas().Persistent();
    QCOMPARE(result.pixel(1, 2), color);  // inside both: the plain average
    // x = 2 is the first column and y = 3 the first row outside the second source; (5, 4) lies
    // outside in both directions.
    QCOMPARE(result.pixel(2, 0), outside);
    QCOMPARE(result.pixel(0, 3), outside);
    QCOMPARE(result.pixel(5, 4), outside);
  }

  // Points beyond the destination are dropped without an error, and the picture is not scaled to
  // fit.
  void destinationSmallerShowsTopLeft() {
    const QImage picture = gradient(QSize(10, 8));
    Surface first(picture.size()), second(picture.size()), destination(QSize(4, 3));
    first.Canvas().SetPicture(forms::Picture(picture));
    second.Canvas().SetPicture(forms::Picture(picture));
    Module1::BlendBoxes(first, second, destination);
    QCOMPARE(destination.Canvas().Persistent(), picture.copy(0, 0, 4, 3));
  }

  void destinationLargerKeepsTheRest() {
    Surface first(QSize(3, 2)), second(QSize(3, 2)), destination(QSize(6, 6));
    fill(first, qRgb(10, 10, 10));
    fill(second, qRgb(30, 30, 30));
    fill(destination, qRgb(1, 2, 3));
    Module1::BlendBoxes(first, second, destination);
    // (2, 1) is the last pixel of the first source; (3, 0) and (0, 2) are the nearest ones past
    // its right and lower edges.
    QCOMPARE(rgbAt(destination, 2, 1), (std::array<int, 3>{20, 20, 20}));
    QCOMPARE(rgbAt(destination, 3, 0), (std::array<int, 3>{1, 2, 3}));
    QCOMPARE(rgbAt(destination, 0, 2), (std::array<int, 3>{1, 2, 3}));
  }

  // A picture larger than its box takes part only as far as the box shows it;
  // where a picture does not reach, the box's back colour takes part.
  void theBoxesNotTheirPictures() {
    Surface first(QSize(4, 4), 0x00000000), second(QSize(4, 4), 0x00FFFFFF), destination(QSize(4, 4));
    QImage big(50, 50, QImage::Format_RGB32);
    big.fill(qRgb(100, 100, 100));
    QImage small(2, 2, QImage::Format_RGB32);
    small.fill(qRgb(0, 0, 0));
    first.Canvas().SetPicture(forms::Picture(big));
    second.Canvas().SetPicture(forms::Picture(small));
    Module1::BlendBoxes(first, second, destination);
    // At (1, 1) both pictures reach: (100 + 0) / 2 = 50. At (3, 3) the small one has ended and the
    // white back colour gives (100 + 255) / 2 = 177.5, which goes to 178.
    QCOMPARE(rgbAt(destination, 1, 1), (std::array<int, 3>{50, 50, 50}));
    QCOMPARE(rgbAt(destination, 3, 3), (std::array<int, 3>{178, 178, 178}));  // 100 and white
  }

  void secondBlendReadsTheSourcesAgain() {
    Surface first(QSize(2, 2)), second(QSize(2, 2)), destination(QSize(2, 2));
    fill(first, qRgb(0, 0, 0));
    fill(second, qRgb(0, 0, 0));
    Module1::BlendBoxes(first, second, destination);
    // Changes a source between two blends: a copy of its pixels kept from the first blend would
    // give 0 again instead of (0 + 200) / 2 = 100.
    fill(second, qRgb(200, 100, 50));
    Module1::BlendBoxes(first, second, destination);
    QCOMPARE(rgbAt(destination, 1, 1), (std::array<int, 3>{100, 50, 25}));
  }

  // The order and number of by-name accesses: three ScaleMode sets, ScaleHeight
  // once, ScaleWidth once a row, each source's hdc before its pixel, one PSet a pixel.
  void accessesByName() {
    RecordingSurface first(QSize(2, 3), "first"), second(QSize(2, 3), "second"), destination(QSize(2, 3), "dest");
    RecordingSurface::log.clear();
    Module1::BlendBoxes(first, second, destination);
    // For 2 by 3 pixels that makes 4 + 3 * (1 + 2 * 3) = 25 entries.
    std::vector<QString> expected{"first.ScaleMode", "second.ScaleMode", "dest.ScaleMode", "first.ScaleHeight"};
    for (int y = 0; y < 3; ++y) {
      expected.push_back("first.ScaleWidth");
      for (int x = 0; x < 2; ++x) {
        expected.push_back("first.hdc");
        expected.push_back("second.hdc");
        expected.push_back("dest.PSet");
      }
    }
    QCOMPARE(RecordingSurface::log, expected);
  }

  // Members are looked up by name: an object without them fails cleanly.
  void unknownMemberFails() {
    class Bare final : public forms::Object {
     public:
      std::span<const forms::Member> Members() const override { return {}; }
      QString TypeName() const override { return QStringLiteral("Bare"); }
    } bare;
    Surface second(QSize(2, 2)), destination(QSize(2, 2));
    try {
      Module1::BlendBoxes(bare, second, destination);
      QFAIL("no error raised");
    } catch (const forms::Error& error) {
      QVERIFY2(error.message().contains(QLatin1String("ScaleMode")), qPrintable(error.message()));
    }
    QCOMPARE(second.Canvas().ScaleMode(), 1);  // failed at the first step: nothing else was touched
  }
};

// The surfaces have no window, so the test runs without a graphical application object.
QTEST_GUILESS_MAIN(TestModule1)
#include "test_module1.moc"
