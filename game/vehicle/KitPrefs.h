#pragma once
// Stored switches of the reversing and parking kit. Both read 0 as on, so a save that never had them keeps the
// kit on; the HUD's switches write them.

namespace wh::kit {

/// Path guides, the distance meter and the sensor's beeps while reversing (int, 0 on, 1 off).
inline constexpr const char* kAidsKey = "Kit.Aids";
/// The rear-view inset comes up by itself whenever the vehicle backs (int, 0 on, 1 off).
inline constexpr const char* kRearViewKey = "Kit.RearView";

}  // namespace wh::kit
