#include "forms/value.h"

#include "forms/error.h"

#include <cmath>
#include <limits>

namespace forms {

namespace {

[[noreturn]] void wrongKind(const Value& value, std::string_view what, const char* wanted) {
  throw Error(QStringLiteral("Tipo no válido para «%1»: se esperaba %2 y se recibió %3.")
                  .arg(QString::fromUtf8(what.data(), qsizetype(what.size())), QString::fromUtf8(wanted),
                       KindName(value)));
}

}  // namespace

QString KindName(const Value& value) {
  // The cases follow the order of the alternatives in Value; a change there must be made here too.
  switch (value.index()) {
    case 0: return QStringLiteral("ningún valor");
    case 1: return QStringLiteral("un valor lógico");
    case 2: return QStringLiteral("un número entero");
    case 3: return QStringLiteral("un número");
    default: return QStringLiteral("un texto");
  }
}

std::int32_t ToInt32Slow(const Value& value, std::string_view what) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
  if (const auto* number = std::get_if<double>(&value)) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2. Rounding before
    // the range check lets 2147483647.4 through and refuses 2147483647.5.
    const double rounded = std::nearbyint(*number);
    if (std::isfinite(rounded) && rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(rounded);
    }
    throw Error(QStringLiteral("Desbordamiento: %1 no cabe en un entero de 32 bits para «%2».")
                    .arg(*number)
                    .arg(QString::fromUtf8(what.data(), qsizetype(what.size()))));
  }
  wrongKind(value, what, "un número entero");
}

double ToDoubleSlow(const Value& value, std::string_view what) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
  if (const auto* number = std::get_if<double>(&value)) return *number;
  wrongKind(value, what, "un número");
}

QString ToText(const Value& value, std::string_view what) {
  if (const auto* text = std::get_if<QString>(&value)) return *text;
  wrongKind(value, what, "un texto");
}

bool ToBool(const Value& value, std::string_view what) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  wrongKind(value, what, "un valor lógico");
}

}  // namespace forms
