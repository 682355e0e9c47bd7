#pragma once
// The program's one window: two picture browsers with their previews, the
// blend result, the blend and save buttons, the hint and the maker's link.

#include "forms/command_button.h"
#include "forms/dir_list_box.h"
#include "forms/drive_list_box.h"
#include "forms/file_list_box.h"
#include "forms/form.h"
#include "forms/image_control.h"
#include "forms/label.h"
#include "forms/line_control.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QHash>

#include <array>

// The maker's web address, shown by Label4.
inline constexpr char kMakerAddress[] = "WWW.BRINSELOT.EXAMPLE.COM";

class Form1 : public forms::Form {
  Q_OBJECT

 public:
  Form1();

  // A control by its name, an array element as "Name(index)"; null for none.
  QWidget* Control(const QString& name) const { return controls_.value(name); }

  // The controls, in the order they are created.
  forms::TextBox* Text1 = nullptr;
  forms::CommandButton* Command2 = nullptr;
  forms::DirListBox* Dir1 = nullptr;
  forms::FileListBox* File1 = nullptr;
  forms::DriveListBox* Drive1 = nullptr;
  forms::DirListBox* Dir = nullptr;
  forms::FileListBox* File = nullptr;
  forms::DriveListBox* Drive = nullptr;
  forms::PictureBox* Picture3 = nullptr;
  forms::PictureBox* Picture1 = nullptr;
  forms::CommandButton* Command1 = nullptr;
  forms::PictureBox* Picture2 = nullptr;
  forms::Label* Label5 = nullptr;
  forms::Label* Label4 = nullptr;
  forms::Label* Label3 = nullptr;
  forms::Label* Label2 = nullptr;
  forms::Label* Label1 = nullptr;
  std::array<forms::Image*, 4> Image4545{};
  forms::Line* Line1 = nullptr;
  std::array<forms::Image*, 4> Image222{};

  // Event handlers, each connected to its event through forms::RunHandler.
  void Form_Load();
  void Drive_Change();
  void Dir_Change();
  void Drive1_Change();
  void Dir1_Change();
  void File_Click();
  void File1_Click();
  void Command1_Click();
  void Command2_Click();
  void Picture2_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y);
  void Picture1_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y);
  void Image222_MouseMove(int index, Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y);
  void Label4_Click();

 protected:
  void Load() override;

 private:
  void build();
  void connectHandlers();

  QHash<QString, QWidget*> controls_;
};
