#include "game/access/MarkerPalette.h"

namespace wh::access {

namespace {

constexpr Color rgb255(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}

}  // namespace

Color markerColor(MarkerKind kind, bool safe) {
  // The safe colours were picked for the largest smallest difference (CIELAB) between any two kinds, under normal
  // vision and under each of the three simulated deficiencies; light and dark ones mix so lightness tells them
  // apart where hue cannot. The dark ones go to what is seen against the sky (the projector, the guide arrows),
  // the bright ones to markings on the ground.
  switch (kind) {
    case MarkerKind::Checkpoint: return safe ? rgb255(0, 158, 115) : Color{0.1f, 0.9f, 0.3f, 1};
    case MarkerKind::Bay: return safe ? rgb255(240, 228, 66) : Color{1.0f, 0.85f, 0.1f, 1};
    case MarkerKind::Projector: return safe ? rgb255(20, 30, 110) : Color{1.0f, 0.8f, 0.1f, 1};
    case MarkerKind::GuideArrow: return safe ? rgb255(140, 20, 20) : Color{1.0f, 0.55f, 0.05f, 1};
    case MarkerKind::HoldZone: return safe ? rgb255(255, 170, 220) : Color{0.95f, 0.55f, 0.1f, 1};
    case MarkerKind::BusStop: return safe ? rgb255(220, 40, 200) : Color{0.2f, 0.6f, 1.0f, 1};
    case MarkerKind::Release: return safe ? rgb255(213, 94, 0) : Color{1.0f, 0.55f, 0.1f, 1};
  }
  return {1, 1, 1, 1};
}

const char* markerName(MarkerKind kind) {
  switch (kind) {
    case MarkerKind::Checkpoint: return "checkpoint";
    case MarkerKind::Bay: return "bay";
    case MarkerKind::Projector: return "projector";
    case MarkerKind::GuideArrow: return "guide arrow";
    case MarkerKind::HoldZone: return "hold zone";
    case MarkerKind::BusStop: return "bus stop";
    case MarkerKind::Release: return "release";
  }
  return "?";
}

}  // namespace wh::access
