// The runtime's semantics, seen through small scenes: frame order, creation, execution order,
// delayed calls, timed sequences, removal, tags, reloads and independence of applications.

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Sequence.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace platform;
using testing_support::json;
using testing_support::sceneDoc;
using testing_support::TestApp;
using testing_support::TestAppOptions;

// What every probe saw, kept per application like any class-wide value.
struct Trace {
  // Entries read label:what@frame, so "a:start@1" means the probe labelled a started in frame 1.
  // The tests mostly compare whole vectors, so an extra callback fails them just as a missing one
  // does.
  std::vector<std::string> lines;
  // Raised by ~Probe, which lets a test tell an object that has been removed from one whose memory
  // has been freed.
  int destroyed = 0;
};

// Writes a line to the application's Trace from its lifecycle, contact, delayed-call and sequence
// handlers, so a test can compare the order in which they ran. The runtime calls the on...
// handlers and afterFrame; tests call later, laterPong, scheduleByName and run themselves.
class Probe : public Component {
 public:
  std::string label = "p";
  bool scheduleOnStart = false;
  bool sequenceOnStart = false;

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onStart() override {
    note("start");
    // Operations are scheduled by name, so this string has to match the .op registration in
    // registerProbes. Renaming one without the other turns the call into a logged error, as with
    // "NoSuchOp" below.
    if (scheduleOnStart) schedule("Ping", 0.0f);
    if (sequenceOnStart) run(0.0f);
  }
  void onFrame() override { note("frame"); }
  void afterFrame() override { note("after"); }
  void onContactEnter(SceneObject& other) override { note("enter " + other.name()); }
  void onContactExit(SceneObject& other) override { note("exit " + other.name()); }
  void Ping() { note("ping"); }
  void Pong() { note("pong"); }
  void later(float s) { schedule("Ping", s); }
  void scheduleByName(const std::string& op) { schedule(op, 0.0f); }
  void laterPong(float s) { schedule("Pong", s); }
  // A coroutine working on the component itself. It notes its line once s seconds have passed,
  // unless the scheduler drops it at the wait, in which case the code after co_await does not run.
  Sequence run(float s) {
    co_await wait(s);
    note("sequence");
  }
  ~Probe() override {
    // Uses the pointer note() stored instead of asking app() during destruction, so the Trace has
    // to outlive the probe. A probe that has noted nothing still holds null and is not counted.
    if (trace) ++trace->destroyed;
  }

  // The frame number comes from the application's own clock. Lines written while the first scene
  // loads therefore carry @0, and the first call to t.frames starts at @1.
  void note(const std::string& what) {
    trace = &app().classWide<Trace>();
    trace->lines.push_back(label + ":" + what + "@" + std::to_string(app().clock().frame));
  }
  Trace* trace = nullptr;
};

// These two add nothing to Probe. They exist as separate types because execution order is given
// per registered type.
class Early : public Probe {};
class Late : public Probe {};

// Notes its owner when the sequence frame holding it is destroyed.
struct FrameGuard {
  // A reference, and the destructor calls note() through it, so the component must still exist
  // when the sequence frame is destroyed.
  Probe& owner;
  ~FrameGuard() { owner.note("guard"); }
};

// Sequences that switch off or remove their own object before waiting, and an onDisable that
// removes an object further up (by path) while a removal is under way.
class SelfStopper : public Probe {
 public:
  std::string removeOnDisable;
  // Runs inside the object it stops. Removal leaves the memory in place until the end of the
  // frame, so "this" stays usable between remove() and the wait.
  Sequence stopThenWait(bool removeSelf) {
    // Constructed before the object is stopped, so it already lives in the coroutine frame when
    // the sequence is dropped. Its "guard" line marks the moment that frame is destroyed.
    const FrameGuard guard{*this};
    if (removeSelf) {
      scene().remove(object());
    } else {
      object().setActive(false);
    }
    // A sequence whose owner is already inactive or removed ends here: its frame is destroyed
    // instead of being queued, and "resumed" must not appear.
    co_await wait(0.1f);
    note("resumed");
  }
  void onDisable() override {
    // Noted before the removal below, so this object's "disable" line comes ahead of the lines its
    // ancestors write while being removed.
    Probe::onDisable();
    // The lookup gives null once the object is being removed, which keeps a nested onDisable from
    // removing the same ancestor twice.
    if (SceneObject* o = scene().findByPath(removeOnDisable)) scene().remove(*o);
  }
};

// Passed to each test application as its type setup. The field names are the keys scene JSON may
// set, and the op names are what schedule() looks up.
void registerProbes(Registry& r) {
  r.add<Probe>("Probe")
      .field("label", &Probe::label)
      .field("scheduleOnStart", &Probe::scheduleOnStart)
      .field("sequenceOnStart", &Probe::sequenceOnStart)
      .op<&Probe::Ping>("Ping")
      .op<&Probe::Pong>("Pong");
  // The second argument is the execution order, lower first: Early at -10 runs before Probe, which
  // is registered without one, and Late at 10 runs after it.
  r.add<Early>("Early", -10).field("label", &Early::label);
  r.add<Late>("Late", 10).field("label", &Late::label);
  r.add<SelfStopper>("SelfStopper")
      .field("label", &SelfStopper::label)
      .field("removeOnDisable", &SelfStopper::removeOnDisable);
}

json probe(const std::string& label, json extra = json::object()) {
  json fields = {{"label", label}};
  // Keys in extra are added to the label, and an equal key replaces it, since json::update
  // overwrites.
  fields.update(extra);
  return {{"type", "Probe"}, {"fields", fields}};
}

// The given objects go into "Main" with build index 0, which is the scene the application opens.
// "Other" with index 1 is empty and serves as the target for load tests.
TestAppOptions withObjects(json objects) {
  TestAppOptions o;
  o.scenes = {sceneDoc("Main", 0, std::move(objects)), sceneDoc("Other", 1, json::array())};
  o.types = registerProbes;
  return o;
}

// Returns the live vector, so clear() on it really empties the trace. Fetch it again after a
// restart or relaunch, because class-wide values start afresh there.
std::vector<std::string>& lines(TestApp& t) {
  return t->classWide<Trace>().lines;
}

TEST(Frame, HandlersRunInTheFrameOrder) {
  TestApp t(withObjects(json::array(
      {{{"name", "A"},
        {"components", {probe("a", {{"scheduleOnStart", true}, {"sequenceOnStart", true}})}}}})));
  // Creation and enabling happen while the scene loads in the TestApp constructor, before any
  // frame has run, hence frame 0.
  EXPECT_EQ(lines(t), (std::vector<std::string>{"a:create@0", "a:enable@0"}));
  lines(t).clear();
  t.frames(2);
  // Frame 1: start, per-frame, after-frame; what start scheduled with 0 s runs in frame 2,
  // delayed calls (step 6) before timed sequences (step 7), both before after-frame (step 8).
  EXPECT_EQ(lines(t), (std::vector<std::string>{"a:start@1", "a:frame@1", "a:after@1", "a:frame@2",
                                                "a:ping@2", "a:sequence@2", "a:after@2"}));
}

TEST(Creation, HappensOnFirstActivationAndStartWaitsForTheNextFrame) {
  TestApp t(
      withObjects(json::array({{{"name", "Parent"},
                                {"active", false},
                                {"children", {{{"name", "C"}, {"components", {probe("c")}}}}}}})));
  t.frames(1);
  EXPECT_TRUE(lines(t).empty()) << "nothing is created under an inactive parent";
  t.object("Parent").setActive(true);
  // No frame runs between setActive and this check: creation and enabling happen inside the call,
  // stamped with the frame that finished last.
  EXPECT_EQ(lines(t), (std::vector<std::string>{"c:create@1", "c:enable@1"}));
  // Switched off and on before the first start. The start is still owed, and it comes once, in
  // frame 2.
  t.object("Parent").setActive(false);
  t.object("Parent").setActive(true);
  t.frames(1);
  EXPECT_EQ(lines(t),
            (std::vector<std::string>{"c:create@1", "c:enable@1", "c:disable@1", "c:enable@1",
                                      "c:start@2", "c:frame@2", "c:after@2"}))
      << "created once; enabled again without a second creation";
}

TEST(Creation, ExecutionOrderWinsOverFileOrder) {
  // The file lists Late, Probe, Early, the reverse of the expected order, so plain file order
  // cannot pass.
  TestApp t(withObjects(json::array(
      {{{"name", "L"}, {"components", {{{"type", "Late"}, {"fields", {{"label", "late"}}}}}}},
       {{"name", "P"}, {"components", {probe("plain")}}},
       {{"name", "E"}, {"components", {{{"type", "Early"}, {"fields", {{"label", "early"}}}}}}}})));
  t.frames(1);
  std::vector<std::string> starts;
  for (const auto& l : lines(t))
    if (l.find(":create") != std::string::npos || l.find(":start") != std::string::npos)
      starts.push_back(l);
  EXPECT_EQ(starts, (std::vector<std::string>{"early:create@0", "plain:create@0", "late:create@0",
                                              "early:start@1", "plain:start@1", "late:start@1"}));
}

TEST(DelayedCalls, ZeroRunsNextFrameAndTimeScaleZeroFreezesThem) {
  TestApp t(withObjects(json::array({{{"name", "A"}, {"components", {probe("a")}}}})));
  t.frames(1);
  auto* p = t.object("A").get<Probe>();
  lines(t).clear();
  // Frame 1 is over, so the three frozen frames below are 2, 3 and 4, and the frame after time
  // resumes is 5.
  p->laterPong(0.0f);
  p->later(0.01f);
  t->setTimeScale(0.0f);
  t.frames(3);
  // Due at once, so it runs on the next frame even while frozen; the other waits for time.
  EXPECT_EQ(std::count(lines(t).begin(), lines(t).end(), "a:pong@2"), 1);
  EXPECT_EQ(std::count_if(lines(t).begin(), lines(t).end(),
                          [](const std::string& l) { return l.find("ping") != std::string::npos; }),
            0);
  EXPECT_EQ(t->clock().frameTime, 0.0f);
  EXPECT_EQ(
      std::count_if(lines(t).begin(), lines(t).end(),
                    [](const std::string& l) { return l.find(":frame") != std::string::npos; }),
      3)
      << "per-frame steps keep running at time scale 0";
  const double frozen = t->clock().gameTime;
  t->setTimeScale(1.0f);
  // One frame of normal time is enough for the 0.01 s call, so its ping lands in frame 5, ahead of
  // that frame's after-frame step.
  t.frames(1);
  EXPECT_GT(t->clock().gameTime, frozen);
  EXPECT_EQ(lines(t).back(), "a:after@5");
  EXPECT_NE(std::find(lines(t).begin(), lines(t).end(), "a:ping@5"), lines(t).end());
}

TEST(DelayedCalls, DueInTheSameFrameRunByDueTimeThenSchedulingOrder) {
  TestApp t(withObjects(json::array({{{"name", "A"}, {"components", {probe("a")}}}})));
  t.frames(1);
  auto* p = t.object("A").get<Probe>();
  lines(t).clear();
  p->laterPong(0.5f);
  p->later(0.25f);  // due earlier, scheduled later
  p->run(0.1f);     // a sequence due earlier still: sequences come after calls
  p->laterPong(0.25f);
  // A single frame of one second makes all four due together. By due time the calls are ping
  // (0.25), pong (0.25) and pong (0.5). Ping precedes the pong of equal due time because it was
  // scheduled first, and the sequence follows although its 0.1 s ended earliest.
  t.frames(1, 1.0);
  std::vector<std::string> order;
  for (const auto& l : lines(t))
    if (l.find("ping") != std::string::npos || l.find("pong") != std::string::npos ||
        l.find("sequence") != std::string::npos)
      order.push_back(l);
  EXPECT_EQ(order, (std::vector<std::string>{"a:ping@2", "a:pong@2", "a:pong@2", "a:sequence@2"}));
}

TEST(DelayedCalls, UnknownOperationIsAnErrorLineNotACrash) {
  TestApp t(withObjects(json::array({{{"name", "A"}, {"components", {probe("a")}}}})));
  t.object("A").get<Probe>()->scheduleByName("NoSuchOp");
  t.frames(1);
  // Must hold before back() is read, since back() on an empty container is undefined. The test
  // accepts the error whether it is logged when scheduling or when the call comes due.
  ASSERT_FALSE(t->log().pending().empty());
  EXPECT_EQ(t->log().pending().back().level, LogLevel::Error);
}

TEST(Sequences, AreDroppedWhenTheirOwnerIsDeactivated) {
  TestApp t(withObjects(json::array({{{"name", "A"}, {"components", {probe("a")}}}})));
  t.frames(1);
  auto* p = t.object("A").get<Probe>();
  p->run(0.1f);
  p->later(0.1f);  // a delayed call, unlike a sequence, survives deactivation
  EXPECT_EQ(t->scheduler().pendingSequences(), 1u);
  t.object("A").setActive(false);
  // Checked with no frame in between: the sequence is dropped inside setActive, not at the next
  // scheduler step.
  EXPECT_EQ(t->scheduler().pendingSequences(), 0u);
  lines(t).clear();
  t.frames(10);
  // Scheduled after frame 1, the call comes in the sixth frame after it, 6/60 s = 0.1 s at 60
  // frames a second. The inactive object gets no frame or after lines, so the ping stands alone.
  EXPECT_EQ(lines(t), (std::vector<std::string>{"a:ping@7"}));
}

TEST(Sequences, ThatSwitchOffOrRemoveTheirOwnObjectAreDroppedAtTheirWait) {
  for (const bool removeSelf : {false, true}) {
    SCOPED_TRACE(removeSelf ? "removes its object" : "switches its object off");
    TestApp t(
        withObjects(json::array({{{"name", "A"}, {"components", {{{"type", "SelfStopper"}}}}}})));
    t.frames(1);
    lines(t).clear();
    // The sequence runs up to its first wait within this call, so both lines and the empty queue
    // can be checked before another frame.
    t.object("A").get<SelfStopper>()->stopThenWait(removeSelf);
    EXPECT_EQ(t->scheduler().pendingSequences(), 0u);
    EXPECT_EQ(lines(t), (std::vector<std::string>{"p:disable@1", "p:guard@1"}))
        << "the frame's locals are destroyed at the wait, while the object still exists";
    // Well past the 0.1 s wait, so a sequence that had stayed queued would have noted "resumed" by
    // now.
    t.frames(20);
    EXPECT_EQ(std::count(lines(t).begin(), lines(t).end(), "p:guard@1"), 1);
    EXPECT_EQ(lines(t).size(), 2u) << "nothing resumes";
  }
}

TEST(Removal, OfAnAncestorFromAnOnDisableDuringARemovalIsSafe) {
  // G/P/C, where C's onDisable removes G; the removal starts at C or at P.
  for (const std::string start : {"G/P/C", "G/P"}) {
    SCOPED_TRACE(start);
    const json c = {
        {"name", "C"},
        {"components",
         {{{"type", "SelfStopper"}, {"fields", {{"label", "c"}, {"removeOnDisable", "G"}}}}}}};
    const json p = {{"name", "P"}, {"children", json::array({c})}};
    const json g = {{"name", "G"}, {"components", {probe("g")}}, {"children", json::array({p})}};
    // "Other" is a bystander whose survival shows that the nested removal took out G's subtree and
    // nothing else.
    TestApp t(withObjects(json::array({g, {{"name", "Other"}}})));
    t.frames(1);
    lines(t).clear();
    t.scene().remove(t.object(start));
    EXPECT_EQ(t.scene().findByPath("G"), nullptr);
    EXPECT_EQ(t.scene().findByPath("G/P/C"), nullptr);
    t.frames(2);
    // Two, for the probes on C and G; P has no component. A higher count would mean a component
    // was destroyed twice by the overlapping removals.
    EXPECT_EQ(t->classWide<Trace>().destroyed, 2);
    ASSERT_EQ(t.scene().objects().size(), 1u);
    EXPECT_EQ(t.scene().objects()[0]->name(), "Other");
    // One disable per probe, although G's subtree holds an object already being removed. C comes
    // first because it notes its line before removing G.
    EXPECT_EQ(lines(t), (std::vector<std::string>{"c:disable@1", "g:disable@1"}));
  }
}

TEST(Removal, ObjectsCreatedUnderARemovedParentNeverJoinTheScene) {
  TestApp t(withObjects(json::array({{{"name", "P"}}, {{"name", "Other"}}})));
  t.frames(1);
  SceneObject& parent = t.object("P");
  t.scene().remove(parent);
  // The reference to the parent is still good because no frame has ended since its removal. The
  // call hands back an object rather than failing, but one that is already marked as removed, and
  // it logs an error.
  SceneObject& late = t.scene().createObject("Late", &parent);
  late.add(typeid(Probe));
  EXPECT_TRUE(late.removed());
  EXPECT_FALSE(ObjectRef(&late).present());
  EXPECT_EQ(t.scene().findByPath("P/Late"), nullptr);
  ASSERT_FALSE(t->log().pending().empty());
  EXPECT_EQ(t->log().pending().back().level, LogLevel::Error);
  t.frames(2);
  for (const SceneObject* o : t.scene().objects()) EXPECT_EQ(o->name(), "Other");
  EXPECT_EQ(t.scene().objects().size(), 1u);
  EXPECT_TRUE(lines(t).empty()) << "its component was never created";
}

TEST(Removal, MakesReferencesAbsentAtOnceAndFreesAtTheEndOfTheFrame) {
  TestApp t(
      withObjects(json::array({{{"name", "A"},
                                {"tag", "Player"},
                                {"components", {probe("a")}},
                                {"children", {{{"name", "B"}, {"components", {probe("b")}}}}}},
                               {{"name", "A2"}, {"tag", "Player"}}})));
  t.frames(1);
  SceneObject& a = t.object("A");
  ObjectRef ref(&a);
  ObjectRef child(&t.object("A/B"));
  CompRef<Probe> comp(a.get<Probe>());
  // Due in the next frame, so it would show up as a ping if removal left the object's delayed
  // calls in place.
  a.get<Probe>()->later(0.0f);
  lines(t).clear();
  t.scene().remove(a);
  EXPECT_FALSE(ref.present());
  EXPECT_FALSE(child.present()) << "the subtree goes with it";
  EXPECT_FALSE(comp.present());
  // The reference still knows the path its object had, even though it now counts as absent.
  EXPECT_EQ(ref.removedPath(), "A");
  // A is still in memory and comes first in the scene, yet the search skips it and finds the other
  // "Player".
  EXPECT_EQ(t.scene().findWithTag("Player")->name(), "A2");
  EXPECT_EQ(t.scene().findByPath("A/B"), nullptr);
  EXPECT_EQ(t->classWide<Trace>().destroyed, 0) << "memory waits for the end of the frame";
  t.frames(2);
  EXPECT_EQ(t->classWide<Trace>().destroyed, 2);
  EXPECT_EQ(lines(t), (std::vector<std::string>{"a:disable@1", "b:disable@1"}))
      << "no callbacks and no delayed calls after removal";
}

TEST(Tags, FirstActiveObjectInSceneOrder) {
  TestApp t(withObjects(
      json::array({{{"name", "Off"}, {"tag", "Enemy"}, {"active", false}},
                   {{"name", "Holder"}, {"children", {{{"name", "Inner"}, {"tag", "Enemy"}}}}},
                   {{"name", "Last"}, {"tag", "Enemy"}}})));
  // "Off" is inactive and "Holder" has no such tag. "Inner" comes before "Last" because scene
  // order visits an object's children before its next sibling.
  EXPECT_EQ(t.scene().findWithTag("Enemy")->name(), "Inner");
  // Inner's own switch is untouched; being under an inactive parent is enough to hide it from the
  // search.
  t.object("Holder").setActive(false);
  EXPECT_EQ(t.scene().findWithTag("Enemy")->name(), "Last");
  t.object("Off").setActive(true);
  EXPECT_EQ(t.scene().findWithTag("Enemy")->name(), "Off");
  EXPECT_EQ(t.scene().findWithTag("Nobody"), nullptr);
}

TEST(Contacts, VolumeHearsFirstThenTheOtherObject) {
  TestApp t(withObjects(json::array({{{"name", "Car"}, {"components", {probe("car")}}},
                                     {{"name", "Gate"}, {"components", {probe("gate")}}}})));
  lines(t).clear();
  // Delivered by hand, so no physics is needed. The first argument is the volume, the second the
  // object touching it, and the flag chooses enter (true) or exit (false).
  t.scene().deliverContact(t.object("Gate"), t.object("Car"), true);
  t.scene().deliverContact(t.object("Gate"), t.object("Car"), false);
  EXPECT_EQ(lines(t), (std::vector<std::string>{"gate:enter Car@0", "car:enter Gate@0",
                                                "gate:exit Car@0", "car:exit Gate@0"}));
}

// A second class-wide type beside Trace. Its default of 0 is what a fresh application shows.
struct Counter {
  int value = 0;
};

TEST(SceneLoads, KeepClassWideValuesAndDropPendingCalls) {
  TestApp t(withObjects(json::array({{{"name", "A"}, {"components", {probe("a")}}}})));
  t.frames(1);
  t->classWide<Counter>().value = 7;
  t.object("A").get<Probe>()->later(0.5f);
  t->requestLoad("Other");
  EXPECT_EQ(t.scene().name(), "Main") << "a requested load waits for the end of the frame";
  lines(t).clear();
  // The load takes effect at the end of this frame and takes the 0.5 s call with it. The 60 frames
  // that follow last longer than that delay, so a surviving call would have pinged.
  t.frames(1);
  EXPECT_EQ(t.scene().name(), "Other");
  EXPECT_EQ(t->scheduler().pendingCalls(), 0u);
  t.frames(60);
  EXPECT_EQ(std::count_if(lines(t).begin(), lines(t).end(),
                          [](const std::string& l) { return l.find("ping") != std::string::npos; }),
            0);
  EXPECT_EQ(t->classWide<Counter>().value, 7);
  std::string error;
  // A scene can be named by its build index as text: "0" is Main. Unlike requestLoad, loadNow
  // switches scenes before it returns.
  ASSERT_TRUE(t->loadNow("0", error)) << error;
  EXPECT_EQ(t.scene().name(), "Main");
  EXPECT_EQ(t->classWide<Counter>().value, 7);
}

TEST(Applications, InOneProcessAreIndependent) {
  TestApp first(withObjects(json::array({{{"name", "A"}, {"components", {probe("a")}}}})));
  TestApp second(withObjects(json::array({{{"name", "A"}, {"components", {probe("a")}}}})));
  first->classWide<Counter>().value = 3;
  // Frozen before its first frame, so its game time stays at exactly 0.0 while the other
  // application's advances.
  first->setTimeScale(0.0f);
  first.frames(5);
  second.frames(2);
  EXPECT_EQ(second->classWide<Counter>().value, 0);
  EXPECT_EQ(second->clock().frame, 2u);
  EXPECT_GT(second->clock().gameTime, 0.0);
  EXPECT_EQ(first->clock().gameTime, 0.0);
  first.relaunch();
  EXPECT_EQ(first->classWide<Counter>().value, 0) << "a new application starts afresh";
}

TEST(Applications, RestartAsANewOneWouldOnTheSameRegistry) {
  TestApp t(withObjects(json::array({{{"name", "A"}, {"components", {probe("a")}}}})));
  t.frames(3);
  // Everything set from here to the restart is state that a new application would not have: a
  // class-wide value, a time scale, a pending call and an unsaved preference.
  t->classWide<Counter>().value = 3;
  t->setTimeScale(0.0f);
  t.object("A").get<Probe>()->later(0.5f);
  t->prefs().setInt("unsaved", 1);
  t->restart();
  EXPECT_EQ(t->classWide<Counter>().value, 0);
  EXPECT_EQ(t->clock().frame, 0u);
  EXPECT_EQ(t->timeScale(), 1.0f);
  EXPECT_EQ(t->scheduler().pendingCalls(), 0u);
  EXPECT_FALSE(t->prefs().hasKey("unsaved")) << "a restart does not save";
  t.frames(1);
  // Frame numbers begin at 0 again and the lines from before are gone, because the Trace is itself
  // a class-wide value.
  EXPECT_EQ(lines(t), (std::vector<std::string>{"a:create@0", "a:enable@0", "a:start@1",
                                                "a:frame@1", "a:after@1"}));

  // The scene files are read again unless told otherwise; a broken one fails as a start would.
  const auto file = t->config().assetsDir / "scenes" / "changed.json";
  std::filesystem::remove_all(t->config().assetsDir / "scenes");
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the file is complete before
  // restart reads it.
  std::ofstream(file) << sceneDoc("Changed", 0, json::array()).dump();
  // With false the scenes read earlier are used again, so Main opens although its file has just
  // been deleted.
  t->restart(false);
  EXPECT_EQ(t.scene().name(), "Main");
  t->restart();
  EXPECT_EQ(t.scene().name(), "Changed");
  // Opening for output truncates the file, leaving an unfinished JSON object in it.
  std::ofstream(file) << "{";
  EXPECT_THROW(t->restart(), SceneLoadFailed);
  std::ofstream(file) << sceneDoc("Mended", 0, json::array()).dump();
  // The application can be restarted again after a restart that threw, once the file is readable.
  t->restart();
  EXPECT_EQ(t.scene().name(), "Mended");
}

}  // namespace

// A console reads what happened from the events and the log; without one (a player's window)
// nothing is kept, so nothing grows unread through a long session.
TEST(Applications, KeepEventsAndLogLinesOnlyForAConsole) {
  for (const bool console : {true, false}) {
    SCOPED_TRACE(console ? "with a console" : "without one");
    TestAppOptions options = withObjects(json::array(
        {{{"name", "Horn"},
          {"components",
           {{{"type", "AudioSource"}, {"fields", {{"clip", "horn"}, {"playOnAwake", true}}}}}}}}));
    options.keepForConsole = console;
    TestApp t(std::move(options));
    t.frames(2);
    t->log().info("a line");
    std::vector<std::string> kinds;
    for (const json& event : t->events().drain()) kinds.push_back(event["kind"]);
    // In order: the scene that was loaded, then the sound that playOnAwake started.
    const std::vector<std::string> kept = {"scene", "sound"};
    EXPECT_EQ(kinds, console ? kept : std::vector<std::string>());
    // Draining returns just the line logged above, so loading the scene and playing the sound must
    // not log anything themselves.
    EXPECT_EQ(t->log().drain().size(), console ? 1u : 0u);
    EXPECT_EQ(t.object("Horn").get<AudioSource>()->playCount(), 1)
        << "the sound plays all the same";
  }
}
