/*
 * Hands out integer handles for pixel views and resolves them again for pixel reads. Registration
 * fills a slot and stamps it with a new generation; lookup compares that stamp, and both release
 * and GetPixel go through it. The registry is shared and takes no lock.
 */
#include "forms/device_context.h"

#include <vector>

namespace forms {

namespace {

// A handle is (generation << 16) | (slot + 1): the low half picks the slot,
// the high half tells a live registration from an earlier one of that slot.
constexpr std::uint32_t kSlotBits = 16;
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr std::uint32_t kGenerationMask = 0x7FFF;  // keeps every handle positive

struct Entry {
  const PixelView* view = nullptr;
  std::uint32_t generation = 0;
};

struct Registry {
  std::vector<Entry> entries;
  std::vector<std::uint32_t> free;
};

Registry theRegistry;  // constant-initialised: no guard on the path of every pixel

Registry& registry() { return theRegistry; }

const PixelView* lookup(Hdc handle) noexcept {
  const auto bits = static_cast<std::uint32_t>(handle);
  // Handle 0 wraps to the largest unsigned value here; the check below returns before the slot is
  // used as an index.
  const std::uint32_t slot = (bits & kSlotMask) - 1;
  const Registry& r = registry();
  if (handle <= 0 || slot >= r.entries.size()) return nullptr;
  const Entry& entry = r.entries[slot];
  if (entry.generation != (bits >> kSlotBits)) return nullptr;
  return entry.view;
}

}  // namespace

Hdc RegisterDeviceContext(const PixelView* view) {
  Registry& r = registry();
  std::uint32_t slot;
  if (!r.free.empty()) {
    slot = r.free.back();
    r.free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(r.entries.size());
    // The last slot is 65534, because slot + 1 must still fit in the low 16 bits.
    if (slot >= kSlotMask) throw std::length_error("too many device contexts");
    r.entries.push_back({});
  }
  Entry& entry = r.entries[slot];
  entry.view = view;
  // Slot 0 first yields 0x00010001 and, once released and reused, 0x00020001. After 0x7FFF the
  // count restarts at 1.
  entry.generation = (entry.generation + 1) & kGenerationMask;
  if (entry.generation == 0) entry.generation = 1;
  return static_cast<Hdc>((entry.generation << kSlotBits) | (slot + 1));
}

void ReleaseDeviceContext(Hdc handle) noexcept {
  // A second release stops here, so a slot cannot enter the free list twice.
  if (!lookup(handle)) return;
  Registry& r = registry();
  const std::uint32_t slot = (static_cast<std::uint32_t>(handle) & kSlotMask) - 1;
  r.entries[slot].view = nullptr;
  r.free.push_back(slot);
}

std::int32_t GetPixel(Hdc handle, std::int32_t x, std::int32_t y) noexcept {
  const PixelView* view = lookup(handle);
  if (!view || x < 0 || y < 0 || x >= view->width || y >= view->height) return -1;
  const QRgb pixel = reinterpret_cast<const QRgb*>(view->bits + y * view->bytesPerLine)[x];
  // Swaps QRgb's red and blue and drops alpha: pure blue gives 0xFF0000, and no pixel can read as
  // -1.
  return static_cast<std::int32_t>(qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16));
}

}  // namespace forms
