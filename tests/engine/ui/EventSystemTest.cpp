/*
 * Builds small interface scenes and checks which element receives a press. A test places buttons
 * and blocks on canvases, sends touch or mouse events through the input queue (directly or with
 * Tap), steps the engine so the event system handles them, then compares the clicks list with the
 * button names expected, in order. That list is shared by a test's buttons and keeps growing until
 * cleared, so a later expectation also names the earlier clicks. Other tests skip the queue and
 * call the event system itself: RaycastAll for the hits from top to bottom, and PressAt, Press and
 * PressButton for presses made by code.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using namespace engine::test;

namespace {

// Screen 750 x 1334 at scale 1: a canvas position (x, y) is the screen point (375 + x, 667 + y).
constexpr Vector2 kCentre{375, 667};

// The canvas is made without a sorting order, and the tests below rely on it lying under canvases
// of order 2 and higher. The member's nullptr initialiser runs before the constructor body, so it
// does not overwrite the canvas assigned there.
class EventSystemTest : public UiTest {
protected:
    EventSystemTest() { canvas = MakeCanvas("Canvas"); }
    Node* root() { return canvas->node(); }
    Canvas* canvas = nullptr;
};

/// Records which pointer events reach its node.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    // Keeps the order of arrival, so a test can check that down comes before up and up before
    // click, not just that each came.
    std::vector<std::string> events;
};

// "Under" spans x -100 to 100 and "Over" -50 to 150. The point at x 60 is in both and goes to the
// later sibling; x -90 is only in "Under".
TEST_F(EventSystemTest, TheLaterSiblingLiesOnTopAndTakesThePress) {
    MakeButton("Under", root(), {0, 0}, {200, 200});
    MakeButton("Over", root(), {50, 0}, {200, 200});
    Tap(kCentre + Vector2{60, 0});   // both cover it
    Tap(kCentre + Vector2{-90, 0});  // only the first
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));
}

// The child reaches 50 units from the centre and the parent 150, so the tap at (120, 120) misses
// the child and falls to the parent.
TEST_F(EventSystemTest, AChildLiesOverItsParent) {
    Button* parent = MakeButton("Parent", root(), {0, 0}, {300, 300});
    MakeButton("Child", parent->node(), {0, 0}, {100, 100});
    Tap(kCentre);
    Tap(kCentre + Vector2{120, 120});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Child", "Parent"}));
}

// "OnFirst" is created last but sits on the canvas with the lowest order, so it must come last
// among the hits. Sibling order counts only inside one canvas.
TEST_F(EventSystemTest, AHigherSortingOrderWinsWhateverTheCreationOrder) {
    Canvas* top = MakeCanvas("Top", 6);
    Canvas* low = MakeCanvas("Low", 2);
    MakeButton("OnTop", top->node(), {0, 0}, {100, 100});
    MakeButton("OnLow", low->node(), {0, 0}, {100, 100});
    MakeButton("OnFirst", root(), {0, 0}, {100, 100});
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnTop"}));
    // RaycastAll reports what lies under the point on all three canvases, topmost first, while the
    // tap above reached only the first of these hits.
    const std::vector<RaycastResult> hits = events()->RaycastAll(kCentre);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].node->name(), "OnTop");
    EXPECT_EQ(hits[1].node->name(), "OnLow");
    EXPECT_EQ(hits[2].node->name(), "OnFirst");
}

TEST_F(EventSystemTest, OverlaysLieOverCameraCanvasesEvenWithALowerOrder) {
    Node* eye = Node::Create(engine, "UICamera");
    eye->SetPosition({1000, 1000, 1000});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    // Order 5 is above that of the fixture's overlay canvas, so sorting by order alone would give
    // the first tap to "CameraButton".
    Canvas* cameraCanvas = MakeCanvas("Normal", 5, RenderMode::ScreenSpaceCamera);
    cameraCanvas->worldCamera = camera;
    MakeButton("CameraButton", cameraCanvas->node(), {0, 0}, {100, 100});
    MakeButton("OverlayButton", root(), {0, 0}, {100, 100});
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"OverlayButton"}));
    // Without this the second expectation would also have to list the overlay's click.
    clicks.clear();
    // With the overlay inactive its button drops out of the ray cast, and the same screen point
    // now reaches the camera canvas.
    canvas->node()->SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"CameraButton"})) << "the camera canvas takes touches too";
}

TEST_F(EventSystemTest, AnElementThatIsNoRaycastTargetLetsThePressThrough) {
    MakeButton("Button", root(), {0, 0}, {100, 100});
    RectTransform* cover = MakeBlock("Cover", root(), {0, 0}, {300, 300});
    // The cover is later and larger than the button, so with the flag left on it would take the
    // press and, having no handler, the button would get no click.
    cover->node()->GetComponent<Block>()->raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

// The refusing button is on top at both points. Refusal means the search goes on to what lies
// below, not that the press is swallowed.
TEST_F(EventSystemTest, AFilterThatSaysNoMakesTheElementTransparent) {
    MakeButton("Below", root(), {0, 0}, {100, 100});
    Button* ignoring = MakeButton("Ignoring", root(), {0, 0}, {300, 300});
    ignoring->node()->AddComponent<RefuseTouches>();
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below"}));
    // At x 120 the point is past the edge of "Below" (50) but inside "Ignoring" (150). The list
    // stays as it was, so the refusing button does not get the press as a last resort either.
    Tap(kCentre + Vector2{120, 0});  // nothing below there
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below"}));
}

TEST_F(EventSystemTest, ADisabledFilterFiltersNothing) {
    MakeButton("Below", root(), {0, 0}, {100, 100});
    Button* cover = MakeButton("Cover", root(), {0, 0}, {300, 300});
    // The filter is still on the node but switched off, so the cover behaves like an ordinary
    // button and takes the press.
    cover->node()->AddComponent<RefuseTouches>()->SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cover"}));
}

// The filter sits on the panel only, yet "Inside" must be passed over as well: an element can be
// hit only if the filters on its ancestors agree.
TEST_F(EventSystemTest, AFilterOnAPanelCoversItsChildrenToo) {
    RectTransform* panel = MakeBlock("Panel", root(), {0, 0}, {300, 300});
    panel->node()->AddComponent<RefuseTouches>();
    MakeButton("Inside", panel->node(), {0, 0}, {100, 100});
    // Centred at y -200 and 600 tall, it spans y -500 to 100 and so still covers the tapped
    // centre.
    MakeButton("Below", root(), {0, -200}, {100, 600});
    // "Below" is later in the scene, so it is over the panel; move it under first.
    root()->GetChild(root()->childCount() - 1)->SetAsFirstSibling();
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below"}));
}

TEST_F(EventSystemTest, CanvasGroupsThatDoNotBlockRaycastsLetPressesThrough) {
    MakeButton("Below", root(), {0, 0}, {100, 100});
    Button* over = MakeButton("Over", root(), {0, 0}, {100, 100});
    auto* group = over->node()->AddComponent<CanvasGroup>();
    // The flag is read at each press: setting it back to true before the second tap is enough for
    // "Over" to take touches again, with nothing rebuilt.
    group->blocksRaycasts = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below"}));
    group->blocksRaycasts = true;
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Over"}));
}

// The panel's group lets presses through, and its children would normally follow.
// ignoreParentGroups cuts "Own" off from that, so only the group on its own node counts, and that
// one blocks by default.
TEST_F(EventSystemTest, AGroupThatIgnoresItsParentsIsNotBlockedByThem) {
    RectTransform* panel = MakeBlock("Panel", root(), {0, 0}, {300, 300});
    panel->node()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Button* own = MakeButton("Own", panel->node(), {0, 0}, {100, 100});
    own->node()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Own"}));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(own->node()));
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(panel->node()));
}

// Being locked is different from being transparent: the ray cast still stops at "Locked", so
// "Below" gets nothing. Press() called from code is refused too, and reports it by returning
// false.
TEST_F(EventSystemTest, ANonInteractableButtonGetsNothingAndShieldsWhatIsBelow) {
    MakeButton("Below", root(), {0, 0}, {100, 100});
    Button* locked = MakeButton("Locked", root(), {0, 0}, {100, 100});
    locked->interactable = false;
    Tap(kCentre);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(locked->Press());
}

TEST_F(EventSystemTest, AGroupThatIsNotInteractableLocksItsButtons) {
    RectTransform* panel = MakeBlock("Panel", root(), {0, 0}, {300, 300});
    auto* group = panel->node()->AddComponent<CanvasGroup>();
    // The button's own interactable flag stays true; the lock comes from the group above it. That
    // is why both IsInteractable and the selection state must take the parents into account, and
    // why freeing the group frees the button.
    group->interactable = false;
    Button* button = MakeButton("Button", panel->node(), {0, 0}, {100, 100});
    Tap(kCentre);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    group->interactable = true;
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(EventSystemTest, PressAndReleaseOnDifferentElementsDoNotClick) {
    Button* a = MakeButton("A", root(), {-100, 0}, {100, 100});
    MakeButton("B", root(), {100, 0}, {100, 100});
    // The finger travels 200 pixels, so a threshold of 1000 keeps the movement from counting as a
    // drag and leaves only the press and release to judge.
    events()->pixelDragThreshold = 1000;  // nobody drags here anyway
    input().queue().PushTouchDown(0, kCentre + Vector2{-100, 0});
    // The press needs a frame of its own here, so that "A" can be seen held before the finger
    // leaves it.
    engine.Step(1 / 60.0f);
    EXPECT_TRUE(a->isPointerDown());
    input().queue().PushTouchMove(0, kCentre + Vector2{100, 0});
    // The release happens over "B", which never had the press, so it gets no click; "A" had the
    // press but not the release above it, so it gets none either.
    input().queue().PushTouchUp(0, kCentre + Vector2{100, 0});
    engine.Step(1 / 60.0f);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(a->isPointerDown()) << "the pressed button hears the release wherever it happens";
}

TEST_F(EventSystemTest, APressReleasedBackOnTheSameElementClicks) {
    MakeButton("A", root(), {0, 0}, {100, 100});
    input().queue().PushTouchDown(0, kCentre);
    engine.Step(1 / 60.0f);
    // 200 pixels to the right is well outside the button, whose edge is 50 from its centre. The
    // frame stepped here lets the event system see the finger away before it returns to 5 pixels
    // off the centre.
    input().queue().PushTouchMove(0, kCentre + Vector2{200, 0});
    engine.Step(1 / 60.0f);
    input().queue().PushTouchMove(0, kCentre + Vector2{5, 0});
    input().queue().PushTouchUp(0, kCentre + Vector2{5, 0});
    engine.Step(1 / 60.0f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"})) << "no drag handler, so moving away does not cancel";
}

// Both events wait in the queue for the same Step. Looking only at the finger's state at the end
// of the frame would miss the tap, so the events have to be handled one by one.
TEST_F(EventSystemTest, ATapThatBeginsAndEndsInOneFrameClicks) {
    MakeButton("A", root(), {0, 0}, {100, 100});
    input().queue().PushTouchDown(0, kCentre);
    input().queue().PushTouchUp(0, kCentre);
    engine.Step(1 / 60.0f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

// A cancel ends the press without a click, but the button must still leave its pressed state, or
// it would stay held with no finger on it.
TEST_F(EventSystemTest, ACancelledTouchDoesNotClick) {
    Button* a = MakeButton("A", root(), {0, 0}, {100, 100});
    input().queue().PushTouchDown(0, kCentre);
    engine.Step(1 / 60.0f);
    input().queue().PushTouchCancel(0);
    engine.Step(1 / 60.0f);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(a->isPointerDown());
}

TEST_F(EventSystemTest, TheMouseClicksWhenNoFingerIsDown) {
    MakeButton("A", root(), {0, 0}, {100, 100});
    input().queue().PushMouseDown(0, kCentre);
    engine.Step(1 / 60.0f);
    input().queue().PushMouseUp(0, kCentre);
    engine.Step(1 / 60.0f);
    input().queue().PushMouseDown(1, kCentre);  // the right button presses nothing
    engine.Step(1 / 60.0f);
    input().queue().PushMouseUp(1, kCentre);
    engine.Step(1 / 60.0f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

// The icon is the topmost hit but handles nothing, so the press climbs to the panel's Recorder.
// Release and click have to reach that same node, in this order.
TEST_F(EventSystemTest, ThePressGoesToTheNearestHandlerUpTheHierarchy) {
    RectTransform* panel = MakeBlock("Panel", root(), {0, 0}, {300, 300});
    auto* recorder = panel->node()->AddComponent<Recorder>();
    MakeBlock("Icon", panel->node(), {0, 0}, {50, 50});  // drawn, no handler of its own
    Tap(kCentre);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, IsPointerOverGameObjectFollowsThePointer) {
    MakeBlock("Panel", root(), {0, 0}, {100, 100});
    // Without an argument the query is about the mouse; with one it is about the finger of that
    // id. The panel covers 325 to 425 by 617 to 717 on the screen, so (10, 10) is clear of it.
    input().queue().PushMouseMove(kCentre);
    engine.Step(1 / 60.0f);
    EXPECT_TRUE(events()->IsPointerOverGameObject());
    input().queue().PushMouseMove({10, 10});
    engine.Step(1 / 60.0f);
    EXPECT_FALSE(events()->IsPointerOverGameObject());

    input().queue().PushTouchDown(4, kCentre);
    engine.Step(1 / 60.0f);
    EXPECT_TRUE(events()->IsPointerOverGameObject(4));
    input().queue().PushTouchMove(4, {10, 10});
    engine.Step(1 / 60.0f);
    EXPECT_FALSE(events()->IsPointerOverGameObject(4));
    // Move and lift share a frame. The finger's last position must be kept until that frame is
    // over, so code that asks during the frame of the release still gets an answer; the next Step
    // forgets the finger.
    input().queue().PushTouchMove(4, kCentre);
    input().queue().PushTouchUp(4, kCentre);
    engine.Step(1 / 60.0f);
    EXPECT_TRUE(events()->IsPointerOverGameObject(4)) << "still known in the frame the finger lifts";
    engine.Step(1 / 60.0f);
    EXPECT_FALSE(events()->IsPointerOverGameObject(4));
    EXPECT_FALSE(events()->IsPointerOverGameObject(9)) << "a finger that never touched";
}

// Hovering obeys the same raycastTarget flag as pressing, so a label that ignores touches does not
// make the pointer count as over the interface.
TEST_F(EventSystemTest, ElementsThatAreNoRaycastTargetsAreNotOverTheInterface) {
    MakeBlock("Text", root(), {0, 0}, {100, 100})->node()->GetComponent<Block>()->raycastTarget = false;
    input().queue().PushMouseMove(kCentre);
    engine.Step(1 / 60.0f);
    EXPECT_FALSE(events()->IsPointerOverGameObject());
}

// The two switches are tried one at a time: first the raycaster is off with the canvas on, then
// the reverse. Either alone must stop the touch, and the list is checked once after both taps.
TEST_F(EventSystemTest, AHiddenCanvasTakesNoTouches) {
    MakeButton("A", root(), {0, 0}, {100, 100});
    root()->GetComponent<GraphicRaycaster>()->SetEnabled(false);  // a hidden window's receiver
    Tap(kCentre);
    root()->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    root()->GetComponent<Canvas>()->SetEnabled(false);
    Tap(kCentre);
    EXPECT_TRUE(clicks.empty());
}

// The viewport spans x -100 to 100 and the button -300 to 300. x 50 is inside both; x 250 is on
// the button but cut away by the mask, so what cannot be seen cannot be pressed.
TEST_F(EventSystemTest, OutsideAMaskNothingIsHit) {
    RectTransform* viewport =
        MakeRect("Viewport", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    viewport->node()->AddComponent<RectMask2D>();
    MakeButton("Long", viewport->node(), {0, 0}, {600, 100});
    Tap(kCentre + Vector2{50, 0});
    Tap(kCentre + Vector2{250, 0});  // on the button, outside the viewport
    EXPECT_EQ(clicks, (std::vector<std::string>{"Long"}));
}

// The button spans x -1125 to 1875 on the screen, so it covers both points. Only the screen's own
// limits can make x -5 come back empty.
TEST_F(EventSystemTest, PointsOutsideTheScreenHitNothing) {
    MakeButton("Huge", root(), {0, 0}, {3000, 3000});
    EXPECT_TRUE(events()->RaycastAll({-5, 100}).empty());
    EXPECT_FALSE(events()->RaycastAll({5, 100}).empty());
}

// PressAt returns the node that took the press, or nullptr if nobody handled it. A block on top
// without a handler gives nullptr instead of passing the press down, and the click list still
// holds just the first press.
TEST_F(EventSystemTest, PressAtGoesThroughTheSameRayCast) {
    Button* button = MakeButton("Button", root(), {0, 0}, {100, 100});
    EXPECT_EQ(events()->PressAt(kCentre), button->node());
    MakeBlock("Cover", root(), {0, 0}, {100, 100});
    EXPECT_EQ(events()->PressAt(kCentre), nullptr) << "the cover takes it and has no handler";
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(EventSystemTest, PressTapsTheButtonWhereItShows) {
    // Lands around screen point (575, 367), away from the centre, so Press has to work out the
    // position from the button's rectangle.
    Button* button = MakeButton("Button", root(), {200, -300}, {80, 40});
    EXPECT_TRUE(events()->Press(button));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

// Press acts like a finger at the button's place and does not call the button directly. The cover
// is really clicked, and false says only that the requested button did not take it.
TEST_F(EventSystemTest, PressOnACoveredButtonGoesToTheCover) {
    Button* button = MakeButton("Button", root(), {0, 0}, {100, 100});
    MakeButton("Cover", root(), {0, 0}, {300, 300});
    EXPECT_FALSE(events()->Press(button));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cover"}));
    EXPECT_TRUE(Logged(LogLevel::Warning, "did not take the press; it went to \"Cover\""));
}

TEST_F(EventSystemTest, PressUsesTheVisiblePartOfAButtonHalfOffTheScreen) {
    // Spans x 700 to 800 on a screen 750 wide, which puts its centre right on the edge. Press has
    // to aim inside the visible strip from 700 to 750.
    Button* button = MakeButton("Button", root(), {375, 0}, {100, 100});  // centred on the right edge
    EXPECT_TRUE(events()->Press(button));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(EventSystemTest, PressRefusesHiddenLockedAndMissingButtons) {
    // Its centre is at screen x 2375, so no part of it is on the 750 wide screen.
    Button* off = MakeButton("Off", root(), {2000, 0}, {100, 100});
    Button* locked = MakeButton("Locked", root(), {0, 0}, {100, 100});
    locked->interactable = false;
    Button* inactive = MakeButton("Inactive", root(), {0, 200}, {100, 100});
    inactive->node()->SetActive(false);
    EXPECT_FALSE(events()->Press(off));
    EXPECT_FALSE(events()->Press(locked));
    EXPECT_FALSE(events()->Press(inactive));
    // A null button is refused like the others but logged as an error, where the three unusable
    // buttons give warnings that name the button and the reason.
    EXPECT_FALSE(events()->Press(nullptr));
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(Logged(LogLevel::Warning, "\"Off\" has no visible part"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "\"Locked\" is not interactable"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "\"Inactive\" is not active"));
    EXPECT_TRUE(Logged(LogLevel::Error, "no button to press"));
}

TEST_F(EventSystemTest, PressButtonPicksTheTopmostInteractableButtonOfThatName) {
    Canvas* dialog = MakeCanvas("Dialog", 5);
    Button* low = MakeButton("btnClose", root(), {-200, 0}, {100, 100});
    Button* high = MakeButton("btnClose", dialog->node(), {200, 0}, {100, 100});
    // Both buttons record the same name, so this second listener tells which one was clicked.
    // Listeners run in the order they were added, hence the name first and "dialog" or "main"
    // after it.
    high->onClick.AddListener([this] { clicks.push_back("dialog"); });
    low->onClick.AddListener([this] { clicks.push_back("main"); });
    EXPECT_TRUE(events()->PressButton("btnClose"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnClose", "dialog"}));
    clicks.clear();
    // A locked button is skipped in the search by name, so the press moves on to the one on the
    // lower canvas, unlike Press, which refuses a locked button outright.
    high->interactable = false;
    EXPECT_TRUE(events()->PressButton("btnClose"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnClose", "main"}));
    EXPECT_FALSE(events()->PressButton("btnMissing"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "there is no active button \"btnMissing\""));
}

TEST_F(EventSystemTest, OnlyOneEventSystemWorks) {
    MakeButton("A", root(), {0, 0}, {100, 100});
    // The warning comes as soon as the second component is added. If both systems handled the
    // queue, the tap below would be recorded twice.
    Node::Create(engine, "Second")->AddComponent<EventSystem>();
    EXPECT_TRUE(Logged(LogLevel::Warning, "the scene has one already"));
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"})) << "one click, not two";
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsButtonDoesNotBreakTheFrame) {
    Button* button = MakeButton("A", root(), {0, 0}, {100, 100});
    // Runs after the listener that records the name, in the middle of the click's delivery. The
    // captured pointer is valid there because the listener belongs to the button itself and runs
    // only when that button is clicked. The second tap must find nothing.
    button->onClick.AddListener([button] { Node::Destroy(button->node()); });
    Tap(kCentre);
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(EventSystemTest, TheButtonShowsItsPressedAndDisabledShades) {
    Button* button = MakeButton("A", root(), {0, 0}, {100, 100});
    auto* block = button->node()->GetComponent<Block>();
    engine.Step(1 / 60.0f);
    EXPECT_EQ(block->tint(), button->normalColor);
    input().queue().PushTouchDown(0, kCentre);
    engine.Step(1 / 60.0f);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(block->tint(), button->pressedColor);
    input().queue().PushTouchUp(0, kCentre);
    engine.Step(1 / 60.0f);
    EXPECT_EQ(block->tint(), button->normalColor);
    // The flag is a plain field, so the tint is checked only after the next Step has given the
    // button a chance to notice the change.
    button->interactable = false;
    engine.Step(1 / 60.0f);
    EXPECT_EQ(block->tint(), button->disabledColor);
    EXPECT_FLOAT_EQ(block->GetDrawColor().a, button->disabledColor.a);
}

// Finger 1 holds "Held" while finger 2 taps "Off", whose listener deactivates the event system's
// node during the click. The system must then release the other finger's press and drop its
// pointer data, or "Held" would stay pressed with nobody left to deliver the release.
TEST_F(EventSystemTest, AHandlerThatSwitchesTheEventSystemOffLetsGoOfEverything) {
    Button* held = MakeButton("Held", root(), {-100, 0}, {100, 100});
    Button* off = MakeButton("Off", root(), {100, 0}, {100, 100});
    off->onClick.AddListener([this] { events()->node()->SetActive(false); });
    // Taken now because the engine no longer reports an event system once its node is inactive,
    // and the last check still needs the object.
    EventSystem* system = events();
    input().queue().PushTouchDown(1, kCentre + Vector2{-100, 0});
    engine.Step(1 / 60.0f);
    ASSERT_TRUE(held->isPointerDown());
    input().queue().PushTouchDown(2, kCentre + Vector2{100, 0});
    input().queue().PushTouchUp(2, kCentre + Vector2{100, 0});
    engine.Step(1 / 60.0f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Off"}));
    EXPECT_FALSE(held->isPointerDown()) << "the other finger's press was let go";
    EXPECT_EQ(EventSystem::Of(engine), nullptr);
    EXPECT_EQ(system->GetPointerData(1), nullptr);
}

}  // namespace
