/*
 * Checks skeletal animation without drawing it: parsing a rig from JSON, advancing animation
 * tracks, writing the result into a skeleton, and swapping skins. The parsed data is immutable and
 * shared, while a skeleton holds one pose and an animation state holds the tracks, so a test can
 * make several of both from one rig. Time flows in one direction: SetAnimation or AddAnimation
 * fills a track, Update moves its clock and raises the events, and Apply writes the pose.
 * UpdateWorldTransform has to follow before world positions are read.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace {

using engine::AnimationState;
using engine::Skeleton;
using engine::SkeletonData;

// A small rig: arm hangs from root, hand from arm; one slot with two attachments.
std::shared_ptr<const SkeletonData> Rig() {
  // The keys are chosen so that the right answers differ visibly. The arm has a setup rotation of
  // 10 to show whether keys add to it, its first rotate key comes late at 0.5, and "nod" gives no
  // duration. The "hat" slot has no setup attachment, so a skin is the only thing here that fills
  // it by name.
  auto j = engine::json::Parse(R"({
    "bones": [ {"name":"root"}, {"name":"arm","parent":"root","x":1,"rotation":10},
               {"name":"hand","parent":"arm","x":2} ],
    "slots": [ {"name":"face","bone":"hand","attachment":"open","color":"#ff000080"},
               {"name":"hat","bone":"root"} ],
    "attachments": {
      "face": { "open": {"image":"a/open"}, "shut": {"image":"a/shut"}, "blue": {"image":"a/blue"} },
      "hat":  { "cap": {"image":"a/cap"} } },
    "skins": [ {"name":"blue","attachments":{"face":"blue"}}, {"name":"cap","attachments":{"hat":"cap"}},
               {"name":"bare","attachments":{"face":null}} ],
    "animations": {
      "wave": { "duration": 2, "bones": { "arm": {
          "rotate": [ {"time":0.5,"angle":0}, {"time":1.5,"angle":40,"curve":"stepped"}, {"time":1.8,"angle":-20} ],
          "translate": [ {"time":0,"x":0,"y":0}, {"time":1,"x":0,"y":2} ] } },
        "slots": { "face": { "attachment": [ {"time":1,"name":"shut"} ], "alpha": [ {"time":0,"alpha":1}, {"time":2,"alpha":0} ] } } },
      "nod": { "bones": { "hand": { "scale": [ {"time":0,"x":1,"y":1}, {"time":0.5,"x":2,"y":3} ] } } }
    } })");
  return SkeletonData::FromJson(*j, "rig");
}

TEST(SkeletonData, ParsesSetupAndDurations) {
  auto d = Rig();
  ASSERT_EQ(d->bones().size(), 3u);
  // Parents are stored as indices into the bone list: "arm" is bone 1, so "hand" refers to 1. A
  // slot without an attachment uses -1 in the same way.
  EXPECT_EQ(d->bones()[2].parent, 1);
  // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128 of 255.
  EXPECT_FLOAT_EQ(d->slots()[0].color.a, 128 / 255.0f);
  EXPECT_EQ(d->slots()[1].attachment, -1);
  EXPECT_FLOAT_EQ(d->AnimationDuration("wave"), 2);
  EXPECT_FLOAT_EQ(d->AnimationDuration("nod"), 0.5f);  // no duration: the last key
  EXPECT_FLOAT_EQ(d->AnimationDuration("missing"), 0);
  EXPECT_FLOAT_EQ(d->AnimationDuration(""), 0);
}

// One bad entry must not cost the whole asset. The nameless bone and the bare string are dropped,
// which leaves two bones. Slot "s" goes because its bone does not exist, while "t" stays with
// defaults in place of its unreadable colour and unknown attachment. The animation adds an unknown
// bone and a key whose time is text, and parsing has to get past both.
TEST(SkeletonData, BadInputKeepsWhatIsUsable) {
  auto j = engine::json::Parse(R"({
    "bones": [ {"name":"root"}, {"name":"a","parent":"nope"}, {"x":3}, "junk" ],
    "slots": [ {"name":"s","bone":"ghost"}, {"name":"t","bone":"a","color":"pink","attachment":"none"} ],
    "animations": { "x": { "bones": { "ghost": {} }, "slots": { "t": { "alpha": [ {"time":"soon","alpha":0.5} ] } } } } })");
  auto d = SkeletonData::FromJson(*j, "bad");
  ASSERT_EQ(d->bones().size(), 2u);
  EXPECT_EQ(d->bones()[1].parent, 0);  // unknown parent: hung from the root
  ASSERT_EQ(d->slots().size(), 1u);
  EXPECT_EQ(d->slots()[0].color, engine::Color::White());
  EXPECT_EQ(d->slots()[0].attachment, -1);
  // A non-object asset gives a usable one-bone skeleton.
  auto empty = SkeletonData::FromJson(engine::json::Json::array(), "arr");
  EXPECT_EQ(empty->bones().size(), 1u);
  Skeleton sk(empty);
  AnimationState st(empty);
  // The skeleton has no "idle", so this loops an entry of length 0. Update and Apply must cope
  // with a loop that has no length to wrap around.
  st.SetAnimation(0, "idle", true);
  st.Update(1);
  st.Apply(sk);
  EXPECT_FLOAT_EQ(st.GetCurrent(0)->AnimationEnd(), 0);
}

// Pose of the arm bone and the face slot at chosen times of "wave".
TEST(AnimationState, KeyframeInterpolation) {
  struct Case {
    float time, rotation, y, alpha;
    const char* attachment;
  };
  // Rotate keys are added to the setup rotation of 10: at 1.0 the keys give 20, so the arm stands
  // at 30. Alpha keys replace the slot's setup alpha: at 0.25 the value is 1 - 0.25 / 2 = 0.875,
  // with no trace of the 128 / 255. The attachment key at 1 already counts at exactly 1.0.
  const Case cases[] = {
      {0.25f, 10, 0.5f, 0.875f, "open"},  // before the first rotate key: setup rotation
      {1.0f, 30, 2.0f, 0.5f, "shut"},     // halfway 0.5..1.5 of the rotate keys
      {1.6f, 50, 2.0f, 0.2f, "shut"},     // stepped key holds 40 until 1.8
      {1.9f, -10, 2.0f, 0.05f, "shut"},   // after the last key: held
  };
  auto d = Rig();
  for (const Case& c : cases) {
    // A fresh skeleton and state for each case, so no pose or track time carries over from the
    // previous one.
    Skeleton sk(d);
    AnimationState st(d);
    st.SetAnimation(0, "wave", false);
    st.Update(c.time);
    st.Apply(sk);
    sk.UpdateWorldTransform();
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(sk.FindBone("arm")->rotation, c.rotation, 1e-4);
    EXPECT_NEAR(sk.FindBone("arm")->y, c.y, 1e-4);
    EXPECT_NEAR(sk.FindSlot("face")->color.a, c.alpha, 1e-4);
    EXPECT_EQ(sk.FindSlot("face")->Attachment()->name, c.attachment);
  }
}

// The arm sits at (1, 0). Turned by 90 degrees, it carries the hand's local offset (2, 0) to (0,
// 2), so the hand lands at (1, 2) and inherits the rotation.
TEST(AnimationState, WorldTransformFollowsParents) {
  auto d = Rig();
  Skeleton sk(d);
  sk.FindBone("arm")->rotation = 90;
  sk.UpdateWorldTransform();
  engine::Vec2 hand = sk.FindBone("hand")->WorldPosition();
  EXPECT_NEAR(hand.x, 1, 1e-5);
  EXPECT_NEAR(hand.y, 2, 1e-5);
  EXPECT_NEAR(sk.FindBone("hand")->WorldRotation(), 90, 1e-4);
}

TEST(AnimationState, LoopsCarryTimeAndRaiseCompleteEachPass) {
  auto d = Rig();
  AnimationState st(d);
  int completes = 0, ends = 0;
  auto s1 = st.Complete.Connect([&](engine::TrackEntry&) { ++completes; });
  auto s2 = st.End.Connect([&](engine::TrackEntry&) { ++ends; });
  auto e = st.SetAnimation(0, "wave", true);
  st.Update(1.5f);
  EXPECT_EQ(completes, 0);
  st.Update(1.0f);  // 2.5: one pass done
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(e->AnimationTime(), 0.5f);
  // The track time at which the pass now running will end: at 2.5 in a 2 second loop that is 4.
  EXPECT_FLOAT_EQ(e->TrackComplete(), 4.0f);
  // One large step crosses the ends at 4 and 6, and Complete must be raised for both instead of
  // once per Update.
  st.Update(4.0f);  // 6.5: two more passes
  EXPECT_EQ(completes, 3);
  // End belongs to the entry leaving its track, not to a finished pass, so it first fires here,
  // when "nod" replaces the loop.
  st.SetAnimation(0, "nod", false);
  EXPECT_EQ(ends, 1);
}

TEST(AnimationState, QueuedEntryStartsAtTheEndWithLeftover) {
  auto d = Rig();
  AnimationState st(d);
  std::vector<std::string> log;
  auto s1 = st.Start.Connect(
      [&](engine::TrackEntry& e) { log.push_back("start " + e.animation().name); });
  auto s2 = st.Complete.Connect(
      [&](engine::TrackEntry& e) { log.push_back("complete " + e.animation().name); });
  auto s3 =
      st.End.Connect([&](engine::TrackEntry& e) { log.push_back("end " + e.animation().name); });
  st.SetAnimation(0, "nod", false);
  auto next = st.AddAnimation(0, "wave", true, 0);
  // A delay of 0 means "when the one before ends", and the entry stores the resolved value: the
  // 0.5 s length of "nod".
  EXPECT_FLOAT_EQ(next->delay, 0.5f);
  // Runs 0.2 s past the switch at 0.5. The surplus goes to the new entry, so chained animations do
  // not lose time at a frame boundary.
  st.Update(0.7f);
  EXPECT_EQ(st.GetCurrent(0), next);
  EXPECT_NEAR(next->TrackTime(), 0.2f, 1e-6);
  std::vector<std::string> want = {"start nod", "complete nod", "end nod", "start wave"};
  EXPECT_EQ(log, want);
}

TEST(AnimationState, CompleteHandlerMaySwitchAnimation) {
  auto d = Rig();
  AnimationState st(d);
  auto e = st.SetAnimation(0, "nod", false);
  // The handler runs inside Update and replaces the very entry that raised the event. Update must
  // accept that and leave the handler's choice as the current entry.
  e->onComplete = [&st](engine::TrackEntry&) { st.SetAnimation(0, "wave", true); };
  st.Update(0.6f);
  EXPECT_EQ(st.GetCurrent(0)->animation().name, "wave");
}

TEST(AnimationState, UnknownAndEmptyAnimations) {
  auto d = Rig();
  Skeleton sk(d);
  AnimationState st(d);
  // Listens in on the default logger to count warnings. It is taken out again before the count, so
  // later tests log as usual.
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
  spdlog::default_logger()->sinks().push_back(sink);
  auto e = st.SetAnimation(0, "nope", true);
  EXPECT_FLOAT_EQ(e->AnimationEnd(), 0);
  EXPECT_FLOAT_EQ(d->AnimationDuration("nope"), 0);
  // The third use of the same unknown name, after SetAnimation and AnimationDuration, yet a single
  // warning is expected.
  st.AddAnimation(0, "nope", false, 0);
  std::erase(spdlog::default_logger()->sinks(), sink);
  EXPECT_EQ(sink->last_formatted().size(), 1u);  // one warning per unknown name
  st.Update(0.1f);
  // Empty after wave puts keyed properties back to the setup pose; unkeyed changes stay.
  sk.FindSlot("hat")->SetAlpha(0.25f);
  st.SetAnimation(0, "wave", false);
  st.Update(1.2f);
  st.Apply(sk);
  EXPECT_NEAR(sk.FindBone("arm")->y, 2, 1e-5);
  // No Update is needed in between: the next Apply already restores what "wave" had keyed. The
  // hat's alpha was set by hand and "wave" has no key for it, so it survives.
  st.SetEmptyAnimation(0, 0);
  st.Apply(sk);
  EXPECT_FLOAT_EQ(sk.FindBone("arm")->y, 0);
  EXPECT_FLOAT_EQ(sk.FindBone("arm")->rotation, 10);
  EXPECT_EQ(sk.FindSlot("face")->Attachment()->name, "open");
  EXPECT_FLOAT_EQ(sk.FindSlot("hat")->color.a, 0.25f);
}

TEST(AnimationState, HigherTrackOverridesAndTimeScale) {
  auto d = Rig();
  Skeleton sk(d);
  AnimationState st(d);
  st.timeScale = 2;
  st.SetAnimation(0, "wave", true);
  auto top = st.SetAnimation(1, "nod", false);
  top->timeScale = 0.5f;
  // The two scales multiply: "wave" gets 0.25 * 2 = 0.5 s, and "nod" gets 0.25 * 2 * 0.5 = 0.25 s.
  // That puts the arm's y halfway to 2 and the hand's scaleX halfway from 1 to 2.
  st.Update(0.25f);  // wave at 0.5 s, nod at 0.25 s
  st.Apply(sk);
  EXPECT_NEAR(sk.FindBone("arm")->y, 1, 1e-5);
  EXPECT_NEAR(sk.FindBone("hand")->scaleX, 1.5f, 1e-5);
  // With the track gone nothing keys the hand's scale, so Apply must return it to the setup value.
  st.ClearTrack(1);
  st.Apply(sk);
  EXPECT_FLOAT_EQ(sk.FindBone("hand")->scaleX, 1);
}

TEST(Skeleton, SkinsCombineApplyAndReset) {
  auto d = Rig();
  Skeleton sk(d);
  engine::Skin combined("mine");
  combined.AddSkin(*d->FindSkin("blue"));
  combined.AddSkin(*d->FindSkin("cap"));
  sk.SetSkin(combined);
  EXPECT_EQ(sk.FindSlot("face")->Attachment()->name, "blue");
  EXPECT_EQ(sk.FindSlot("hat")->Attachment()->name, "cap");
  // A later skin wins for the same slot; null hides.
  engine::Skin bare;
  bare.AddSkin(combined);
  bare.AddSkin(*d->FindSkin("bare"));
  sk.SetSkin(bare);
  EXPECT_EQ(sk.FindSlot("face")->Attachment(), nullptr);
  // Slots the new skin does not name return to their setup attachment.
  sk.SetSkin("blue");
  EXPECT_EQ(sk.FindSlot("hat")->Attachment(), nullptr);
  sk.FindSlot("face")->RemoveAttachment();
  sk.FindSlot("face")->SetAlpha(0);
  // Resetting looks the attachment up through the skin still worn, which gives "blue" and not the
  // rig's "open". The colour comes from the setup pose.
  sk.SetSlotsToSetupPose();
  EXPECT_EQ(sk.FindSlot("face")->Attachment()->name, "blue");
  EXPECT_FLOAT_EQ(sk.FindSlot("face")->color.a, 128 / 255.0f);
  EXPECT_FALSE(sk.SetSkin("unknown"));
  // The empty skin: every slot at its setup attachment.
  sk.SetSkin(engine::Skin("empty"));
  sk.SetSlotsToSetupPose();
  EXPECT_EQ(sk.FindSlot("face")->Attachment()->name, "open");
}

}  // namespace
