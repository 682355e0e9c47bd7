#pragma once
// The value that member access by name passes and returns.

#include <QString>

#include <cstdint>
#include <string_view>
#include <variant>

namespace forms {

using Value = std::variant<std::monostate, bool, std::int32_t, double, QString>;

// A Value as a 32-bit integer: integers as they are, whole doubles in range
// converted, anything else raises Error naming `what`.
std::int32_t ToInt32Slow(const Value& value, std::string_view what);
inline std::int32_t ToInt32(const Value& value, std::string_view what) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
  return ToInt32Slow(value, what);
}
// A Value as a number in double precision; a non-number raises Error.
double ToDoubleSlow(const Value& value, std::string_view what);
inline double ToDouble(const Value& value, std::string_view what) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
  return ToDoubleSlow(value, what);
}
QString ToText(const Value& value, std::string_view what);
bool ToBool(const Value& value, std::string_view what);

// The kind of a Value, in Spanish, for error messages.
QString KindName(const Value& value);

}  // namespace forms
