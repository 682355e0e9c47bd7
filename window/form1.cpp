/*
 * Turns the constant control table in form1_layout.h into the live widgets of the window and wires
 * their events to the handlers. The constructor sets the caption and icon, then build() creates
 * one widget per table row, registers it by name in controls_, fixes stacking and tab order, and
 * fills the member pointers from that registry. connectHandlers() runs last because it connects
 * through those pointers. The handlers themselves do the browsing, blending and saving, and reach
 * the widgets through the same members.
 */
#include "window/form1.h"

#include "forms/error.h"
#include "forms/picture_loader.h"
#include "forms/twips.h"
#include "window/form1_layout.h"

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <string_view>
#include <vector>

// The address exists as a constant here and as Label4's caption in the layout; changing one
// without the other stops the build.
static_assert(std::string_view(kMakerAddress) == layout::kMakerAddressCaption);

namespace {

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

forms::Picture LoadResource(std::string_view name) { return forms::LoadPicture(Text(name)); }

// For a Line row, width and height hold X2 and Y2, so only the top left corner of the result is
// meaningful.
QRect PixelRect(const layout::Control& control) {
  return {forms::TwipsToPixels(control.left), forms::TwipsToPixels(control.top), forms::TwipsToPixels(control.width),
          forms::TwipsToPixels(control.height)};
}

QFont ToQFont(const layout::Font& font) {
  QFont result(Text(font.face));
  result.setPointSizeF(font.points);
  // Only two weights come out: the table's 700 gives Bold, the default 400 gives Normal.
  result.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
  result.setUnderline(font.underline);
  return result;
}

// The index keeps array elements apart in controls_: Image4545 with index 2 becomes
// "Image4545(2)", while Text1 with index -1 stays "Text1". Under the bare name, each element would
// replace the one before.
QString ElementName(const layout::Control& control) {
  return control.index < 0 ? Text(control.name) : QStringLiteral("%1(%2)").arg(Text(control.name)).arg(control.index);
}

}  // namespace

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays at global scope. It
// must run before the first ":/pictures/" path is read.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

Form1::Form1()
    : forms::Form(QRect(forms::TwipsToPixels(layout::kClientLeft), forms::TwipsToPixels(layout::kClientTop),
                        forms::TwipsToPixels(layout::kClientWidth), forms::TwipsToPixels(layout::kClientHeight))) {
  InitPictures();
  SetCaption(Text(layout::kCaption));
  SetIcon(QIcon(QPixmap::fromImage(LoadResource(layout::kIcon).Pixels())));
  build();
  connectHandlers();
}

void Form1::Load() { Form_Load(); }

void Form1::build() {
  using layout::Type;
  // Each picture is read once; the elements of an array share theirs.
  QHash<QString, forms::Picture> pictures;
  // The deduced return type is a value, not a reference, so callers hold their own Picture and
  // later inserts into the hash cannot invalidate it.
  const auto picture = [&pictures](std::string_view name) {
    const QString key = Text(name);
    auto found = pictures.find(key);
    if (found == pictures.end()) found = pictures.insert(key, forms::LoadPicture(key));
    return *found;
  };
  // Keeps the table order, which the hash controls_ does not, for the stacking and tab passes
  // below. The row pointers stay valid because kControls has static storage.
  std::vector<std::pair<const layout::Control*, QWidget*>> built;
  for (const layout::Control& control : layout::kControls) {
    const layout::Settings& settings = control.settings;
    const QRect place = PixelRect(control);
    const QString name = Text(control.name);
    // Each enumerator of Type needs a case below, since the widget is dereferenced right after the
    // switch.
    QWidget* widget = nullptr;
    switch (control.type) {
      case Type::TextBox: {
        auto* box = new forms::TextBox(this);
        box->SetText(Text(settings.text));
        widget = box;
        break;
      }
      case Type::CommandButton: {
        auto* button = new forms::CommandButton(this);
        button->SetCaption(Text(settings.text));
        widget = button;
        break;
      }
      case Type::DirListBox:
        widget = new forms::DirListBox(this);
        break;
      case Type::FileListBox: {
        auto* list = new forms::FileListBox(this);
        list->SetPattern(Text(settings.pattern));
        widget = list;
        break;
      }
      case Type::DriveListBox:
        widget = new forms::DriveListBox(this);
        break;
      case Type::PictureBox: {
        auto* box = new forms::PictureBox(this, place.size(), true, layout::kBoxBackColor);
        box->SetForeColor(layout::kBoxForeColor);
        box->SetPicture(picture(settings.picture));
        box->SetToolTipText(Text(settings.toolTip));
        widget = box;
        break;
      }
      case Type::Label: {
        auto* label = new forms::Label(this);
        label->SetCaption(Text(settings.text));
        // The optionals are tested for presence, not value, so a backStyle of 0, as on Label5, is
        // still applied.
        if (settings.foreColor) label->SetForeColor(*settings.foreColor);
        if (settings.backStyle) label->SetBackStyle(*settings.backStyle);
        if (!settings.mouseIcon.empty()) {
          label->SetMouseIcon(QCursor(QPixmap::fromImage(picture(settings.mouseIcon).Pixels()),
                                      layout::kLinkPointerHotSpotX, layout::kLinkPointerHotSpotY));
        }
        widget = label;
        break;
      }
      case Type::Image: {
        auto* image = new forms::Image(this, control.index);
        image->SetPicture(picture(settings.picture));
        widget = image;
        break;
      }
      case Type::Line:
        widget = new forms::Line(this, place.topLeft(), QPoint(forms::TwipsToPixels(control.width),
                                                              forms::TwipsToPixels(control.height)));
        break;
    }
    // A Line already has its two end points from its constructor; place would misread X2 and Y2 as
    // a size.
    if (control.type != Type::Line) widget->setGeometry(place);
    if (settings.font) widget->setFont(ToQFont(*settings.font));
    widget->setObjectName(ElementName(control));
    controls_.insert(ElementName(control), widget);
    built.emplace_back(&control, widget);
  }

  // Covering: the windowless group beneath the others, and within each group
  // an earlier control above a later one.
  for (auto it = built.rbegin(); it != built.rend(); ++it) {
    // raise() puts a widget above all its siblings, so walking backwards leaves the earliest row
    // on top: Image4545(2), last in the table, is raised first and ends lowest.
    if (layout::Windowless(it->first->type)) it->second->raise();
  }
  // This pass has to come second, as it lifts the remaining controls over everything raised
  // before; Text1, the first row, ends topmost.
  for (auto it = built.rbegin(); it != built.rend(); ++it) {
    if (!layout::Windowless(it->first->type)) it->second->raise();
  }

  // Tab order by tab index, among the controls that take the focus.
  std::vector<std::pair<int, QWidget*>> tabOrder;
  for (const auto& [control, widget] : built) {
    // A tab index alone is not enough: a widget whose policy is Qt::NoFocus is left out.
    if (control->tabIndex >= 0 && widget->focusPolicy() != Qt::NoFocus) tabOrder.emplace_back(control->tabIndex, widget);
  }
  // The table is not in tab order: Text1 comes first with 11, Picture2 later with 0. The indexes
  // are distinct, so comparing them alone settles the order.
  std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QList<QWidget*> controls;
  for (const auto& entry : tabOrder) controls << entry.second;
  SetTabOrder(controls);

  // T is deduced from the member. The name must match the table and T the widget's class,
  // otherwise the member becomes null.
  const auto get = [this]<class T>(T*& member, const char* name) { member = qobject_cast<T*>(Control(QString::fromLatin1(name))); };
  get(Text1, "Text1");
  get(Command2, "Command2");
  get(Dir1, "Dir1");
  get(File1, "File1");
  get(Drive1, "Drive1");
  get(Dir, "Dir");
  get(File, "File");
  get(Drive, "Drive");
  get(Picture3, "Picture3");
  get(Picture1, "Picture1");
  get(Command1, "Command1");
  get(Picture2, "Picture2");
  get(Label5, "Label5");
  get(Label4, "Label4");
  get(Label3, "Label3");
  get(Label2, "Label2");
  get(Label1, "Label1");
  get(Line1, "Line1");
  for (int i = 0; i < 4; ++i) {
    // Looking up by name puts element i in slot i, although the table lists index 3 before index
    // 2.
    Image4545[static_cast<std::size_t>(i)] = qobject_cast<forms::Image*>(Control(QStringLiteral("Image4545(%1)").arg(i)));
    Image222[static_cast<std::size_t>(i)] = qobject_cast<forms::Image*>(Control(QStringLiteral("Image222(%1)").arg(i)));
  }
}

void Form1::connectHandlers() {
  // Wraps a handler that takes no arguments. It is captured by copy because the parameter is gone
  // once run returns. Going through RunHandler matters because Drive_Change, for one, can rethrow
  // a forms::Error, and Qt does not support exceptions leaving a slot.
  const auto run = [](auto handler) { return [handler] { forms::RunHandler(handler); }; };
  // The numbering crosses over: Drive, Dir and File feed Picture2, while Drive1, Dir1 and File1
  // feed Picture1.
  connect(Drive, &forms::DriveListBox::Change, this, run([this] { Drive_Change(); }));
  connect(Dir, &forms::DirListBox::Change, this, run([this] { Dir_Change(); }));
  connect(Drive1, &forms::DriveListBox::Change, this, run([this] { Drive1_Change(); }));
  connect(Dir1, &forms::DirListBox::Change, this, run([this] { Dir1_Change(); }));
  connect(File, &forms::FileListBox::Click, this, run([this] { File_Click(); }));
  connect(File1, &forms::FileListBox::Click, this, run([this] { File1_Click(); }));
  connect(Command1, &forms::CommandButton::Click, this, run([this] { Command1_Click(); }));
  connect(Command2, &forms::CommandButton::Click, this, run([this] { Command2_Click(); }));
  connect(Label4, &forms::Label::Click, this, run([this] { Label4_Click(); }));
  // The mouse events carry arguments, so they bypass run. The inner lambda borrows them by
  // reference and must be called before the slot returns.
  connect(Picture2, &forms::PictureBox::MouseMove, this,
          [this](Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y) {
            forms::RunHandler([&] { Picture2_MouseMove(button, shift, x, y); });
          });
  connect(Picture1, &forms::PictureBox::MouseMove, this,
          [this](Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y) {
            forms::RunHandler([&] { Picture1_MouseMove(button, shift, x, y); });
          });
  // Moving over one of these background images clears the hint that the two preview handlers put
  // in Label5.
  for (forms::Image* element : Image222) {
    connect(element, &forms::Image::MouseMove, this,
            [this](int index, Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y) {
              forms::RunHandler([&] { Image222_MouseMove(index, button, shift, x, y); });
            });
  }
}
