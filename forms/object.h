#pragma once
// Member access by name at run time: get or set a property, or call a method,
// of an object named by a string. The name is looked up at every call, without
// regard to case, in the table of members that the object's class declares.

#include "forms/value.h"

#include <QString>

#include <initializer_list>
#include <span>
#include <string_view>

namespace forms {

class Object;

// One member of a class: a property has `get` and/or `set`, a method has `call`.
struct Member {
  std::string_view name;
  Value (*get)(Object& self) = nullptr;
  void (*set)(Object& self, const Value& value) = nullptr;
  Value (*call)(Object& self, std::span<const Value> arguments) = nullptr;
};

class Object {
 public:
  virtual ~Object() = default;
  // The members that this object answers to by name.
  virtual std::span<const Member> Members() const = 0;
  // The type's name, for error messages.
  virtual QString TypeName() const = 0;
};

Value GetMember(Object& object, std::string_view name);
void SetMember(Object& object, std::string_view name, const Value& value);
Value CallMember(Object& object, std::string_view name, std::span<const Value> arguments);
inline Value CallMember(Object& object, std::string_view name, std::initializer_list<Value> arguments) {
  return CallMember(object, name, std::span<const Value>(arguments.begin(), arguments.size()));
}

// Raises the error for a method called with the wrong number of arguments.
void CheckArgumentCount(std::span<const Value> arguments, std::size_t expected, std::string_view method);

}  // namespace forms
