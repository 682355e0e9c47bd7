// The GraphicsMagick decoders for PCX, Photo CD and TGA, pinned down: content of
// any other kind is never handed to another decoder, no limit is passed, and
// no temporary file is written.

#include "forms/picture_decode_error.h"
#include "forms/picture_reader_magick.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

Q_DECLARE_METATYPE(forms::PictureKind)

namespace {

QByteArray fixtureBytes(const QString& name) {
  QFile file(QStringLiteral(BRINSELOT_FIXTURES "/pictures/") + name);
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
  return file.readAll();
}

// A TGA header claiming a size, followed by a little data.
QByteArray tgaClaiming(quint16 width, quint16 height) {
  QByteArray tga = fixtureBytes(QStringLiteral("tga_true_raw_bottomup.tga")).left(18 + 4096);
  qToLittleEndian(width, tga.data() + 12);
  qToLittleEndian(height, tga.data() + 14);
  return tga;
}

}  // namespace

class TestPictureMagick : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir temp_;
  QString marker_;

 private slots:
  void initTestCase() {
    // Any temporary file the library made would land here; it is read first thing.
    QVERIFY(temp_.isValid());
    QVERIFY(QDir(temp_.path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", QFile::encodeName(temp_.filePath(QStringLiteral("tmp"))));
    qputenv("MAGICK_TMPDIR", QFile::encodeName(temp_.filePath(QStringLiteral("tmp"))));
    marker_ = temp_.filePath(QStringLiteral("ran"));
  }

  void otherContentIsRefused_data() {
    QTest::addColumn<forms::PictureKind>("kind");
    QTest::addColumn<QByteArray>("content");
    const QByteArray postScript = "%!PS-Adobe-3.0\n(" + QFile::encodeName(marker_) + ") (w) file closefile\nshowpage\n";
    const QByteArray svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                           "<image href=\"file:///etc/passwd\" width=\"64\" height=\"64\"/></svg>\n";
    const QByteArray text = "P1\n2 2\n0 1\n1 0\n";  // a plain portable bitmap
    const QByteArray png = fixtureBytes(QStringLiteral("png_alpha.png"));
    const QByteArray mvg = "viewbox 0 0 10 10\nimage over 0,0 10,10 '@/etc/passwd'\n";
    const std::pair<forms::PictureKind, const char*> kinds[] = {
        {forms::PictureKind::Pcx, "PCX"}, {forms::PictureKind::Pcd, "PCD"}, {forms::PictureKind::Tga, "TGA"}};
    for (const auto& [kind, name] : kinds) {
      QTest::addRow("PostScript as %s", name) << kind << postScript;
      QTest::addRow("SVG as %s", name) << kind << svg;
      QTest::addRow("portable bitmap as %s", name) << kind << text;
      QTest::addRow("PNG as %s", name) << kind << png;
      QTest::addRow("MVG as %s", name) << kind << mvg;
      QTest::addRow("one byte as %s", name) << kind << QByteArray(1, '\x0A');
    }
  }
  void otherContentIsRefused() {
    QFETCH(forms::PictureKind, kind);
    QFETCH(QByteArray, content);
    QVERIFY_THROWS_EXCEPTION(forms::PictureDecodeError, forms::DecodeWithMagick(kind, content));
    QVERIFY2(!QFile::exists(marker_), "the PostScript was run");
  }

  // Sizes are refused by the library's own limits, before any allocation.
  void limitsHold_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("65535 x 65535 (each side too long)") << tgaClaiming(65535, 65535);
    QTest::newRow("20000 x 20000 (too many pixels)") << tgaClaiming(20000, 20000);
    QTest::newRow("32767 x 1 with too little data") << tgaClaiming(32767, 1);
  }
  void limitsHold() {
    QFETCH(QByteArray, content);
    QVERIFY_THROWS_EXCEPTION(forms::PictureDecodeError, forms::DecodeWithMagick(forms::PictureKind::Tga, content));
  }

  void kindsOutsideItsShareAreRefused() {
    QVERIFY_THROWS_EXCEPTION(forms::PictureDecodeError,
                             forms::DecodeWithMagick(forms::PictureKind::Png, fixtureBytes(QStringLiteral("png_alpha.png"))));
  }

  void cleanupTestCase() {
    // The fixtures' decoders ran too, through the same pins.
    const QImage pcx = forms::DecodeWithMagick(forms::PictureKind::Pcx, fixtureBytes(QStringLiteral("pcx_24bit.pcx")));
    QCOMPARE(pcx.size(), QSize(48, 32));
    QCOMPARE(QDir(temp_.filePath(QStringLiteral("tmp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
  }
};

QTEST_GUILESS_MAIN(TestPictureMagick)
#include "test_picture_magick.moc"
