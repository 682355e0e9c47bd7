/*
 * Shows a folder's ancestors and subfolders as one indented list and lets the user move through
 * it. A double click or Enter goes through open to SetPath, which checks the folder, reads and
 * sorts its subfolders, rebuilds the entries and then raises Change. Entries carry their path and
 * depth as item data; the delegate turns the depth into pixels.
 */
#include "forms/dir_list_box.h"

#include "forms/error.h"
#include "forms/folder_access.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace forms {

namespace {

// Draws each entry shifted right by its indentation.
class IndentDelegate : public QStyledItemDelegate {
 public:
  IndentDelegate(int step, QObject* parent) : QStyledItemDelegate(parent), step_(step) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shifted = option;
    shifted.rect.setLeft(option.rect.left() + indent(index));
    QStyledItemDelegate::paint(painter, shifted, index);
  }

  // Widens the hint by the same shift that paint applies, so that an indented name keeps its full
  // width.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
  }

 private:
  int indent(const QModelIndex& index) const { return index.data(DirListBox::IndentRole).toInt() * step_; }

  int step_;
};

}  // namespace

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setItemDelegate(new IndentDelegate(qMax(6, fontMetrics().height() / 2), this));
  // The working folder, or as much of it as can be shown.
  const QString start = QDir::currentPath();
  // No slot can be connected yet, so the Change raised here reaches nobody. If the folder cannot
  // be listed, its path from the root is still shown, without subfolders.
  try {
    SetPath(start);
  } catch (const Error&) {
    path_ = FolderPath(start);
    fill(path_, {});
  }
}

QString DirListBox::Path() const { return path_; }

void DirListBox::SetPath(const QString& path) {
  const QString folder = FolderPath(path);
  // Throws before any member or entry is touched, which leaves the old list whole on failure.
  CheckFolder(path, folder);
  QStringList subfolders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  SortNames(subfolders);
  // Compared before path_ is overwritten. Setting the same folder again rereads its subfolders but
  // raises no Change.
  const bool changed = folder != path_;
  path_ = folder;
  fill(folder, subfolders);
  // Raised last, so a handler that asks for Path or the entries finds the new folder.
  if (changed) emit Change();
}

void DirListBox::fill(const QString& folder, const QStringList& subfolders) {
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  auto add = [this](const QIcon& icon, const QString& name, const QString& path, int indent) {
    auto* item = new QListWidgetItem(icon, name, this);
    item->setData(FolderRole, path);
    item->setData(IndentRole, indent);
    return item;
  };

  clear();
  // The path from the root down, each folder one step further in.
  const QStringList names = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QListWidgetItem* current = add(openIcon, QStringLiteral("/"), QStringLiteral("/"), 0);
  QString path;
  int indent = 0;
  // For "/usr/share", usr gets indent 1 and share 2, and subfolders follow at 3. For "/" the loop
  // does not run, and the root stays current.
  for (const QString& name : names) {
    path += QLatin1Char('/') + name;
    current = add(openIcon, name, path, ++indent);
  }
  // Then the current folder's subfolders, one step further still.
  const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  for (const QString& name : subfolders) add(closedIcon, name, prefix + name, indent + 1);

  setCurrentItem(current);
  scrollToItem(current);
}

void DirListBox::open(const QListWidgetItem* item) {
  // The item goes when the list is rebuilt: keep its path first.
  const QString target = item->data(FolderRole).toString();
  // Keeps an Error from SetPath from escaping into Qt's event delivery; it is reported instead.
  RunHandler([&] { SetPath(target); });
}

void DirListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (const QListWidgetItem* item = itemAt(event->position().toPoint())) {
      // The rebuild deletes the clicked item, so the base class is not given this event
      // afterwards.
      open(item);
      event->accept();
      return;
    }
  }
  QListWidget::mouseDoubleClickEvent(event);
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    open(currentItem());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace forms
