// The two picture browsers: each drive list moves its folder list, each folder
// list moves its file list, and a click on a file shows it in its preview.
#include "window/form1.h"

#include "forms/error.h"
#include "forms/picture_loader.h"

namespace {

const QString kTitlePrefix = QStringLiteral("Brinselot  -  ");
const QString kSeparator = QStringLiteral("\\");

// Moves `folders` to the drive picked in `drives`. When that drive cannot be
// opened the lists keep their folder and the drive list goes back to the
// drive of that folder, so that it never names a drive the lists do not show;
// the error goes on to be reported.
void followDrive(forms::DriveListBox& drives, forms::DirListBox& folders) {
  try {
    folders.SetPath(drives.Drive());
  } catch (const forms::Error&) {
    drives.SetDrive(folders.Path());
    throw;
  }
}

// Loads the file picked in `files` into `preview`, then names it in the
// title; a picture that cannot be loaded leaves the preview as it was.
void pick(Form1& window, const forms::DirListBox& folders, const forms::FileListBox& files, forms::PictureBox& preview) {
  forms::SkipOnError([&] { preview.SetPicture(forms::LoadPicture(folders.Path() + kSeparator + files.FileName())); });
  forms::SkipOnError([&] { window.SetCaption(kTitlePrefix + files.FileName()); });
}

}  // namespace

void Form1::Drive_Change() { followDrive(*Drive, *Dir); }

void Form1::Dir_Change() { File->SetPath(Dir->Path()); }

void Form1::Drive1_Change() { followDrive(*Drive1, *Dir1); }

void Form1::Dir1_Change() { File1->SetPath(Dir1->Path()); }

void Form1::File_Click() { pick(*this, *Dir, *File, *Picture2); }

void Form1::File1_Click() { pick(*this, *Dir1, *File1, *Picture1); }
