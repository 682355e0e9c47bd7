/*
 * Publishes a PictureSurface's canvas as a table of named members. Each entry holds a name and
 * optional functions to read, assign or call it; they convert the values and pass the work to the
 * canvas of the object given. An entry without a setter offers no assignment.
 */
#include "forms/picture_surface.h"

#include "forms/error.h"

#include <array>

namespace forms {

namespace {

// The cast is unchecked: `self` must be a PictureSurface, the class whose Members hands out this
// table.
forms::Canvas& canvasOf(Object& self) { return static_cast<PictureSurface&>(self).Canvas(); }

// Keep the count equal to the entries: a larger one would compile and leave blank members at the
// end.
const std::array<Member, 8> kMembers{{
    {"ScaleMode", [](Object& self) -> Value { return canvasOf(self).ScaleMode(); },
     [](Object& self, const Value& value) { canvasOf(self).SetScaleMode(ToInt32(value, "ScaleMode")); }},
    {"ScaleWidth", [](Object& self) -> Value { return canvasOf(self).ScaleWidth(); }},
    {"ScaleHeight", [](Object& self) -> Value { return canvasOf(self).ScaleHeight(); }},
    {"hdc", [](Object& self) -> Value { return canvasOf(self).hdc(); }},
    {"PSet", nullptr, nullptr,
     [](Object& self, std::span<const Value> arguments) -> Value {
       CheckArgumentCount(arguments, 3, "PSet");
       const auto* x = std::get_if<std::int32_t>(&arguments[0]);
       const auto* y = std::get_if<std::int32_t>(&arguments[1]);
       // Two integers select the integer PSet; otherwise both go as doubles, so (10, 2.5) passes
       // 10.0 and 2.5.
       if (x && y) {
         canvasOf(self).PSet(*x, *y, ToInt32(arguments[2], "PSet color"));
         return {};
       }
       canvasOf(self).PSet(ToDouble(arguments[0], "PSet x"), ToDouble(arguments[1], "PSet y"),
                           ToInt32(arguments[2], "PSet color"));
       return {};
     }},
    {"Cls", nullptr, nullptr,
     [](Object& self, std::span<const Value> arguments) -> Value {
       CheckArgumentCount(arguments, 0, "Cls");
       canvasOf(self).Cls();
       return {};
     }},
    {"BackColor", [](Object& self) -> Value { return canvasOf(self).BackColor(); },
     [](Object& self, const Value& value) { canvasOf(self).SetBackColor(ToInt32(value, "BackColor")); }},
    {"AutoRedraw", [](Object&) -> Value { return true; }},
}};

}  // namespace

// The span points into a constant with static lifetime, shared by all surfaces, so it stays valid
// after the object is gone.
std::span<const Member> PictureSurface::Members() const { return kMembers; }

}  // namespace forms
