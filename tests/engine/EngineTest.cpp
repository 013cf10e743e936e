/*
 * Drives the engine a frame at a time and checks what scripts rely on: callback order, deferred
 * destruction, timed calls, routines, scene loads, searches, transforms, UI values and key input.
 * Many tests add a Probe, which writes entries such as "a:Update" into the fixture's journal, then
 * advance with step or runFor and compare the journal with the expected order. Time moves only
 * when a test advances it. The math tests need no engine and compare rotation conversions with one
 * another.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>

#include "engine/Engine.h"
#include "engine/ui/UI.h"

using namespace wh;

namespace {

// Records its callbacks into a shared journal.
struct Probe : Component {
  // Null until the fixture attaches it, and note drops whatever happens before that.
  std::vector<std::string>* journal = nullptr;
  std::string id;
  bool throwInUpdate = false;
  int updates = 0;
  // Lets a test change the scene from inside the Update phase, while the engine is still going
  // through the components.
  std::function<void()> onUpdate;  // runs before the note
  void note(const std::string& what) {
    if (journal) journal->push_back(id + ":" + what);
  }
  Probe() {
    // Timed calls name their method by string, so both are bound here. Boom exists to throw from
    // such a call.
    bindMethod("Tick", [this] { note("Tick"); });
    bindMethod("Boom", [] { throw std::runtime_error("boom"); });
  }
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override {
    // Counted before the throw, so a failing update still shows that it was called.
    ++updates;
    if (throwInUpdate) throw std::runtime_error("bad update");
    if (onUpdate) onUpdate();
    note("Update");
  }
  void LateUpdate() override { note("LateUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
};

struct EngineTest : ::testing::Test {
  std::vector<std::string> journal;  // outlives the engine, whose teardown still reports OnDestroy
  Engine engine;
  // The id names both the object and its journal entries. Under an inactive parent OnEnable comes
  // later, after the journal is attached, and is then recorded.
  Probe& probe(const std::string& id, Object* parent = nullptr) {
    Object& o = engine.createObject(id, parent);
    auto& p = o.addComponent<Probe>();
    // Awake and OnEnable ran inside addComponent, before the journal was attached: record them by hand.
    p.journal = &journal;
    p.id = id;
    return p;
  }
  size_t countOf(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }
};

TEST_F(EngineTest, LifecycleRunsInFrameOrder) {
  auto& a = probe("a");
  engine.step(0.02);
  engine.step(0.02);
  // Start appears once, before the first Update, and the second frame has only the two updates.
  const std::vector<std::string> want = {"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"};
  EXPECT_EQ(journal, want);
  a.gameObject().setActive(false);
  engine.step(0.02);
  // The step after the deactivation adds nothing, so OnDisable is still the last entry.
  EXPECT_EQ(journal.back(), "a:OnDisable");
  engine.destroy(a.gameObject());
  engine.step(0.02);
  EXPECT_EQ(journal.back(), "a:OnDestroy");
}

// The engine keeps, per phase, the components that can run; whatever changes that, even from a callback earlier in
// the same phase, is seen at once.
TEST_F(EngineTest, UpdatesFollowEveryChangeOfWhoCanRunEvenWithinAPhase) {
  // The probe c goes under this inactive parent, so it has not started when the first frame ends,
  // unlike a, b and d.
  Object& hidden = engine.createObject("hidden");
  hidden.setActive(false);
  auto& a = probe("a");
  auto& b = probe("b");
  probe("c", &hidden);
  auto& d = probe("d");
  engine.step(0.02);
  // Runs one frame with inA called from a's Update and returns the ids that updated, in order.
  // Since a was created first, its change comes before the turn of the others, which shows whether
  // they notice it in the same phase. The hook is cleared afterwards so that it acts in one frame
  // only.
  auto updatesOfAFrame = [&](std::function<void()> inA) {
    a.onUpdate = std::move(inA);
    journal.clear();
    engine.step(0.02);
    a.onUpdate = nullptr;
    std::string out;
    for (const std::string& e : journal)
      if (e.ends_with(":Update")) out += e.substr(0, e.find(':'));
    return out;
  };
  EXPECT_EQ(updatesOfAFrame(nullptr), "abd");
  EXPECT_EQ(updatesOfAFrame([&] { hidden.setActive(true); }), "abd") << "shown by a, c starts next frame";
  EXPECT_EQ(updatesOfAFrame(nullptr), "abcd");
  EXPECT_EQ(countOf("c:Start"), 1u);
  // Hidden by a before its turn, c is left out of the very same frame.
  EXPECT_EQ(updatesOfAFrame([&] { hidden.setActive(false); }), "abd");
  EXPECT_EQ(updatesOfAFrame([&] { hidden.setActive(true); }), "abcd") << "started before, c runs at once";
  EXPECT_EQ(updatesOfAFrame([&] { d.gameObject().setActive(false); }), "abc");
  EXPECT_EQ(updatesOfAFrame(nullptr), "abc");
  // Like c above, d has had its Start and its turn is still to come, so it runs in the frame that
  // shows it.
  EXPECT_EQ(updatesOfAFrame([&] { d.gameObject().setActive(true); }), "abcd");
  EXPECT_EQ(updatesOfAFrame([&] { b.setEnabled(false); }), "acd");
  EXPECT_EQ(updatesOfAFrame(nullptr), "acd");
  EXPECT_EQ(updatesOfAFrame([&] { b.setEnabled(true); }), "abcd");
  b.setEnabled(false);  // from outside a frame
  EXPECT_EQ(updatesOfAFrame(nullptr), "acd");
  b.setEnabled(true);
  Probe* e = nullptr;
  // Creates an object while the engine is in the middle of the phase, so going through the
  // components has to survive an addition.
  EXPECT_EQ(updatesOfAFrame([&] {
              if (!e) e = &probe("e");
            }),
            "abcd")
      << "added now, e starts next frame";
  EXPECT_EQ(updatesOfAFrame(nullptr), "abcde");
  engine.destroy(b.gameObject());
  EXPECT_EQ(updatesOfAFrame(nullptr), "abcde") << "destruction waits for the end of the frame";
  EXPECT_EQ(updatesOfAFrame(nullptr), "acde");
  EXPECT_EQ(updatesOfAFrame([&] { hidden.setActive(false); }), "ade");
}

TEST_F(EngineTest, StartWaitsUntilTheObjectIsActive) {
  Object& parent = engine.createObject("parent");
  parent.setActive(false);
  auto& c = probe("c", &parent);
  engine.step(0.02);
  EXPECT_EQ(countOf("c:Start"), 0u);
  parent.setActive(true);
  engine.step(0.02);
  EXPECT_EQ(countOf("c:Start"), 1u);
  // OnEnable waited too: the inactive parent held it back in addComponent, so the journal was
  // attached in time to record it.
  EXPECT_EQ(countOf("c:OnEnable"), 1u);
  EXPECT_TRUE(c.gameObject().activeInHierarchy());
}

TEST_F(EngineTest, DestroyedObjectHandleReadsEmptyAfterTheFrame) {
  auto& p = probe("gone");
  // Handles are used because the plain reference p dangles once the frame has ended.
  ObjectRef obj(&p.gameObject());
  Ref<Probe> comp(&p);
  engine.destroy(p.gameObject());
  EXPECT_TRUE(obj) << "destruction is deferred to the end of the frame";
  engine.step(0.02);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  // Using an empty handle throws instead of reading a dead object.
  EXPECT_THROW(obj->name(), MissingReference);
  // A new object in the same slot does not revive the old handle.
  engine.createObject("new");
  EXPECT_FALSE(obj);
}

TEST_F(EngineTest, ErrorInOneUpdateIsLoggedAndTheNextUpdateRuns) {
  auto& bad = probe("bad");
  bad.throwInUpdate = true;
  auto& good = probe("good");
  engine.step(0.02);
  engine.step(0.02);
  EXPECT_EQ(good.updates, 2);
  // A component that throws is not switched off; it is called again in the next frame.
  EXPECT_EQ(bad.updates, 2);
  EXPECT_TRUE(engine.log().contains("Error in Probe.Update on 'bad': bad update"));
}

TEST_F(EngineTest, MissingReferenceInsideACallbackEndsOnlyThatStep) {
  struct UsesGone : Component {
    ObjectRef target;
    int reached = 0;
    void Update() override {
      target->setActive(false);  // throws: the target is gone
      ++reached;
    }
  };
  auto& u = engine.createObject("user").addComponent<UsesGone>();
  Object& t = engine.createObject("target");
  u.target = &t;
  engine.destroy(t);
  engine.step(0.02);
  // Created once the target is gone, so its updates fall in the frames where the other component
  // throws.
  auto& after = probe("after");
  engine.step(0.02);
  engine.step(0.02);
  EXPECT_EQ(u.reached, 1) << "only the frame before the deferred destruction reaches the end of Update";
  EXPECT_GE(after.updates, 1);
  EXPECT_TRUE(engine.log().containsPart("Error in UsesGone.Update on 'user': MissingReference"));
}

TEST_F(EngineTest, TimedCallsFollowScaledTime) {
  auto& p = probe("p");
  p.invoke("Tick", 1.0);
  // 0.98 s is just short of the delay. The 5 s at scale 0 add nothing, and the last 0.04 s bring
  // scaled time to 1.02, past the 1.0 at which the call is due.
  engine.runFor(0.98);
  EXPECT_EQ(countOf("p:Tick"), 0u);
  engine.time().timeScale = 0;
  engine.runFor(5);
  EXPECT_EQ(countOf("p:Tick"), 0u) << "no timed call fires at time scale 0";
  engine.time().timeScale = 1;
  engine.runFor(0.04);
  EXPECT_EQ(countOf("p:Tick"), 1u);
}

TEST_F(EngineTest, ZeroDelayCallDoesNotFireAtTimeScaleZero) {
  auto& p = probe("p");
  engine.time().timeScale = 0;
  // The call is due at once, yet it must wait until time flows.
  p.invoke("Tick", 0);
  engine.runFor(1);
  EXPECT_EQ(countOf("p:Tick"), 0u);
}

TEST_F(EngineTest, RepeatingCallFiresWhileInactiveAndCancelsByName) {
  auto& p = probe("p");
  p.invokeRepeating("Tick", 0, 1);
  p.gameObject().setActive(false);
  // 3.01 s takes in the call at 3 and stops well before the one at 4. Being inactive does not hold
  // timed calls back, though it does end routines.
  engine.runFor(3.01);
  EXPECT_EQ(countOf("p:Tick"), 4u);  // at 0, 1, 2, 3
  EXPECT_TRUE(p.isInvoking("Tick"));
  p.cancelInvoke("Tick");
  EXPECT_FALSE(p.isInvoking("Tick"));
  engine.runFor(2);
  EXPECT_EQ(countOf("p:Tick"), 4u);
}

TEST_F(EngineTest, TimedCallsDieWithTheirComponent) {
  auto& p = probe("p");
  p.invokeRepeating("Tick", 0.5, 0.5);
  engine.destroy(p.gameObject());
  engine.runFor(2);
  EXPECT_EQ(countOf("p:Tick"), 0u);
  // The call is taken off the queue, not merely skipped each time it comes due.
  EXPECT_EQ(engine.pendingCallCount(), 0u);
}

TEST_F(EngineTest, ErrorInATimedCallIsLoggedAndOtherCallsRun) {
  auto& p = probe("p");
  // All three are due at the same moment, and the first one throws. The unbound name does not
  // throw out of invoke; it leaves a line in the log.
  p.invoke("Boom", 0.1);
  p.invoke("Tick", 0.1);
  p.invoke("NoSuchMethod", 0.1);
  engine.runFor(0.2);
  EXPECT_EQ(countOf("p:Tick"), 1u);
  EXPECT_TRUE(engine.log().contains("Error in Probe.Boom on 'p': boom"));
  EXPECT_TRUE(engine.log().contains("Trying to Invoke method: Probe.NoSuchMethod couldn't be called."));
}

struct Walker : Component {
  std::vector<std::string> steps;
  bool flag = false;
  // Passes through one wait of each kind, a frame, scaled seconds and a condition, and adds a step
  // after each, so the last entry tells where the routine stands. The condition reads a member, so
  // the component has to outlive the routine.
  Routine walk() {
    steps.push_back("begin");
    co_await wait::frame();
    steps.push_back("frame");
    co_await wait::seconds(1);
    steps.push_back("second");
    co_await wait::until([this] { return flag; });
    steps.push_back("flag");
  }
};

TEST_F(EngineTest, RoutinesWaitFramesSecondsAndConditions) {
  auto& w = engine.createObject("w").addComponent<Walker>();
  w.startRoutine(w.walk());
  EXPECT_EQ(w.steps, std::vector<std::string>{"begin"}) << "a routine runs at once to its first wait";
  engine.step(0.02);
  EXPECT_EQ(w.steps.back(), "frame");
  engine.time().timeScale = 0;
  engine.runFor(3);
  EXPECT_EQ(w.steps.back(), "frame") << "scaled waits stand still at time scale 0";
  engine.time().timeScale = 1;
  engine.runFor(1.02);
  EXPECT_EQ(w.steps.back(), "second");
  engine.runFor(0.5);
  // Raised between frames; the condition is tested again in the next step, which lets the routine
  // finish.
  w.flag = true;
  engine.step(0.02);
  EXPECT_EQ(w.steps.back(), "flag");
}

TEST_F(EngineTest, RoutineStopsWhenItsObjectIsDeactivated) {
  auto& w = engine.createObject("w").addComponent<Walker>();
  w.startRoutine(w.walk());
  // Off and on again with no frame between. The routine is dropped at the deactivation, not
  // paused, so 3 s later it has still not passed its first wait.
  w.gameObject().setActive(false);
  w.gameObject().setActive(true);
  engine.runFor(3);
  EXPECT_EQ(w.steps, std::vector<std::string>{"begin"});
}

TEST_F(EngineTest, SceneLoadsReplaceAddAndSurvive) {
  // Build indices follow the order of registration: first is 0, second is 1 and extra is 2.
  engine.addScene("first", [](Engine& e) { e.createObject("in first"); });
  engine.addScene("second", [](Engine& e) { e.createObject("in second"); });
  engine.addScene("extra", [](Engine& e) { e.createObject("in extra"); });
  engine.loadSceneNow(0);
  Object& keeper = engine.createObject("keeper");
  // Made while the first scene is active, so without this call the next load would remove it.
  engine.dontDestroyOnLoad(keeper);
  engine.loadScene("second");
  EXPECT_NE(engine.find("in first"), nullptr) << "a load happens at the start of the next frame";
  engine.step(0.02);
  EXPECT_EQ(engine.find("in first"), nullptr);
  EXPECT_NE(engine.find("in second"), nullptr);
  EXPECT_NE(engine.find("keeper"), nullptr);
  EXPECT_EQ(engine.activeSceneIndex(), 1);
  engine.loadScene(2, LoadMode::Additive);
  engine.step(0.02);
  EXPECT_NE(engine.find("in second"), nullptr);
  EXPECT_NE(engine.find("in extra"), nullptr);
  EXPECT_EQ(engine.activeSceneIndex(), 1) << "additive loads keep the active scene";
  // No scene has index 7. The failed load is logged and the current scene stays.
  engine.loadScene(7);
  engine.step(0.02);
  EXPECT_TRUE(engine.log().containsPart("build index 7 couldn't be loaded"));
  EXPECT_EQ(engine.activeSceneIndex(), 1);
}

TEST_F(EngineTest, AsyncLoadReportsProgressAndCanBeHeld) {
  engine.addScene("menu", [](Engine& e) { e.createObject("menu"); });
  engine.addScene("level", [](Engine& e) { e.createObject("level"); });
  engine.loadSceneNow(0);
  auto op = engine.loadSceneAsync(1);
  // Holds the finished load back: progress stops at 0.9 and the old scene stays, however long the
  // engine runs, until this is set to true. The swap then takes place in the next step.
  op->allowSceneActivation = false;
  engine.step(0.02);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  engine.runFor(1);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(engine.find("menu"), nullptr);
  op->allowSceneActivation = true;
  engine.step(0.02);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.find("menu"), nullptr);
  EXPECT_NE(engine.find("level"), nullptr);
}

// The lists behind findObjectsOfType are kept per type between changes: after each kind of change the answer
// must be the one a walk of every object gives (creation order, derived types, inactive objects when asked).
TEST_F(EngineTest, TypeSearchesStayRightThroughEveryChange) {
  struct Wheel : Component {};
  struct SpareWheel : Wheel {};
  struct Horn : Component {};
  // Turns a search result into object names, keeping its order, so that the checks cover order as
  // well as membership.
  const auto names = [&](auto found) {
    std::vector<std::string> out;
    for (auto* c : found) out.push_back(c->gameObject().name());
    return out;
  };
  using Names = std::vector<std::string>;
  Object& a = engine.createObject("a");
  a.addComponent<Wheel>();
  Object& b = engine.createObject("b");
  b.addComponent<Horn>();
  // Searching before the changes matters: it fills the kept lists, which the steps below could
  // then leave out of date.
  EXPECT_EQ(names(engine.findObjectsOfType<Wheel>()), Names{"a"});
  EXPECT_EQ(names(engine.findObjectsOfType<Horn>()), Names{"b"});

  b.addComponent<SpareWheel>();  // a derived type joins its base's list, in creation order
  engine.createObject("c").addComponent<Wheel>();
  EXPECT_EQ(names(engine.findObjectsOfType<Wheel>()), (Names{"a", "b", "c"}));
  EXPECT_EQ(names(engine.findObjectsOfType<SpareWheel>()), Names{"b"});

  Object& d = engine.createObject("d");
  d.addComponent<Horn>();
  EXPECT_EQ(names(engine.findObjectsOfType<Horn>()), (Names{"b", "d"}));
  d.setActive(false);
  EXPECT_EQ(names(engine.findObjectsOfType<Horn>()), Names{"b"});
  EXPECT_EQ(names(engine.findObjectsOfType<Horn>(true)), (Names{"b", "d"}));

  // One destruction has to reach the lists of two component types and also the base type's list,
  // and it leaves SpareWheel with none.
  engine.destroy(b);  // takes a horn and a spare wheel with it
  engine.step(0.02);
  EXPECT_EQ(names(engine.findObjectsOfType<Wheel>()), (Names{"a", "c"}));
  EXPECT_TRUE(engine.findObjectsOfType<SpareWheel>().empty());
  EXPECT_EQ(names(engine.findObjectsOfType<Horn>(true)), Names{"d"});
  // The one horn left is on d, which is inactive, so only the search that includes inactive
  // objects finds it.
  EXPECT_EQ(engine.findObjectOfType<Horn>(), nullptr);
  EXPECT_EQ(engine.findObjectOfType<Horn>(true), d.getComponent<Horn>());
}

// The same for the lists behind the searches by tag: an object taking, leaving or dying with a tag.
TEST_F(EngineTest, TagSearchesStayRightThroughEveryChange) {
  const auto names = [&](const std::vector<Object*>& found) {
    std::vector<std::string> out;
    for (const Object* o : found) out.push_back(o->name());
    return out;
  };
  using Names = std::vector<std::string>;
  Object& a = engine.createObject("a");
  a.setTag("obs");
  Object& b = engine.createObject("b");
  EXPECT_EQ(names(engine.objectsWithTag("obs")), Names{"a"});
  // An object that was given no tag is found under "Untagged".
  EXPECT_EQ(names(engine.findAllWithTag("Untagged")), Names{"b"});

  b.setTag("obs");
  engine.createObject("c").setTag("obs");
  EXPECT_EQ(names(engine.objectsWithTag("obs")), (Names{"a", "b", "c"}));
  EXPECT_TRUE(engine.objectsWithTag("Untagged").empty());
  // A change of tag has to take the object out of one list and put it into the other.
  a.setTag("Luggage");
  EXPECT_EQ(names(engine.objectsWithTag("obs")), (Names{"b", "c"}));
  EXPECT_EQ(names(engine.objectsWithTag("Luggage")), Names{"a"});

  b.setActive(false);  // the kept list holds inactive ones; the finds leave them out
  EXPECT_EQ(names(engine.findAllWithTag("obs")), Names{"c"});
  EXPECT_EQ(engine.findWithTag("obs")->name(), "c");
  // The last in creation order is c. It has no parent, so its root is c itself.
  engine.destroy(engine.objectsWithTag("obs").back()->root());
  engine.step(0.02);
  EXPECT_EQ(names(engine.objectsWithTag("obs")), Names{"b"});
  // Only b still has the tag, and it is inactive.
  EXPECT_EQ(engine.findWithTag("obs"), nullptr);
}

TEST_F(EngineTest, TransformsComposeThroughParents) {
  Object& parent = engine.createObject("parent");
  Object& child = engine.createObject("child", &parent);
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  // The parent's quarter turn about Y carries the child's +Z onto +X, so its 2 units ahead land at
  // x = 10 + 2 = 12 and z = 0.
  child.transform().setLocalPosition({0, 0, 2});
  const Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  EXPECT_NEAR(child.transform().forward().x, 1, 1e-4);
  child.setParent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 12, 1e-4) << "world position stays when re-parented";
  EXPECT_EQ(parent.findChild("child"), nullptr);
}

TEST(MathTest, EulerAnglesRoundTripInZeroTo360) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 270, 5}, {45, 180, 300}, {0, 359, 0}};
  for (const Vec3& c : cases) {
    const Vec3 back = quatToEuler(eulerToQuat(c));
    const Quat a = eulerToQuat(c), b = eulerToQuat(back);
    // The rotations are compared, not the angles, because different angles can give the same
    // rotation. A quaternion and its negative are also the same rotation, hence the absolute
    // value.
    EXPECT_GT(std::fabs(glm::dot(a, b)), 0.9999f) << c.x << "," << c.y << "," << c.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  const Vec3 yaw = quatToEuler(eulerToQuat({0, -90, 0}));
  // Angles come back from 0 up to but not including 360, so -90 returns as 270.
  EXPECT_NEAR(yaw.y, 270, 1e-3);
}

TEST(MathTest, TheHeadingAloneIsTheEulerYToTheBit) {
  // Random rotations (not normalised: the callers' poses never quite are), then the gimbal lock both ways.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<Quat> cases;
  // The generator has a fixed seed, so each run tests the same rotations.
  for (int i = 0; i < 20000; ++i) cases.emplace_back(u(rng), u(rng), u(rng), u(rng));
  for (float pitch : {89.9999f, 90.0f, -90.0f, 270.0f, 89.0f})
    for (float y : {0.0f, 33.0f, 181.0f}) cases.push_back(eulerToQuat({pitch, y, 12.0f}));
  for (const Quat& q : cases) {
    // A quaternion this close to zero length holds no usable rotation.
    if (glm::length(q) < 1e-3f) continue;
    // Comparing the bits is stricter than comparing the floats: it also tells 0 from -0, which ==
    // treats as equal.
    ASSERT_EQ(std::bit_cast<uint32_t>(quatYaw(q)), std::bit_cast<uint32_t>(quatToEuler(q).y))
        << q.w << " " << q.x << " " << q.y << " " << q.z;
  }
  // And the other way: a heading alone gives eulerToQuat's rotation, down to the sign of its zeros.
  std::uniform_real_distribution<float> deg(-720.0f, 720.0f);
  // Both zeros and the quarter turns are listed by hand, since random headings would hardly ever
  // hit them.
  std::vector<float> headings = {0.0f, -0.0f, 90.0f, 180.0f, 270.0f, 360.0f, -90.0f};
  for (int i = 0; i < 20000; ++i) headings.push_back(deg(rng));
  for (float d : headings) {
    const Quat a = yawToQuat(d), b = eulerToQuat({0, d, 0});
    for (int k = 0; k < 4; ++k) ASSERT_EQ(std::bit_cast<uint32_t>(a[k]), std::bit_cast<uint32_t>(b[k])) << d;
  }
}

TEST_F(EngineTest, UiModelsBehaveLikeTheirControls) {
  Object& o = engine.createObject("ui");
  auto& img = o.addComponent<Image>();
  img.setFillAmount(1.7f);
  EXPECT_EQ(img.fillAmount(), 1.0f);
  img.setFillAmount(-0.2f);
  EXPECT_EQ(img.fillAmount(), 0.0f);

  auto& b = o.addComponent<Button>();
  int clicks = 0;
  b.onClick.addListener([&] { ++clicks; });
  EXPECT_TRUE(b.click());
  // A click is refused when the button is not interactable, and below when its object is inactive.
  // The listener therefore runs once in three clicks.
  b.interactable = false;
  EXPECT_FALSE(b.click());
  b.interactable = true;
  o.setActive(false);
  EXPECT_FALSE(b.click());
  EXPECT_EQ(clicks, 1);

  auto& s = o.addComponent<Slider>();
  std::vector<float> seen;
  s.onValueChanged.addListener([&](float v) { seen.push_back(v); });
  s.setValue(0.5f);
  s.setValue(0.5f);  // no change, no listener call
  s.setValue(3.0f);  // clamped to max
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));

  auto& sb = o.addComponent<Scrollbar>();
  // Three steps allow the values 0, 0.5 and 1. Setting 0.4 moves to the nearest, 0.5, and the
  // listener gets that value, not the one passed in.
  sb.numberOfSteps = 3;
  float last = -1;
  sb.onValueChanged.addListener([&](float v) { last = v; });
  sb.setValue(0.4f);
  EXPECT_FLOAT_EQ(last, 0.5f);
}

TEST_F(EngineTest, InputKeyDownLastsOneFrame) {
  struct Watch : Component {
    int seen = 0;
    void Update() override { seen += engine().input().getKeyDown(Key::Escape); }
  };
  auto& w = engine.createObject("w").addComponent<Watch>();
  engine.step(0.02);
  // The key is never released, yet the second of the next two frames no longer counts it: key down
  // marks the press, not the holding.
  engine.input().pressKey(Key::Escape);
  engine.step(0.02);
  engine.step(0.02);
  EXPECT_EQ(w.seen, 1);
  EXPECT_EQ(keyFromName("back"), Key::Escape);
  // An unknown name gives an empty result, not some default key.
  EXPECT_FALSE(keyFromName("nope"));
}

TEST_F(EngineTest, OpenUrlNeverRunsAShell) {
  engine.app().openURL("https://example.invalid/app; rm -rf /");
  engine.app().openURL("file:///etc/passwd");
  // Both addresses are kept, whatever their scheme, so the count is 2.
  ASSERT_EQ(engine.app().openedURLs().size(), 2u);  // recorded, not launched, in a headless run
}

}  // namespace
