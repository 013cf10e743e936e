#include "frontend/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/Object.h"
#include "frontend/TextFit.h"

namespace wh::frontend {

namespace {

ImU32 rgba(const Color& c, float alphaScale = 1) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alphaScale, 0.0f, 1.0f)));
}

constexpr Color kButtonFace{0.93f, 0.93f, 0.93f, 1};
constexpr Color kButtonEdge{0.35f, 0.35f, 0.38f, 1};
// The keyboard or gamepad focus: canvas pixels outside the button to the middle of each ring, and their colours.
constexpr float kFocusInner = 2.5f, kFocusOuter = 5.5f;
constexpr Color kFocusLight{1, 1, 1, 1};
constexpr Color kFocusDark{0.04f, 0.04f, 0.08f, 1};
constexpr Color kTrack{0.25f, 0.25f, 0.28f, 0.9f};
constexpr Color kFill{0.30f, 0.62f, 0.95f, 1};
constexpr Color kHandle{0.97f, 0.97f, 0.97f, 1};

class Painter {
 public:
  Painter(ImDrawList& list, ImFont* font, const PaintState& s) : list_(list), font_(font), s_(s) {}

  void paint(const UIElement& e) {
    if (auto* t = dynamic_cast<const Text*>(&e)) return text(*t);
    if (auto* i = dynamic_cast<const Image*>(&e)) return image(*i);
    if (auto* b = dynamic_cast<const Button*>(&e)) return button(*b);
    if (auto* s = dynamic_cast<const Slider*>(&e)) return slider(*s);
    if (auto* sb = dynamic_cast<const Scrollbar*>(&e)) return scrollbar(*sb);
  }

 private:
  ImVec2 at(float x, float y) const {
    const Vec2 w = s_.mapping.toWindow({x, y});
    return {w.x, w.y};
  }
  float px(float canvas) const { return canvas * s_.mapping.scale; }
  void box(const UIRect& r, ImU32 col, float rounding = 0) {
    list_.AddRectFilled(at(r.x, r.y), at(r.x + r.w, r.y + r.h), col, px(rounding));
  }

  // Each line centred in the rectangle (or against the side the text is aligned to), broken where it would run
  // past its sides; Arabic arrives shaped and in visual order, so it is drawn as given.
  void text(const Text& t) {
    if (t.text.empty() || !font_) return;
    const FittedText& f = fitted(t);
    const float size = px(f.size);
    const float lineHeight = size * FittedText::kLineSpacing;
    const Vec2 centre = s_.mapping.toWindow({t.rect.x + t.rect.w / 2, t.rect.y + t.rect.h / 2});
    const float halfWidth = px(t.rect.w / 2);
    float y = centre.y - lineHeight * static_cast<float>(f.lines.size()) / 2 + (lineHeight - size) / 2;
    // A text on no panel lies over the world or the rear view (the clock, "+15 Seconds"): a dark shadow keeps
    // it readable over the sky.
    const bool onPanel = onImage(t.gameObject());
    const float shadow = std::max(1.0f, px(1.5f));
    for (const std::string& line : f.lines) {
      const char* b = line.data();
      const char* e = b + line.size();
      const ImVec2 extent = font_->CalcTextSizeA(size, FLT_MAX, 0, b, e);
      const float x = t.align == Text::Align::Left    ? centre.x - halfWidth
                      : t.align == Text::Align::Right ? centre.x + halfWidth - extent.x
                                                      : centre.x - extent.x / 2;
      if (!onPanel)
        list_.AddText(font_, size, ImVec2(x + shadow, y + shadow), rgba({0, 0, 0, 0.7f}, t.color.a), b, e);
      list_.AddText(font_, size, ImVec2(x, y), rgba(t.color), b, e);
      y += lineHeight;
    }
  }

  // The text sits on a panel or a button face that shows.
  static bool onImage(const Object& o) {
    for (const Object* up = &o; up; up = up->parent())
      if (const Image* i = up->getComponent<Image>(); i && i->enabled() && i->color.a > 0.3f) return true;
    return false;
  }

  // The layout of a text at the chosen size, kept while the text, its place and the size stay the same.
  const FittedText& fitted(const Text& t) {
    static std::map<std::tuple<std::string, float, float, int, float>, FittedText> cache;
    const auto key = std::tuple{t.text, t.rect.w, t.rect.h, t.fontSize, s_.textScale};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() > 2048) cache.clear();  // a running timer makes new texts every second
    ImFont* font = font_;
    return cache[key] = fitText(t.text, textBox(t.rect), static_cast<float>(std::max(t.fontSize, 1)), s_.textScale,
                                [font](float size, std::string_view line) {
                                  const char* b = line.data();
                                  return font->CalcTextSizeA(size, FLT_MAX, 0, b, b + line.size()).x;
                                });
  }

  // A linear fill from the left; the sprite itself is not drawn (pictures are names only), but for the arrow,
  // drawn as its shape. A turned image (a screen arrow) is drawn turned about its rectangle's middle.
  // An image spanning the canvas's whole width (height) reaches the window's edges, so a backdrop or a loading
  // screen leaves no strips where a window of another shape shows more than the canvas.
  void image(const Image& i) {
    const float fill = i.fillAmount();
    if (fill <= 0) return;
    const Turn turn{centre(i.rect), i.roll()};
    if (i.sprite && i.sprite->name == kArrowSprite) return arrow(i, turn);
    if (!turn.none()) {
      const UIRect& r = i.rect;
      const float right = r.x + r.w * fill;
      list_.AddQuadFilled(turn.at(*this, r.x, r.y), turn.at(*this, right, r.y), turn.at(*this, right, r.y + r.h),
                          turn.at(*this, r.x, r.y + r.h), rgba(i.color));
      return;
    }
    UIRect r = i.rect;
    r.w *= fill;
    ImVec2 lo = at(r.x, r.y), hi = at(r.x + r.w, r.y + r.h);
    const Vec2 window = s_.mapping.offset * 2.0f + Vec2(kCanvasWidth, kCanvasHeight) * s_.mapping.scale;
    if (r.x <= 0 && r.x + r.w >= kCanvasWidth) {
      lo.x = std::min(lo.x, 0.0f);
      hi.x = std::max(hi.x, window.x);
    }
    if (r.y <= 0 && r.y + r.h >= kCanvasHeight) {
      lo.y = std::min(lo.y, 0.0f);
      hi.y = std::max(hi.y, window.y);
    }
    list_.AddRectFilled(lo, hi, rgba(i.color));
  }

  // A turn of an element about its middle by its roll, as the hit test turns it.
  struct Turn {
    Vec2 middle;
    float roll = 0;
    bool none() const { return roll == 0; }
    // A canvas point of the unturned element where the turned one draws it, in window pixels.
    ImVec2 at(const Painter& p, float x, float y) const {
      const Vec2 q = turnedOnScreen({x, y}, middle, roll);
      return p.at(q.x, q.y);
    }
  };

  // The arrow picture: a head over the top half of the rectangle and a shaft down its middle, pointing up, with a
  // dark edge so that it reads over the sky and the road alike.
  void arrow(const Image& i, const Turn& turn) {
    const UIRect& r = i.rect;
    const float neck = r.y + r.h * 0.5f, shaftL = r.x + r.w * 0.32f, shaftR = r.x + r.w * 0.68f, foot = r.y + r.h;
    const ImVec2 tip = turn.at(*this, r.x + r.w / 2, r.y), wingR = turn.at(*this, r.x + r.w, neck),
                 wingL = turn.at(*this, r.x, neck), neckR = turn.at(*this, shaftR, neck),
                 neckL = turn.at(*this, shaftL, neck), footR = turn.at(*this, shaftR, foot),
                 footL = turn.at(*this, shaftL, foot);
    const ImU32 col = rgba(i.color);
    list_.AddTriangleFilled(tip, wingR, wingL, col);
    list_.AddQuadFilled(neckL, neckR, footR, footL, col);
    const ImVec2 outline[] = {tip, wingR, neckR, footR, footL, neckL, wingL};
    list_.AddPolyline(outline, 7, rgba({0.05f, 0.05f, 0.08f, 0.85f}, i.color.a), ImDrawFlags_Closed,
                      std::max(1.0f, px(1.5f)));
  }

  void button(const Button& b) {
    // A button whose object carries an image takes its face from the image; a bare one gets a plain face.
    if (!b.gameObject().getComponent<Image>()) {
      box(b.rect, rgba(kButtonFace), 6);
      list_.AddRect(at(b.rect.x, b.rect.y), at(b.rect.x + b.rect.w, b.rect.y + b.rect.h), rgba(kButtonEdge), px(6), 0,
                    std::max(1.0f, px(1.5f)));
    }
    if (!b.interactable)
      box(b.rect, rgba({0.5f, 0.5f, 0.5f, 0.45f}), 6);
    else if (s_.pressed == &b)
      box(b.rect, rgba({0, 0, 0, 0.25f}), 6);
    else if (contains(b.rect, s_.pointer))
      box(b.rect, rgba({1, 1, 1, 0.18f}), 6);
    if (s_.focused == &b) {
      // A light ring hugging the button inside a dark one: one of the two stands out on any background (a
      // yellow tile, a dark dialog, the sky).
      const float w = std::max(2.0f, px(3));
      auto ring = [&](float out, const Color& c) {
        list_.AddRect(at(b.rect.x - out, b.rect.y - out), at(b.rect.x + b.rect.w + out, b.rect.y + b.rect.h + out),
                      rgba(c), px(6 + out), 0, w);
      };
      ring(kFocusOuter, kFocusDark);
      ring(kFocusInner, kFocusLight);
    }
  }

  void track(const UIRect& r, float from, float to, ImU32 col) {
    UIRect part = r;
    if (r.h > r.w) {  // upright: 0 at the bottom
      part.y = r.y + r.h * (1 - to);
      part.h = r.h * (to - from);
    } else {
      part.x = r.x + r.w * from;
      part.w = r.w * (to - from);
    }
    box(part, col, 4);
  }

  void slider(const Slider& s) {
    const float span = s.maxValue - s.minValue;
    const float t = span != 0 ? std::clamp((s.value() - s.minValue) / span, 0.0f, 1.0f) : 0;
    const bool upright = s.rect.h > s.rect.w;
    UIRect bar = s.rect;  // a thin bar through the middle, the handle on it
    if (upright) {
      bar.x += bar.w * 0.35f;
      bar.w *= 0.3f;
    } else {
      bar.y += bar.h * 0.35f;
      bar.h *= 0.3f;
    }
    track(bar, 0, 1, rgba(kTrack));
    track(bar, 0, t, rgba(kFill));
    const float radius = px(std::min(s.rect.w, s.rect.h) * 0.45f);
    const Vec2 c = upright ? Vec2(s.rect.x + s.rect.w / 2, s.rect.y + s.rect.h * (1 - t))
                           : Vec2(s.rect.x + s.rect.w * t, s.rect.y + s.rect.h / 2);
    const ImU32 handle = rgba(kHandle, s.interactable ? 1.0f : 0.5f);
    list_.AddCircleFilled(at(c.x, c.y), radius, handle);
    list_.AddCircle(at(c.x, c.y), radius, rgba(kButtonEdge), 0, std::max(1.0f, px(1)));
  }

  void scrollbar(const Scrollbar& s) {
    const float size = std::clamp(s.size, 0.0f, 1.0f);
    const float start = s.value() * (1 - size);
    track(s.rect, 0, 1, rgba(kTrack));
    track(s.rect, start, start + size, rgba(kHandle, s.interactable ? 1.0f : 0.5f));
  }

  ImDrawList& list_;
  ImFont* font_;
  const PaintState& s_;
};

}  // namespace

void paintUi(ImDrawList& list, ImFont* font, const std::vector<UIElement*>& drawn, const PaintState& state) {
  // A second call in one frame paints an overlay over the game: wholly over the first.
  static std::pair<const void*, int> lastFrame{nullptr, -1};
  const std::pair<const void*, int> frame{ImGui::GetCurrentContext(), ImGui::GetFrameCount()};
  const bool overlay = frame == lastFrame;
  lastFrame = frame;
  Painter below(list, font, state), above(*ImGui::GetForegroundDrawList(), font, state);
  for (const UIElement* e : drawn) (overlay || drawOrder(*e).layer > UILayer::Hud ? above : below).paint(*e);
}

void paintGui(ImDrawList& list, const std::vector<GuiDraw>& draws, const PaintState& state) {
  for (const GuiDraw& d : draws) {
    const Vec2 a = state.mapping.toWindow({d.rect.x, d.rect.y});
    const Vec2 b = state.mapping.toWindow({d.rect.x + d.rect.w, d.rect.y + d.rect.h});
    list.AddRectFilled({a.x, a.y}, {b.x, b.y}, rgba(kHandle));
  }
}

}  // namespace wh::frontend
