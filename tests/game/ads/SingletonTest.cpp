/*
 * Drives the Singleton base through three small component types, checking which copy is kept, how
 * a lacking one is built and what Instance() returns once one has been destroyed. The stored
 * reference and its flags are class-wide, so the fixture resets them before each test. Objects are
 * made through solo(), by Instance() itself or by a scene builder, and engine.step() then runs the
 * frame in which Start, Update and pending destroys take effect. The order of these steps matters:
 * a reset or a check made before the step would still see the doomed objects.
 */
#include "game/ads/Singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Engine.h"

using namespace wh;

namespace {

struct Solo : Singleton<Solo> {
  // Shared by all copies, so a Start on a copy that is gone by the time of the check would still
  // be counted.
  inline static int starts = 0;
  int updates = 0;
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

struct PrefabSolo : Singleton<PrefabSolo> {
  static PrefabAttribute prefabAttribute() { return PrefabAttribute("SoloPrefab"); }
};

struct UnnamedSolo : Singleton<UnnamedSolo> {
  static PrefabAttribute prefabAttribute() { return PrefabAttribute(); }
};

const char* kWarning =
    "There is more than one instance of Singleton of type \"Solo\". Keeping the first one. Destroying the others.";

struct SingletonTest : ::testing::Test {
  Engine engine;
  SingletonTest() {
    // Clears what the previous test left in the class. starts needs its own reset below because it
    // belongs to Solo, not to the base.
    Singleton<Solo>::resetClassState();
    Singleton<PrefabSolo>::resetClassState();
    Singleton<UnnamedSolo>::resetClassState();
    Solo::starts = 0;
  }
  // Templates are registered class-wide, so one left behind would let a later test find a prefab
  // it expects to be absent.
  ~SingletonTest() override { Resources::unregisterTemplate("SoloPrefab"); }
  // An object carrying a Solo, with its scene values set before it wakes.
  Solo& solo(const std::string& name, bool persistent = false) {
    Object& o = engine.createObject(name);
    o.setActive(false);
    Solo& s = o.addComponent<Solo>();
    s.Persistent = persistent;
    // Activation wakes the component, so the returned reference may already belong to a copy that
    // is due to be destroyed at the end of the frame.
    o.setActive(true);
    return s;
  }
  int objectsNamed(const std::string& name) const {
    int n = 0;
    for (Object* o : engine.liveObjects()) n += o->name() == name;
    return n;
  }
};

TEST_F(SingletonTest, TwoActiveCopiesKeepTheFirstWarnOnceAndDestroyTheOther) {
  Solo& first = solo("first");
  // A Ref reads false once its object is gone, which a plain reference could not show.
  Ref<Solo> second(&solo("second"));
  EXPECT_EQ(Solo::Instance(), &first);
  // The repeated call checks that the warning is not logged a second time.
  EXPECT_EQ(Solo::Instance(), &first);
  EXPECT_EQ(engine.log().count(kWarning), 1u);
  engine.step(0.02);
  EXPECT_FALSE(second) << "destroyed at the end of the frame";
  EXPECT_EQ(Solo::starts, 1) << "the doomed copy never started";
  EXPECT_EQ(first.updates, 1);
  EXPECT_TRUE(first.gameObject().activeSelf());
  // The flags describe the class, not the kept object: after the second copy goes they read
  // destroyed and not instantiated, though first is alive and still returned.
  EXPECT_TRUE(Solo::Destroyed());
  EXPECT_FALSE(Solo::Instantiated());

  // Once one has been destroyed the stored reference is returned without searching or creating again.
  const size_t objects = engine.objectCount();
  EXPECT_EQ(Solo::Instance(), &first);
  EXPECT_EQ(engine.objectCount(), objects);
}

TEST_F(SingletonTest, NoInstanceAndNoTemplateMakesAnObjectNamedAfterTheType) {
  // The second round repeats the creation after everything was destroyed and reset, so nothing may
  // depend on the first round's object.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (Object* o : engine.liveObjects()) engine.destroy(*o);
    // Destroys take effect in this step, so the resets must follow it. Otherwise the old copy's
    // end would mark the freshly reset class as destroyed.
    engine.step(0.02);
    Singleton<Solo>::resetClassState();
    Singleton<UnnamedSolo>::resetClassState();
    Solo* s = Solo::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().name(), "Solo");
    EXPECT_EQ(s->gameObject().getComponents<Solo>().size(), 1u);
    EXPECT_TRUE(Solo::Instantiated());
    EXPECT_EQ(Solo::Instance(), s);
    EXPECT_EQ(objectsNamed("Solo"), 1);
    UnnamedSolo* u = UnnamedSolo::Instance();  // an empty template name counts as none
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->gameObject().name(), "UnnamedSolo");
  }
}

TEST_F(SingletonTest, TemplateNameBuildsFromTheResourceStoreOrRaises) {
  try {
    PrefabSolo::Instance();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Could not find Prefab \"SoloPrefab\" on Resources for Singleton of type \"PrefabSolo\".");
  }
  // The failed call leaves the class unmarked, so the second Instance() below succeeds without a
  // reset.
  EXPECT_FALSE(PrefabSolo::Instantiated());

  int builds = 0;
  Resources::registerTemplate("SoloPrefab", [&](Engine& e) -> Object& {
    ++builds;
    Object& root = e.createObject("built");
    root.addComponent<PrefabSolo>();
    e.createObject("part", &root);
    return root;
  });
  PrefabSolo* p = PrefabSolo::Instance();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(builds, 1);
  // The builder named its root "built"; the instance ends up carrying the template's name instead.
  EXPECT_EQ(p->gameObject().name(), "SoloPrefab");
  EXPECT_EQ(p->gameObject().getComponents<PrefabSolo>().size(), 1u) << "the template's own component is used";
  EXPECT_NE(p->gameObject().findChild("part"), nullptr);
}

TEST_F(SingletonTest, StoredInstanceDestroyedReadsEmptyAndNothingIsRecreated) {
  Solo* s = Solo::Instance();
  engine.destroy(s->gameObject());
  engine.step(0.02);
  EXPECT_EQ(Solo::Instance(), nullptr);
  EXPECT_EQ(objectsNamed("Solo"), 0);
}

TEST_F(SingletonTest, CopyCreatedWhileAnInstanceIsStoredDestroysItselfBeforeStarting) {
  Solo* kept = Solo::Instance();
  // Lets the kept copy start first, so the single start counted below is its own and not the late
  // copy's.
  engine.step(0.02);
  Ref<Solo> late(&solo("late"));
  engine.step(0.02);
  EXPECT_FALSE(late);
  EXPECT_EQ(Solo::starts, 1);
  EXPECT_EQ(Solo::Instance(), kept);
}

TEST_F(SingletonTest, PersistentInstanceSurvivesLoadsAndTheReloadedCopyGoes) {
  // The builder runs on every load of scene 0, so the second visit to the menu brings a second
  // "keeper".
  engine.addScene("menu", [this](Engine&) { solo("keeper", true); });
  engine.addScene("level", [](Engine& e) { e.createObject("road"); });
  engine.loadSceneNow(0);
  // Reads the stored field directly, since Instance() could search for or create a copy and hide
  // that nothing had been stored.
  Solo* first = Solo::_instance.get();
  ASSERT_NE(first, nullptr) << "a persistent copy stores itself on creation";
  EXPECT_TRUE(first->gameObject().survivesLoads());
  engine.step(0.02);
  engine.loadScene(1);
  engine.step(0.02);
  engine.loadScene(0);
  engine.step(0.02);
  EXPECT_EQ(objectsNamed("keeper"), 1);
  EXPECT_EQ(Solo::Instance(), first);
  EXPECT_EQ(Solo::starts, 1);
  EXPECT_TRUE(Solo::Destroyed());
}

}  // namespace
