/*
 * Compiles a list of wildcards into case-folded form once and then tests names against it until
 * one matches. Plain suffix wildcards take a short comparison with the end of the name; the others
 * go through the general matcher. Names are folded one character at a time during the comparison,
 * so no folded copy of a name is made. A pattern with no wildcards in it matches nothing.
 */
#include "forms/wildcard.h"

#include <QChar>
#include <QList>

namespace forms {

namespace {

inline char32_t fold(QChar c) { return QChar::toCaseFolded(c.unicode()); }

// `folded` is an already case-folded wildcard. Greedy matching with one
// backtrack point (the last "*" seen), which is linear in practice and never
// exponential.
bool matchWildcard(QStringView folded, QStringView name) {
  qsizetype p = 0;
  qsizetype n = 0;
  qsizetype starP = -1;
  qsizetype starN = 0;
  while (n < name.size()) {
    if (p < folded.size()) {
      const QChar wc = folded[p];
      if (wc == u'*') {
        starP = p++;
        starN = n;
        continue;
      }
      if (wc == u'?' || char32_t(wc.unicode()) == fold(name[n])) {
        ++p;
        ++n;
        continue;
      }
    }
    if (starP < 0) return false;
    // Lets the last star take one more character and tries again from just after it: with "a*bc"
    // and "abbc" the star first takes nothing, fails at the second b, then takes the first b and
    // matches.
    p = starP + 1;
    n = ++starN;
  }
  while (p < folded.size() && folded[p] == u'*') ++p;
  return p == folded.size();
}

bool endsWithFolded(QStringView name, QStringView foldedSuffix) {
  const qsizetype offset = name.size() - foldedSuffix.size();
  if (offset < 0) return false;
  for (qsizetype i = 0; i < foldedSuffix.size(); ++i)
    if (char32_t(foldedSuffix[i].unicode()) != fold(name[offset + i])) return false;
  return true;
}

}  // namespace

WildcardPattern::WildcardPattern(const QString& pattern) {
  for (QStringView wildcard : QStringView(pattern).split(u';', Qt::SkipEmptyParts)) {
    add(wildcard);
    // "name.*" also takes "name": an absent extension matches ".*".
    if (wildcard.size() >= 2 && wildcard.endsWith(u".*")) add(wildcard.chopped(2));
  }
}

void WildcardPattern::add(QStringView wildcard) {
  if (wildcard.isEmpty()) return;
  Wildcard compiled;
  compiled.folded = wildcard.toString().toCaseFolded();
  const QStringView rest = QStringView(compiled.folded).mid(1);
  // A lone star counts as a suffix wildcard too: its empty suffix matches every name.
  compiled.suffixOnly = compiled.folded.startsWith(u'*') && !rest.contains(u'*') && !rest.contains(u'?');
  wildcards_.push_back(std::move(compiled));
}

bool WildcardPattern::Matches(QStringView name) const {
  for (const Wildcard& wildcard : wildcards_) {
    if (wildcard.suffixOnly ? endsWithFolded(name, QStringView(wildcard.folded).mid(1))
                            : matchWildcard(wildcard.folded, name))
      return true;
  }
  return false;
}

}  // namespace forms
