/*
 * Finds a member by name in the table that an object returns from Members() and runs the function
 * pointer stored there. Get, set and call share find, which throws Error for an unknown name; each
 * then tests the pointer it needs, so a missing accessor raises Error instead of calling through
 * null.
 */
#include "forms/object.h"

#include "forms/error.h"

namespace forms {

namespace {

// Equal names, letters compared without regard to case.
bool sameName(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i], lower = char(x | 0x20);
    // Setting bit 0x20 lowers an ASCII letter. The range test is needed because "[" and "{" also
    // differ in that bit alone. Bytes outside A to Z and a to z must match exactly, so accented
    // letters keep their case.
    if (x != b[i] && !(lower >= 'a' && lower <= 'z' && lower == char(b[i] | 0x20))) return false;
  }
  return true;
}

// A string_view need not end in a null byte, so the length is passed.
QString text(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

const Member& find(Object& object, std::string_view name) {
  for (const Member& member : object.Members()) {
    // The first match wins, and the reference points into the object's table, which must outlive
    // its use.
    if (sameName(member.name, name)) return member;
  }
  // One arg call with both strings fills the places together, so a "%1" inside a name is not
  // replaced.
  throw Error(QStringLiteral("El objeto %1 no tiene ningún miembro llamado «%2».").arg(object.TypeName(), text(name)));
}

}  // namespace

Value GetMember(Object& object, std::string_view name) {
  const Member& member = find(object, name);
  if (!member.get) {
    throw Error(QStringLiteral("La propiedad «%1» de %2 no se puede leer.").arg(text(member.name), object.TypeName()));
  }
  return member.get(object);
}

void SetMember(Object& object, std::string_view name, const Value& value) {
  const Member& member = find(object, name);
  if (!member.set) {
    throw Error(
        QStringLiteral("La propiedad «%1» de %2 no se puede cambiar.").arg(text(member.name), object.TypeName()));
  }
  member.set(object, value);
}

Value CallMember(Object& object, std::string_view name, std::span<const Value> arguments) {
  const Member& member = find(object, name);
  if (!member.call) {
    throw Error(QStringLiteral("«%1» de %2 no es un método.").arg(text(member.name), object.TypeName()));
  }
  return member.call(object, arguments);
}

void CheckArgumentCount(std::span<const Value> arguments, std::size_t expected, std::string_view method) {
  if (arguments.size() != expected) {
    throw Error(QStringLiteral("El método «%1» espera %2 argumentos y recibió %3.")
                    .arg(text(method))
                    .arg(expected)
                    .arg(arguments.size()));
  }
}

}  // namespace forms
