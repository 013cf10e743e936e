/*
 * Builds the playback bar in the overlay engine and decides how many recorded frames each
 * wall-clock frame may run. Buttons and keys go through the same setters, which change the state
 * and repaint the bar. For each wall frame the run loop first calls beginWallFrame, which steps
 * the overlay and adds to a budget of game seconds, then takeFrame before each recorded frame,
 * which spends it.
 */
#include "app/lib/ReplayViewer.h"

#include <algorithm>
#include <cstdio>

#include "content/ui/UiBuilder.h"
#include "game/controls/KeyConsumers.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

namespace {

constexpr Color kButton{0.16f, 0.45f, 0.75f, 0.95f};
constexpr Color kChosen{0.95f, 0.6f, 0.15f, 0.95f};
// A bar along the bottom middle, between the steering buttons and the pedals the recorded run shows.
constexpr float kTop = 436, kHigh = 36;

// The viewer's keys, read in the overlay's frame, while they are down.
class ReplayKeys : public Component {
 public:
  // Holds the viewer by reference, as the button callbacks do, so the viewer must stay alive for
  // as long as the overlay is stepped.
  explicit ReplayKeys(ReplayViewer& viewer) : viewer_(viewer) {}
  void Update() override {
    static const Key pause = fixedKey("replay pause"), slower = fixedKey("replay slower"),
                     faster = fixedKey("replay faster"), again = fixedKey("replay restart");
    const Input& in = engine().input();
    if (in.getKeyDown(pause)) viewer_.setPaused(!viewer_.paused());
    if (in.getKeyDown(slower)) viewer_.stepSpeed(-1);
    if (in.getKeyDown(faster)) viewer_.stepSpeed(1);
    if (in.getKeyDown(again)) viewer_.restart();
  }

 private:
  ReplayViewer& viewer_;
};

}  // namespace

ReplayViewer::ReplayViewer(Engine& overlay, double totalSeconds) : overlay_(overlay), total_(totalSeconds) {
  Object& bar = ui::panel(overlay, nullptr, "ReplayControls", {206, 404, 380, 74}, {0, 0, 0, 0.55f}, 100);
  bar.addComponent<ReplayKeys>(*this);
  ui::label(overlay, &bar, "ReplayTitle", "replay.title", {212, 406, 120, 26}, 16);
  progress_ = &ui::valueText(overlay, &bar, "ReplayProgress", "", {340, 406, 240, 26}, 16);
  Button& pause = ui::button(
      overlay, &bar, "ReplayPause", "replay.pause", {212, kTop, 68, kHigh}, [this] { setPaused(!paused_); }, 102);
  pauseLabel_ = pause.gameObject().findChild("Label")->getComponent<LocalizedText>();
  // In the order of kSpeeds, since the index of a term is also the speed its button sets.
  static const char* const terms[kSpeedCount] = {"replay.speed_quarter", "replay.speed_half", "replay.speed_normal",
                                                 "replay.speed_double", "replay.speed_quadruple"};
  for (int i = 0; i < kSpeedCount; ++i) {
    // Buttons 40 wide with gaps of 4: the first starts at 284, the last at 460 and ends at 500,
    // just before Restart at 504.
    const float x = 284.0f + 44.0f * static_cast<float>(i);
    Button& b = ui::button(
        overlay, &bar, "ReplaySpeed" + std::to_string(i), terms[i], {x, kTop, 40, kHigh},
        [this, i] { setSpeedIndex(i); }, 102);
    speedImages_[i] = b.gameObject().getComponent<Image>();
  }
  ui::button(
      overlay, &bar, "ReplayRestart", "replay.restart", {504, kTop, 76, kHigh}, [this] { restart(); }, 102);
  // Runs last, once the label and image references are set, to colour the starting speed's button.
  refresh();
  showProgress(0);
}

std::string ReplayViewer::clockText(double seconds) {
  seconds = std::max(0.0, seconds);
  const int minutes = static_cast<int>(seconds / 60);
  char buf[32];
  // Seconds are padded to four characters, so 5.2 shows as "0:05.2". Minutes run on past an hour:
  // 3661 gives "61:01.0".
  std::snprintf(buf, sizeof buf, "%d:%04.1f", minutes, seconds - 60.0 * minutes);
  return buf;
}

void ReplayViewer::setPaused(bool paused) {
  paused_ = paused;
  refresh();
}

void ReplayViewer::setSpeedIndex(int index) {
  // Clamping lets stepSpeed go past either end without harm: one step up from index 4 asks for 5
  // and stays at 4.
  speed_ = std::clamp(index, 0, kSpeedCount - 1);
  refresh();
}

void ReplayViewer::refresh() {
  if (LocalizedText* l = pauseLabel_.get()) l->setTerm(paused_ ? "replay.resume" : "replay.pause");
  for (int i = 0; i < kSpeedCount; ++i)
    if (Image* img = speedImages_[i].get()) img->color = i == speed_ ? kChosen : kButton;
}

void ReplayViewer::showProgress(double playedSeconds) {
  if (Text* t = progress_.get()) t->text = clockText(playedSeconds) + " / " + clockText(total_);
}

void ReplayViewer::beginWallFrame(double wallSeconds) {
  overlay_.step(wallSeconds);  // taps reached the buttons as they came in; keys act in this frame
  // Checked after the overlay's step, so a pause takes effect in this same frame. Emptying the
  // budget keeps leftover time from playing at once on resume.
  if (paused_) {
    budget_ = 0;
    return;
  }
  // Unspent time carries over, which is how slow speeds work: at 0.25x a wall frame of 0.016 s
  // adds 0.004, so a 0.02 s frame runs in every fifth. At 4x a wall frame of 0.1 s would add 0.4,
  // but the cap leaves 0.25, enough for twelve such frames.
  budget_ = std::min(budget_ + speed() * wallSeconds, kMostBehind);
}

bool ReplayViewer::takeFrame(double frameSeconds) {
  // The small tolerance absorbs rounding in the summed budget, so a frame that is exactly due is
  // not put off to the next wall frame. A requested restart stops further frames at any speed.
  if (paused_ || restart_ || budget_ < frameSeconds - 1e-9) return false;
  budget_ -= frameSeconds;
  return true;
}

}  // namespace wh
