// The window as laid out: every control's type, place, size, tab index and
// settings; which control covers which; where the mouse's moves go.

#include "forms/paths.h"
#include "window/form1.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one Form1, shows it, and compares its controls with tables of expected values.
// initTestCase() prepares the drive root and the font substitution before the form exists, and all
// tests then read the same form_ until cleanupTestCase() destroys it. Because the form is shared,
// a test must not leave a control moved or changed; only the mouse tests act on it, and they start
// from a fixed point. The data tables give positions in pixels of the form's client area, and the
// pattern here is the one both file lists must carry.
const QString kPattern = QStringLiteral("*.jpg;*.gif;*.png;*.jpeg;*.ico;*.cur;*.tif;*.pcd;*.pcx;*.tga");

// A null pointer becomes a readable name, so a missing control shows up as a failed comparison
// instead of a crash. covering() relies on this when nothing lies under a point.
QString NameOf(const QWidget* widget) { return widget == nullptr ? QStringLiteral("(ninguno)") : widget->objectName(); }

}  // namespace

class TestForm1Layout : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // No start folder: the Load handler leaves the lists where they start.
    QVERIFY(root_.isValid());
    // Set before the form is made, so that its start-up already sees the empty temporary folder as
    // the system drive.
    forms::SetSystemDriveRoot(root_.path());
    // This too has to come before the form, so that its fonts resolve to a known family and text
    // measurements do not depend on the machine's own choice.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    form_ = std::make_unique<Form1>();
    form_->Start();
    // Visibility, grabbed pixels and mouse delivery are tested later, and they need a window that
    // is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void cleanupTestCase() {
    // The form goes before the drive root changes again, so it does not run with a root other than
    // the one it started with.
    form_.reset();
    forms::SetSystemDriveRoot({});
  }

  void window() {
    QCOMPARE(form_->Caption(), QStringLiteral("Brinselot"));
    QCOMPARE(form_->geometry(), QRect(261, 235, 463, 254));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QImage icon = form_->windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.hasAlphaChannel());
    // A lower bound, since children() may also hold objects that are not controls. The table in
    // controls_data() has 26 rows.
    QCOMPARE(form_->children().size() >= 26, true);
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("tabIndex");
    // name, type, left, top, width x height in pixels, tab index (-1: none)
    const auto row = [](const char* name, const char* type, QRect place, int tab) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(type) << place << tab;
    };
    row("Text1", "forms::TextBox", {336, 224, 101, 19}, 11);
    row("Command2", "forms::CommandButton", {336, 208, 101, 13}, 10);
    row("Dir1", "forms::DirListBox", {112, 176, 209, 36}, 9);
    row("File1", "forms::FileListBox", {112, 216, 209, 32}, 8);
    row("Drive1", "forms::DriveListBox", {112, 152, 209, 21}, 7);
    row("Dir", "forms::DirListBox", {112, 56, 209, 36}, 6);
    row("File", "forms::FileListBox", {112, 96, 209, 32}, 5);
    row("Drive", "forms::DriveListBox", {112, 32, 209, 21}, 4);
    row("Picture3", "forms::PictureBox", {336, 64, 97, 98}, 3);
    row("Picture1", "forms::PictureBox", {8, 144, 98, 98}, 2);
    row("Command1", "forms::CommandButton", {336, 176, 101, 29}, 1);
    row("Picture2", "forms::PictureBox", {8, 32, 98, 98}, 0);
    row("Label5", "forms::Label", {16, 248, 81, 17}, -1);
    row("Label4", "forms::Label", {0, 0, 193, 17}, -1);
    row("Label3", "forms::Label", {352, 32, 65, 33}, -1);
    row("Label2", "forms::Label", {112, 136, 153, 17}, -1);
    row("Label1", "forms::Label", {112, 16, 201, 17}, -1);
    row("Image4545(0)", "forms::Image", {152, 0, 313, 20}, -1);
    row("Image4545(1)", "forms::Image", {288, 0, 313, 20}, -1);
    row("Image4545(3)", "forms::Image", {0, 0, 313, 20}, -1);
    // The line runs from x = 112 to x = 320 with both ends included, hence 320 - 112 + 1 = 209
    // pixels.
    row("Line1", "forms::Line", {112, 136, 209, 1}, -1);
    row("Image222(0)", "forms::Image", {168, 120, 310, 197}, -1);
    row("Image222(1)", "forms::Image", {160, 16, 310, 197}, -1);
    // Tiles may start left of the form or run past its edges, and the form clips them. This one
    // covers x from -112 to 197, so only 0 to 197 can be seen.
    row("Image222(3)", "forms::Image", {-112, 112, 310, 197}, -1);
    row("Image222(2)", "forms::Image", {-136, 16, 310, 197}, -1);
    row("Image4545(2)", "forms::Image", {56, 0, 313, 20}, -1);
  }

  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QRect, place);
    QFETCH(int, tabIndex);
    QWidget* control = form_->Control(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    // The full class name is compared, so a plain Qt widget or a derived class in this place would
    // fail.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), type);
    // The form must be the direct parent, because geometry() is relative to the parent and the
    // table counts from the form's corner.
    QCOMPARE(control->parentWidget(), form_.get());
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
    if (tabIndex < 0) {
      QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    } else {
      // A bit test, as a control may accept focus by click as well as by Tab.
      QVERIFY(control->focusPolicy() & Qt::TabFocus);
      QCOMPARE(form_->TabOrder().indexOf(control), tabIndex);
    }
  }

  // Compares the object each member points to with the name it should carry, which catches two
  // members assigned crosswise even if both controls exist and are placed correctly.
  void members() {
    const QList<std::pair<QWidget*, const char*>> members{
        {form_->Text1, "Text1"},       {form_->Command2, "Command2"}, {form_->Dir1, "Dir1"},
        {form_->File1, "File1"},       {form_->Drive1, "Drive1"},     {form_->Dir, "Dir"},
        {form_->File, "File"},         {form_->Drive, "Drive"},       {form_->Picture3, "Picture3"},
        {form_->Picture1, "Picture1"}, {form_->Command1, "Command1"}, {form_->Picture2, "Picture2"},
        {form_->Label5, "Label5"},     {form_->Label4, "Label4"},     {form_->Label3, "Label3"},
        {form_->Label2, "Label2"},     {form_->Label1, "Label1"},     {form_->Line1, "Line1"}};
    for (const auto& [member, name] : members) QCOMPARE(NameOf(member), QString::fromLatin1(name));
    for (int i = 0; i < 4; ++i) {
      const auto at = static_cast<std::size_t>(i);
      // Array position, the number in the name and Index() must agree, since mouseMoves()
      // identifies a tile by that number.
      QCOMPARE(NameOf(form_->Image4545[at]), QStringLiteral("Image4545(%1)").arg(i));
      QCOMPARE(NameOf(form_->Image222[at]), QStringLiteral("Image222(%1)").arg(i));
      QCOMPARE(form_->Image4545[at]->Index(), i);
      QCOMPARE(form_->Image222[at]->Index(), i);
    }
    QCOMPARE(form_->Line1->From(), QPoint(112, 136));
    QCOMPARE(form_->Line1->To(), QPoint(320, 136));
  }

  void texts() {
    QCOMPARE(form_->Text1->Text(), QStringLiteral("Aqui el nombre"));
    QCOMPARE(form_->Command2->Caption(), QStringLiteral("Guardar"));
    QCOMPARE(form_->Command1->Caption(), QStringLiteral("Mix"));
    QCOMPARE(form_->Label5->Caption(), QString());
    QCOMPARE(form_->Label4->Caption(), QString::fromLatin1(kMakerAddress));
    QCOMPARE(form_->Label2->Caption(), QStringLiteral("Escoje el avatar 2"));
    QCOMPARE(form_->Label1->Caption(), QStringLiteral("Escoje el avatar 1"));
    QCOMPARE(form_->File->Pattern(), kPattern);
    QCOMPARE(form_->File1->Pattern(), kPattern);
    // Nine wildcards of five characters, one of six and nine separators: 45 + 6 + 9 = 60.
    QCOMPARE(kPattern.size(), 60);
    // The numbers cross: Picture1 shows avatar 2 and Picture2 shows avatar 1.
    QCOMPARE(form_->Picture1->ToolTipText(), QStringLiteral("Avatar 2"));
    QCOMPARE(form_->Picture2->ToolTipText(), QStringLiteral("Avatar 1"));
    QCOMPARE(form_->Picture3->ToolTipText(), QString());
    // The maker's address is in capitals, on a reserved example domain.
    const QString address = QString::fromLatin1(kMakerAddress);
    QCOMPARE(address, address.toUpper());
    QVERIFY(address.endsWith(QStringLiteral(".EXAMPLE.COM")) || address.endsWith(QStringLiteral(".EXAMPLE")));
  }

  void titleAndCreditTakeTwoLines() {
    const forms::Label* label = form_->Label3;
    const QStringList words = label->Caption().split(QLatin1Char(' '));
    QVERIFY(words.size() >= 2);
    const QFontMetrics metrics(label->font());
    QCOMPARE(words.first(), QStringLiteral("Brinselot"));
    // Asks how tall the caption gets when wrapped at the label's own width. The 1000 only leaves
    // room below and does not affect the wrapping.
    QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->Caption());
    // More than one line high and at most two, so a caption that fits on one line fails as well as
    // one that needs three.
    QVERIFY2(needed.height() > metrics.height() && needed.height() <= 2 * metrics.lineSpacing(),
             qPrintable(QString::number(needed.height())));
    QVERIFY(label->wordWrap());
    // Two lines may exceed the label by up to two pixels. At a height of 33 this allows a font up
    // to 17 pixels high.
    QVERIFY(2 * metrics.height() <= label->height() + 2);
  }

  void fontsAndColours() {
    const QFont mix = form_->Command1->font();
    // family() returns the name that was asked for, even when another font is drawn. QFontInfo
    // below gives the family really used, which shows that the substitution took effect.
    QCOMPARE(mix.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(mix.pointSizeF(), 12.0);
    QCOMPARE(mix.weight(), QFont::Bold);
    QCOMPARE(QFontInfo(mix).family(), QStringLiteral("Liberation Sans"));
    const QFont link = form_->Label4->font();
    QCOMPARE(link.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(link.pointSizeF(), 8.25);
    QCOMPARE(link.weight(), QFont::Bold);
    QVERIFY(link.underline());
    // Red is in the lowest byte and blue in the third, so 0x00FF0000 is pure blue, the opposite of
    // the order in a QRgb. The palette check below confirms the conversion.
    QCOMPARE(form_->Label4->ForeColor(), 0x00FF0000);
    QCOMPARE(form_->Label4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(form_->Label4->cursor().shape(), Qt::BitmapCursor);
    // The same point that the picture tests require to be the fingertip of link_pointer.ico. If
    // the drawing moves, both must change.
    QCOMPARE(form_->Label4->cursor().hotSpot(), QPoint(16, 16));
    QCOMPARE(form_->Label4->cursor().pixmap().size(), QSize(32, 32));
    for (forms::Label* label : {form_->Label1, form_->Label2, form_->Label3, form_->Label4, form_->Label5}) {
      QCOMPARE(label->BackStyle(), 0);
      // Without a background fill, the tiles and banners behind the labels stay visible.
      QVERIFY(!label->autoFillBackground());
      if (label != form_->Label4) QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }
    for (forms::PictureBox* box : {form_->Picture1, form_->Picture2, form_->Picture3}) {
      QVERIFY(box->HasBorder());
      // The constant is too large for a positive 32-bit signed value, so it is written unsigned
      // and cast. The stored colour is negative, here -2147483643.
      QCOMPARE(box->Canvas().BackColor(), static_cast<std::int32_t>(0x80000005u));
      QCOMPARE(box->ForeColor(), static_cast<std::int32_t>(0x80000008u));
    }
  }

  void pictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("picture");
    // The border takes one pixel on each side, so the 97 x 98 control Picture3 has a client area
    // of 95 x 96.
    QTest::addColumn<QSize>("client");
    QTest::newRow("Picture3") << QStringLiteral("Picture3") << QSize(100, 100) << QSize(95, 96);
    QTest::newRow("Picture1") << QStringLiteral("Picture1") << QSize(150, 150) << QSize(96, 96);
    QTest::newRow("Picture2") << QStringLiteral("Picture2") << QSize(96, 96) << QSize(96, 96);
  }

  void pictures() {
    QFETCH(QString, name);
    QFETCH(QSize, picture);
    QFETCH(QSize, client);
    auto* box = qobject_cast<forms::PictureBox*>(form_->Control(name));
    QCOMPARE(box->Picture().Size(), picture);
    QCOMPARE(box->ClientRect().size(), client);
    // The client area shows the picture's top-left part, unstretched.
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = box->Picture().TopLeft(client).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.copy(box->ClientRect()), expected);
  }

  void decorations() {
    for (int i = 0; i < 4; ++i) {
      const auto at = static_cast<std::size_t>(i);
      QCOMPARE(form_->Image4545[at]->Picture().Size(), QSize(313, 20));
      QCOMPARE(form_->Image222[at]->Picture().Size(), QSize(310, 197));
    }
    const QImage tile = form_->Image222[0]->Picture().Pixels();
    QCOMPARE(tile.pixelColor(0, 0), QColor(224, 232, 247));
    // The far corner of the 310 x 197 tile, where the last valid pixel is (309, 196).
    QCOMPARE(tile.pixelColor(309, 196), QColor(224, 232, 247));
  }

  // The control under a point of the client area, as the mouse finds it.
  void covering_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* tag, QPoint point, const char* expected) {
      QTest::newRow(tag) << point << QString::fromLatin1(expected);
    };
    row("link over banner (3)", {100, 5}, "Label4");
    row("banner (0) over (3)", {200, 5}, "Image4545(0)");
    // Label4 ends at y = 16 and banner (0) starts at x = 152, so this point is clear of both.
    row("banner (3) left of (0)", {100, 18}, "Image4545(3)");
    // Banner (1) covers this point as well, from x = 288 on, so the row also settles that (0) lies
    // over (1).
    row("banner (0) at the right edge", {460, 10}, "Image4545(0)");
    row("Label1 over banner", {200, 18}, "Label1");
    row("Drive over Label1", {150, 32}, "Drive");
    row("Drive1 over Label2", {150, 152}, "Drive1");
    row("Picture3 over Label3", {380, 64}, "Picture3");
    row("Label3", {380, 40}, "Label3");
    row("Label2 under the line", {150, 136}, "Label2");
    // Line1 crosses this point and is stacked above the tiles, yet the tile is expected: the line
    // must let the mouse through. Label2 ends at x = 264 and does not interfere.
    row("tile (0) under the line", {300, 136}, "Image222(0)");
    row("tile (0) over (1)", {330, 125}, "Image222(0)");
    row("tile (1)", {330, 50}, "Image222(1)");
    row("tile (2)", {5, 100}, "Image222(2)");
    // Tile (2) reaches down to y = 212 and tile (3) starts at y = 112, so both contain the point
    // and the stacking decides.
    row("tile (3) over (2)", {5, 200}, "Image222(3)");
    // The last pixel of the 463 x 254 client area, which the tiles must still cover.
    row("tile (0) bottom right", {462, 253}, "Image222(0)");
    row("Label5 over tile (3)", {50, 250}, "Label5");
    row("Picture2", {50, 60}, "Picture2");
    row("Picture1", {50, 200}, "Picture1");
    row("Picture3", {380, 100}, "Picture3");
    row("Command1", {380, 190}, "Command1");
    row("Command2", {380, 212}, "Command2");
    row("Text1", {380, 230}, "Text1");
    row("Drive", {200, 40}, "Drive");
    row("Dir", {200, 70}, "Dir");
    row("File", {200, 110}, "File");
    row("Dir1", {200, 190}, "Dir1");
    row("File1", {200, 230}, "File1");
  }

  void covering() {
    QFETCH(QPoint, point);
    QFETCH(QString, expected);
    // childAt() returns the deepest widget at the point, which may be a part inside a control, so
    // the loop climbs to the form's direct child.
    QWidget* under = form_->childAt(point);
    // A control's own parts (a list's viewport, a scroll bar) belong to it.
    while (under != nullptr && under->parentWidget() != form_.get()) under = under->parentWidget();
    QCOMPARE(NameOf(under), expected);
  }

  void stackingFollowsTheGroups() {
    // Bottom to top among the form's controls: the windowless group in
    // reverse order of creation, then the others in reverse order.
    QStringList bottomToTop;
    // Qt keeps sibling widgets in children() in stacking order, the topmost last, so this walk
    // reads the order directly.
    for (QObject* child : form_->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      // Child windows are not stacked among the controls and are left out.
      if (widget != nullptr && !widget->isWindow()) bottomToTop << widget->objectName();
    }
    const QStringList expected{
        "Image4545(2)", "Image222(2)", "Image222(3)", "Image222(1)", "Image222(0)", "Line1",   "Image4545(3)",
        "Image4545(1)", "Image4545(0)", "Label1",     "Label2",      "Label3",      "Label4",  "Label5",
        "Picture2",     "Command1",     "Picture1",   "Picture3",    "Drive",       "File",    "Dir",
        "Drive1",       "File1",        "Dir1",       "Command2",    "Text1"};
    // Widgets without a name are not among the controls under test.
    bottomToTop.removeAll(QString());
    QCOMPARE(bottomToTop, expected);
  }

  // A move reaches a control only where no other lies in front of it.
  void mouseMoves_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("receiver");  // the control whose MouseMove fires, or none
    // Tells the tiles apart; -1 where the receiver is not one of an array.
    QTest::addColumn<int>("index");
    QTest::newRow("Picture2") << QPoint(50, 60) << QStringLiteral("Picture2") << -1;
    QTest::newRow("Picture1") << QPoint(50, 200) << QStringLiteral("Picture1") << -1;
    QTest::newRow("tile (0)") << QPoint(330, 125) << QStringLiteral("Image222") << 0;
    QTest::newRow("tile (1)") << QPoint(330, 50) << QStringLiteral("Image222") << 1;
    QTest::newRow("tile (2)") << QPoint(5, 100) << QStringLiteral("Image222") << 2;
    QTest::newRow("tile (3)") << QPoint(5, 200) << QStringLiteral("Image222") << 3;
    QTest::newRow("through the line") << QPoint(300, 136) << QStringLiteral("Image222") << 0;
    QTest::newRow("label over tile") << QPoint(380, 40) << QString() << -1;
    QTest::newRow("hint label over tile") << QPoint(50, 250) << QString() << -1;
    QTest::newRow("banner over tile") << QPoint(200, 18) << QString() << -1;
    QTest::newRow("banner (3)") << QPoint(100, 18) << QString() << -1;
    QTest::newRow("Picture3 over tile") << QPoint(380, 100) << QString() << -1;
    QTest::newRow("list over tile") << QPoint(200, 110) << QString() << -1;
    QTest::newRow("button over tile") << QPoint(380, 190) << QString() << -1;
  }

  void mouseMoves() {
    QFETCH(QPoint, point);
    QFETCH(QString, receiver);
    QFETCH(int, index);
    // Start from a neutral point, so that every row is a real move.
    QTest::mouseMove(form_.get(), QPoint(380, 130));
    QApplication::processEvents();
    QSignalSpy picture1(form_->Picture1, &forms::PictureBox::MouseMove);
    QSignalSpy picture2(form_->Picture2, &forms::PictureBox::MouseMove);
    // A QSignalSpy cannot be copied into a vector, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> tiles;
    for (forms::Image* tile : form_->Image222) tiles.push_back(std::make_unique<QSignalSpy>(tile, &forms::Image::MouseMove));
    QTest::mouseMove(form_.get(), point);
    QApplication::processEvents();
    QCOMPARE(picture1.count(), receiver == QStringLiteral("Picture1") ? 1 : 0);
    QCOMPARE(picture2.count(), receiver == QStringLiteral("Picture2") ? 1 : 0);
    // All four tiles are checked, not just the expected one, so a move that also reached a tile
    // behind would fail.
    for (int i = 0; i < 4; ++i) {
      const int expected = receiver == QStringLiteral("Image222") && index == i ? 1 : 0;
      QCOMPARE(tiles[static_cast<std::size_t>(i)]->count(), expected);
      // The signal's first argument must carry the tile's own index, by which a shared handler can
      // tell the tiles apart.
      if (expected == 1) QCOMPARE(tiles[static_cast<std::size_t>(i)]->first().first().toInt(), i);
    }
  }

 private:
  // The folder is removed when this object is destroyed, so as a member it outlasts the form that
  // uses it as drive root.
  QTemporaryDir root_;
  std::unique_ptr<Form1> form_;
};

// Widgets, fonts and cursors need a full QApplication, which this macro creates.
QTEST_MAIN(TestForm1Layout)
#include "test_form1_layout.moc"
