/*
 * Gives the level controller a looping music source, a voice source whose clip is named by level
 * number, as in instructions_level_3, and a winning clip without a source.
 */
#include "content/levels/audio/LevelAudioBuilder.h"

#include "engine/Audio.h"

namespace wh {

void buildLevelAudio(LevelBuild& b) {
  GameControllerScript& gc = b.gc;
  auto& music = b.e.createObject("BgMusic").addComponent<AudioSource>();
  music.clip = makeClip("background_music", 95);
  music.loop = true;
  gc.bgMusic = &music;
  auto& voice = b.e.createObject("Instructions").addComponent<AudioSource>();
  voice.clip = makeClip("instructions_level_" + std::to_string(b.level.level), 6);
  gc.instructions = &voice;
  gc.winningSound = makeClip("level_win", 4);
}

}  // namespace wh
