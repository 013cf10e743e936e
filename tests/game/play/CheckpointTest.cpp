/*
 * Drives a checkpoint chain without a vehicle or physics: the tests call ChangeCheckpoint
 * themselves and step the engine so that its effects settle. They follow which gate is visible,
 * the progress text, the notice for extra time and the parking spot that ends the chain. The
 * number of cleared checkpoints is static and so shared by every chain in the process, which is
 * why it is compared with its value at the start of the test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/play/Checkpoint.h"
#include "packages/minimap/MiniMap.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// A chain of `n` checkpoints, each with its minimap icon as first child, and the objects the chain shows.
struct Chain {
  Engine engine;
  Checkpoint* chain = nullptr;
  Object* parking = nullptr;
  Object* extra = nullptr;
  Text* percent = nullptr;
  std::vector<ObjectRef> gates;

  Chain(int n, bool reverse) {
    engine.setStore(std::make_unique<test::MemoryStore>());
    Object& root = engine.createObject("Checkpoints");
    for (int i = 0; i < n; ++i) {
      Object& cp = engine.createObject("cp" + std::to_string(i), &root);
      engine.createObject("icon", &cp).addComponent<minimap::MapItem>().setShown(false);
      gates.emplace_back(&cp);
    }
    chain = &root.addComponent<Checkpoint>();
    chain->toggleWaypoint = reverse;
    parking = &engine.createObject("parking");
    parking->setActive(false);
    chain->parkingSpot = parking;
    extra = &engine.createObject("extra");
    extra->setActive(false);
    chain->extraTimeText = extra;
    percent = &engine.createObject("percent").addComponent<Text>();
    percent->text = "scene text";
    chain->percentageText = percent;
    // The gates are all created active. This first step lets the chain start and leave a single
    // one visible.
    engine.step(0.02);
  }
  bool iconShown(int i) {
    return gates[static_cast<size_t>(i)]->children().front()->getComponent<minimap::MapItem>()->enabled();
  }
  // The index of the one visible gate, -1 when there is none and -2 when there are several, so a
  // chain showing two gates cannot pass for a correct one. References to destroyed gates count as
  // not visible.
  int visible() {
    int count = 0, which = -1;
    for (size_t i = 0; i < gates.size(); ++i)
      if (gates[i] && gates[i]->activeSelf()) ++count, which = static_cast<int>(i);
    return count == 1 ? which : (count == 0 ? -1 : -2);
  }
};

TEST(CheckpointChain, ProgressTextsForwardReverseAndOddCounts) {
  struct Case {
    int n;
    bool reverse;
    std::vector<std::string> texts;
  };
  // Percentages are cut, not rounded: two of three gates are 66.67 % and read "66%".
  for (const Case& c : {Case{4, false, {"25%", "50%", "75%", "100%"}}, Case{4, true, {"25%", "50%", "75%", "100%"}},
                        Case{3, false, {"33%", "66%", "100%"}}, Case{1, false, {"100%"}}}) {
    Chain k(c.n, c.reverse);
    EXPECT_EQ(k.visible(), c.reverse ? c.n - 1 : 0);
    EXPECT_EQ(k.percent->text, "scene text");
    k.chain->firstCheckPoint();
    EXPECT_TRUE(k.iconShown(c.reverse ? c.n - 1 : 0));
    for (int hit = 0; hit < c.n; ++hit) {
      EXPECT_FALSE(k.parking->activeSelf()) << "parking shows only after the last checkpoint";
      k.chain->ChangeCheckpoint();
      k.engine.step(0.02);
      EXPECT_EQ(k.percent->text, c.texts[static_cast<size_t>(hit)]) << c.n << (c.reverse ? " reverse" : "");
      if (hit + 1 < c.n) {
        // With four gates in reverse the chain starts at index 3, and hit 0 leads to 4 - 2 - 0 =
        // 2. Forwards the same hit leads to 1.
        const int next = c.reverse ? c.n - 2 - hit : hit + 1;
        EXPECT_EQ(k.visible(), next);
        EXPECT_TRUE(k.iconShown(next));
      }
    }
    EXPECT_TRUE(k.parking->activeSelf());
    EXPECT_EQ(k.visible(), -1) << "no checkpoint is left";
    k.chain->ChangeCheckpoint();  // a finished chain does nothing
    EXPECT_EQ(k.percent->text, "100%");
  }
}

TEST(CheckpointChain, ExtraTimeNoticeHidesAfterTheLatestHitAndClearsCountAcrossLevels) {
  const int before = Checkpoint::checkpointsCleared;
  Chain k(4, false);
  k.chain->ChangeCheckpoint();
  EXPECT_TRUE(k.extra->activeSelf());
  k.engine.runFor(1.0);
  k.chain->ChangeCheckpoint();  // second hit within the notice's time
  // Now 1.6 s after the first hit but only 0.6 s after the second, so the hide that takes effect
  // belongs to the first.
  k.engine.runFor(0.6);
  EXPECT_FALSE(k.extra->activeSelf()) << "the first hide already hides the notice";
  EXPECT_EQ(Checkpoint::checkpointsCleared, before + 2);
  Chain other(2, false);
  other.chain->ChangeCheckpoint();
  EXPECT_EQ(Checkpoint::checkpointsCleared, before + 3) << "the count lasts for the whole run";
}

}  // namespace
