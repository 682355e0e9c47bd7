#pragma once
// File name wildcards as the file list's Pattern gives them: one or more
// wildcards separated by ";", each with "*" (any run of characters, none
// included) and "?" (exactly one character), matched without regard to case,
// so "FOTO.JPG" matches "*.jpg". A wildcard ending in ".*" also matches a
// name without that extension: "*.*" matches every name, dotted or not.
// Every other character stands for itself; empty wildcards are ignored.

#include <QString>
#include <QStringView>

#include <vector>

namespace forms {

class WildcardPattern {
 public:
  explicit WildcardPattern(const QString& pattern);

  bool Matches(QStringView name) const;

 private:
  // One wildcard, case-folded. A wildcard "*" + literal (no other "*" or "?")
  // is matched as a suffix, the common case ("*.jpg").
  struct Wildcard {
    QString folded;
    bool suffixOnly = false;
  };
  void add(QStringView wildcard);

  std::vector<Wildcard> wildcards_;
};

}  // namespace forms
