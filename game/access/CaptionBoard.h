#pragma once
// Captions for what the level says and the sounds that carry meaning (the spoken instructions, horns, thunder,
// animal calls, chimes, cheering): while captions are on, each such sound shows a short line on the HUD.
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

/// On the level's caption panel; its text child shows the caption of the last meaningful sound.
class CaptionBoard : public Component {
 public:
  /// The caption line (a localized label under this object).
  Ref<LocalizedText> line;
  /// The objective panel's text: the spoken instructions are captioned with what it says.
  Ref<LocalizedText> objective;

  void Start() override;
  void Update() override;

  /// The phrase key captioning a clip, or empty for a sound that needs none (engine, music, clicks).
  static std::string captionTerm(const std::string& clipName);
  /// How long a caption stays for a clip of this length (seconds, unscaled: a caption outlives a pause).
  static double holdSeconds(double clipLength);

 private:
  struct Watched {
    Ref<AudioSource> source;
    int plays = 0;
    int shots = 0;
  };
  void findSources();
  void show(const ClipRef& clip);
  void hide();

  std::vector<Watched> watched_;
  double nextScan_ = 0;
  double hideAt_ = -1;
};

}  // namespace wh
