#include "forms/file_list_box.h"

#include "forms/error.h"
#include "forms/folder_access.h"

#include <QDir>
#include <QDirIterator>
#include <QKeyEvent>
#include <QMouseEvent>

namespace forms {

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent), pattern_(QStringLiteral("*.*")), wildcards_(pattern_) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  path_ = FolderPath(QDir::currentPath());
  try {
    list(path_, path_, wildcards_);
  } catch (const Error&) {
    // An unreadable working folder shows as an empty list.
  }
}

QString FileListBox::Path() const { return path_; }

void FileListBox::SetPath(const QString& path) {
  const QString folder = FolderPath(path);
  list(path, folder, wildcards_);
  path_ = folder;
}

QString FileListBox::Pattern() const { return pattern_; }

void FileListBox::SetPattern(const QString& pattern) {
  WildcardPattern wildcards(pattern);
  list(path_, path_, wildcards);
  pattern_ = pattern;
  wildcards_ = std::move(wildcards);
}

QString FileListBox::FileName() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void FileListBox::list(const QString& given, const QString& folder, const WildcardPattern& wildcards) {
  CheckFolder(given, folder);
  QStringList names;
  // Files only; hidden files are left out, as QDir::Hidden is not asked for.
  QDirIterator entries(folder, QDir::Files);
  while (entries.hasNext()) {
    entries.next();
    QString name = entries.fileName();
    if (wildcards.Matches(name)) names.append(std::move(name));
  }
  SortNames(names);
  clear();
  addItems(names);
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint())) emit Click();
}

void FileListBox::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with the button held moves the selection too.
  const int before = currentRow();
  QListWidget::mouseMoveEvent(event);
  if ((event->buttons() & Qt::LeftButton) && currentRow() != before && currentRow() >= 0) emit Click();
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
  // Focus marks the first file without picking it; the first step down or up
  // picks that file rather than skipping it.
  QListWidgetItem* marked = currentItem();
  if (marked && !marked->isSelected() && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
      event->modifiers() == Qt::NoModifier) {
    setCurrentItem(marked);
    event->accept();
    emit Click();
    return;
  }
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before && currentRow() >= 0) emit Click();
}

}  // namespace forms
