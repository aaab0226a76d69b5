/*
 * Steps the Animation component by hand and checks pose, playing state and events frame by frame.
 * Steps of 0.125 s are exact in binary and divide the half-second test clip into four, so its key
 * and event times fall exactly on frames. The fixture spends frame 1 on starting up, which makes
 * frame 2 the first one that advances a clip. The listener on the same node records what fired and
 * when.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/log/Log.h"
#include "engine/math/VectorChecks.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using engine::test::Near;

namespace {

/// Notes each event with the frame it came in.
class FrameListener : public Behaviour, public AnimationEventReceiver {
public:
    // An event with the text "start" heard in frame 2 is kept as "start@2", so one comparison
    // covers content, order and timing.
    void OnAnimationEvent(const AnimationEvent& e) override {
        heard.push_back(e.stringParameter + "@" + std::to_string(Time::frameCount()));
    }
    std::vector<std::string> heard;
};

// Builds a new clip on each call. The scale grows evenly from 0 to 1 over 0.5 s, so the pose shows
// the clip's time: a scale of 0.75 means 0.375 s. Events sit at the start, middle and end.
std::shared_ptr<AnimationClip> Pop(WrapMode mode = WrapMode::Default) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Pop";
    clip->length = 0.5f;
    clip->wrapMode = mode;
    AnimationCurve3 scale;
    scale.property = AnimatedProperty::LocalScale;
    scale.keys = {{0, {0, 0, 0}}, {0.5f, {1, 1, 1}}};
    clip->curves.push_back(scale);
    clip->events = {{0, "ModelAnimationEvent", "start"},
                    {0.25f, "ModelAnimationEvent", "middle"},
                    {0.5f, "ModelAnimationEvent", "end"}};
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<MemoryLogSink>();
        Log::AddSink(log);
        node = Node::Create(engine, "Decoration");
        // The node stays inactive until the component is configured, so that playAutomatically is
        // already off when it wakes.
        node->SetActive(false);
        animation = node->AddComponent<Animation>();
        animation->playAutomatically = false;
        listener = node->AddComponent<FrameListener>();
        node->SetActive(true);
        // A step of zero length uses up frame 1 without moving time. The frame numbers expected in
        // the event tests depend on it.
        engine.Step(0);  // frame 1: everything has started
    }
    // The sink list is shared by the process, so a sink left behind would go on collecting the
    // messages of later tests.
    void TearDown() override { Log::RemoveSink(log); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.125f);
    }

    // The raw pointers below refer to objects that live in this engine and are valid only as long
    // as their node is.
    Engine engine;
    Node* node = nullptr;
    Animation* animation = nullptr;
    FrameListener* listener = nullptr;
    std::shared_ptr<MemoryLogSink> log;
};

TEST_F(AnimationTest, AOnceClipStopsPlayingOnTheFrameItsLengthIsReached) {
    // The clip is named "Pop" but registered under another name, and all lookups go by the
    // registered one.
    animation->AddClip(Pop(), "showAniamtion");
    EXPECT_EQ(animation->GetClipCount(), 1);
    EXPECT_FLOAT_EQ(animation->GetClip("showAniamtion")->length, 0.5f);
    EXPECT_TRUE(animation->Play("showAniamtion"));
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_TRUE(animation->IsPlaying("showAniamtion"));
    Frames(3);  // frames 2-4: 0.375 s
    EXPECT_TRUE(animation->isPlaying());
    // Three steps make 0.375 s of 0.5 s, which is 0.75 of the way.
    EXPECT_TRUE(Near(node->localScale(), Vector3::one() * 0.75f));
    Frames(1);  // frame 5: 0.5 s
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->IsPlaying("showAniamtion"));
    // The pose stays at the last key although the state's time returns to 0, where the curve would
    // give a scale of zero.
    EXPECT_TRUE(Near(node->localScale(), Vector3::one()));
    EXPECT_FLOAT_EQ(animation->GetState("showAniamtion")->time, 0.0f);  // rewound
}

TEST_F(AnimationTest, EventsFireOnTheFramesThatReachTheirTimes) {
    animation->AddClip(Pop(), "Pop");
    animation->Play("Pop");
    // Two frames more than the clip needs, to show that nothing fires after the end.
    Frames(6);
    // Frame 2 covers 0..0.125 (the start event), frame 3 reaches 0.25, frame 5 reaches 0.5.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"start@2", "middle@3", "end@5"}));
}

TEST_F(AnimationTest, ALoopingClipNeverStopsAndFiresItsEventsEveryPlay) {
    animation->AddClip(Pop(WrapMode::Loop), "Pop");
    animation->Play("Pop");
    Frames(8);  // two plays
    EXPECT_TRUE(animation->isPlaying());
    // Frame 5 reaches 0.5 s, which is both the end of the first play and the start of the second,
    // so it fires "end" and then "start". Frame 9 does the same at 1.0 s.
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"start@2", "middle@3", "end@5", "start@5", "middle@7", "end@9", "start@9"}));
    EXPECT_TRUE(Near(node->localScale(), Vector3::zero()));  // back at the start of a play
    Frames(80);
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(AnimationTest, WrapModesShapeThePose) {
    struct Case {
        WrapMode mode;
        int frames;
        float scale;
        bool playing;
    };
    // PingPong: 0.75 s is 0.25 s into the way back, so scale 0.5. ClampForever: 1.5 s holds the
    // last key and still counts as playing. Loop: 0.625 s wraps to 0.125 s, so scale 0.25. Once:
    // 0.625 s is past the end, so it has stopped at scale 1.
    for (const Case c : {Case{WrapMode::PingPong, 6, 0.5f, true}, Case{WrapMode::ClampForever, 12, 1.0f, true},
                         Case{WrapMode::Loop, 5, 0.25f, true}, Case{WrapMode::Once, 5, 1.0f, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        animation->Stop();
        // Each round registers its clip under the same name, so the new clip has to replace the
        // one before it for the expected mode to apply.
        animation->AddClip(Pop(c.mode), "Pop");
        animation->Play("Pop");
        Frames(c.frames);
        EXPECT_TRUE(Near(node->localScale(), Vector3::one() * c.scale));
        EXPECT_EQ(animation->isPlaying(), c.playing);
    }
}

TEST_F(AnimationTest, TheAnimationsWrapModeServesClipsWithoutTheirOwn) {
    // A clip with the Default mode takes the component's. Ten frames are 1.25 s, long past the
    // point where a clip played once would have stopped.
    animation->wrapMode = WrapMode::Loop;
    animation->AddClip(Pop(WrapMode::Default), "Pop");
    animation->Play("Pop");
    Frames(10);
    EXPECT_TRUE(animation->isPlaying());
    // The mode set on the state wins over the component's Loop. After Stop and Play the clip
    // begins again, so four frames reach its end at 0.5 s.
    animation->GetState("Pop")->wrapMode = WrapMode::Once;
    animation->Stop();
    animation->Play("Pop");
    Frames(4);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, PlayKeepsARunningClipAndStopsTheOthers) {
    animation->AddClip(Pop(), "A");
    animation->AddClip(Pop(), "B");
    animation->Play("A");
    Frames(2);
    animation->Play("A");  // not rewound
    // Two frames gave 0.25 s; a rewind by the second Play would show 0 here.
    EXPECT_FLOAT_EQ(animation->GetState("A")->time, 0.25f);
    animation->Play("B");
    EXPECT_FALSE(animation->IsPlaying("A"));
    EXPECT_TRUE(animation->IsPlaying("B"));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    // An unknown name makes Play return false and log a warning, and nothing starts.
    EXPECT_FALSE(animation->Play("C"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Animation.Play: no clip \"C\""));
}

TEST_F(AnimationTest, TheDefaultClipPlaysByItselfOnlyWhenAskedTo) {
    // The default clip needs no AddClip: it is found under its own name once it plays.
    animation->clip = Pop();
    EXPECT_TRUE(animation->Play());
    EXPECT_TRUE(animation->IsPlaying("Pop"));
    animation->Stop();

    Node* other = Node::Create(engine, "Auto");
    other->SetActive(false);
    auto* automatic = other->AddComponent<Animation>();
    // The clip is assigned while the node is inactive, because activation is the moment at which
    // automatic play looks for it.
    automatic->clip = Pop();
    other->SetActive(true);
    EXPECT_TRUE(automatic->isPlaying());

    Node* quiet = Node::Create(engine, "Quiet");
    quiet->SetActive(false);
    auto* manual = quiet->AddComponent<Animation>();
    manual->playAutomatically = false;
    manual->clip = Pop();
    quiet->SetActive(true);
    EXPECT_FALSE(manual->isPlaying());

    Animation* none = Node::Create(engine, "None")->AddComponent<Animation>();
    EXPECT_FALSE(none->Play());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Animation.Play: no default clip"));
}

TEST_F(AnimationTest, ClipsLoadFromResourcesAndBrokenOnesAreReported) {
    tpltest::TempResources resources;
    // The clip gives no length, so it has to be derived from the curve. The path "Top" names a
    // child of the animated node.
    resources.Write("Animations/ShowAnimation.json", R"({
        "type": "AnimationClip", "wrapMode": "Once",
        "curves": [{"property": "localPosition", "path": "Top",
                    "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.4, "value": [0, 2, 0]}]}],
        "events": [{"time": 0.2, "function": "ModelAnimationEvent", "string": "half"}]
    })");
    // Two separate mistakes, an unknown wrap mode and an event at 3 s in a clip of 1 s. Both must
    // be reported, so reading may not stop at the first.
    resources.Write("Animations/Broken.json", R"({"length": 1, "wrapMode": "Sometimes",
        "events": [{"time": 3, "function": "Late"}]})");
    Node* n = Node::Create(engine, "Shown");
    Node* top = Node::Create(engine, "Top", n);
    n->SetActive(false);
    auto* a = n->AddComponent<Animation>();
    a->clipNames = {"Animations/ShowAnimation", "Animations/Broken"};
    n->SetActive(true);
    // The test assigned no clip itself; the component took its default from the listed names on
    // activation. The broken clip is not added, hence a count of 1.
    ASSERT_TRUE(a->clip);
    EXPECT_EQ(a->clip->name, "ShowAnimation");
    EXPECT_FLOAT_EQ(a->clip->length, 0.4f);  // its last key
    EXPECT_EQ(a->GetClipCount(), 1);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Animations/Broken.json: wrapMode: \"Sometimes\" is none of"));
    EXPECT_TRUE(
        log->Contains(LogLevel::Error, "Animations/Broken.json: events: event \"Late\" comes after the clip's length"));
    for (int i = 0; i < 2; ++i) engine.Step(0.1f);
    // Two steps make 0.2 s, half of the 0.4 s clip, so the child has risen half of its 2 units.
    EXPECT_TRUE(Near(top->localPosition(), {0, 1, 0}));
}

TEST_F(AnimationTest, ADestroyedNodeStopsReceivingMidClip) {
    // The count lives in the test: the receiver is freed with its node at the end of
    // the frame that destroyed it.
    class Destroyer : public Behaviour, public AnimationEventReceiver {
    public:
        void OnAnimationEvent(const AnimationEvent&) override {
            ++*heard;
            // Destroys the node from inside the event call, at the clip's first event. The middle
            // and end events must then not arrive, which leaves the count at 1.
            Node::Destroy(node());
        }
        int* heard = nullptr;
    };
    int heard = 0;
    node->AddComponent<Destroyer>()->heard = &heard;
    // A weak handle can still be asked after the node has gone, while the fixture's raw node
    // pointer must not be used after the frames below.
    Weak<Node> watched(node);
    animation->AddClip(Pop(), "Pop");
    animation->Play("Pop");
    Frames(6);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(watched.Get());
}

}  // namespace
