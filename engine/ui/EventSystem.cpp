/*
 * Turns input into pointer events once a frame and delivers them to handlers on nodes. Process
 * reads the pointers; ProcessPointer casts a ray for each and then runs press, drag and release,
 * in that order, on the record kept for it in pointers_. That record carries the pressed node, the
 * drag node and the click eligibility from frame to frame. Handlers may destroy or disable things,
 * this component included, so nodes are held weakly and looked up again after handlers run.
 * Scripted taps use the same press and release steps on a temporary record.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A null on either side is no match, so a hit whose node has gone is passed over.
bool IsAtOrBelow(const Node* node, const Node* ancestor) {
    return node && ancestor && (node == ancestor || node->IsChildOf(ancestor));
}

}  // namespace

// Finding ---------------------------------------------------------------------------

EventSystem* EventSystem::current() {
    const Engine* engine = Engine::Current();
    return engine ? Of(*engine) : nullptr;
}

EventSystem* EventSystem::Of(const Engine& engine) {
    const std::vector<EventSystem*>& enabled = engine.activeEventSystems();
    // The system enabled first is the one in charge; when it is disabled, the next in the list
    // takes its place.
    return enabled.empty() ? nullptr : enabled.front();
}

void EventSystem::OnEnable() {
    // Checked before this one joins the list; afterwards a lone system would find itself and warn.
    if (EventSystem* other = Of(engine()))
        Log::Warning(fmt::format("EventSystem \"{}\": the scene has one already (\"{}\"); this one stays idle",
                                 node()->name(), other->node()->name()));
    engine().activeEventSystems().push_back(this);
    engine().input();  // its hook first, so input is applied before this one reads it
    hookId_ = engine().AddFrameHook(FramePhase::Input, [this] { Process(); });
}

void EventSystem::OnDisable() {
    engine().RemoveFrameHook(hookId_);
    hookId_ = 0;
    std::erase(engine().activeEventSystems(), this);
    // Clearing pointers_ in the middle of Process would leave the record reference its methods are
    // working on dangling.
    if (!processing_) ReleaseAll();  // else Process does it once its handlers have returned
}

// Releases as cancelled, so held pointers send their pointer up and drag end but no click.
void EventSystem::ReleaseAll() {
    // Whatever is held is let go, so no control stays pressed.
    for (auto& [id, data] : pointers_)
        if (data.pressed) ProcessRelease(data, true);
    pointers_.clear();
}

// Ray casts ----------------------------------------------------------------------------

bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    // The render tier outranks everything else: a tier 1 hit with sorting order 0 comes before a
    // tier 0 hit with sorting order 50.
    if (a.renderTier != b.renderTier) return a.renderTier > b.renderTier;
    const GraphicRaycaster* ma = a.module.Get();
    const GraphicRaycaster* mb = b.module.Get();
    if (ma != mb) {
        // Camera depth and distance are compared in tier 0 only; tier 1 hits have no event camera
        // and carry 0 for both.
        if (a.renderTier == 0 && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.renderTier == 0 && a.distance != b.distance) return a.distance < b.distance;
        if (ma && mb) return Canvas::SceneOrderLess(mb->node(), ma->node());  // the later canvas draws on top
    }
    // Hits of one raycaster can still differ in sorting order, because it also collects nested
    // canvases that have no receiver of their own. After that the higher depth wins: of elements
    // numbered 3 and 7, number 7 comes first.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    // A copy: a receiver's raycast may not enable or disable another, but stays safe if it does.
    const std::vector<GraphicRaycaster*> raycasters = engine().activeGraphicRaycasters();
    for (GraphicRaycaster* r : raycasters) {
        Weak<GraphicRaycaster> alive(r);
        if (alive) r->Raycast(screenPoint, results);
    }
    // A filter called during the casts may have destroyed a node that was already reported.
    std::erase_if(results, [](const RaycastResult& r) { return !r.node; });
    // Stable, so hits that compare equal keep the order in which they were collected.
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerCurrentRaycast.isValid();
}

// The result points into the map, so it holds only until that entry is erased, for instance after
// a lifted finger has left the touch list.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// The frame ---------------------------------------------------------------------------

void EventSystem::Process() {
    // An idle second system keeps its hook and returns here each frame. The flag also turns away a
    // handler that calls Process from inside the pass.
    if (Of(engine()) != this || processing_) return;
    Input& input = engine().input();
    input.Update();
    processing_ = true;
    ProcessPointers(input);
    // Destroyed objects are freed only at the end of the frame, so this is safe to finish.
    processing_ = false;
    if (!isActiveAndEnabled()) ReleaseAll();  // a handler switched the event system off
}

void EventSystem::ProcessPointers(const Input& input) {
    // A handler may destroy or disable this system, so stopped is asked after each pointer, before
    // the members are touched again.
    Weak<EventSystem> self(this);
    auto stopped = [&] { return !self || !isActiveAndEnabled(); };

    if (input.touchCount() > 0) {
        std::set<int> fingers;
        const std::vector<Touch> touches = input.touches();  // handlers must not see it change under them
        for (const Touch& t : touches) {
            fingers.insert(t.fingerId);
            auto [it, added] = pointers_.try_emplace(t.fingerId);
            if (added) it->second.pointerId = t.fingerId;
            ProcessPointer(it->second, t.position, t.beganThisFrame, t.endedThisFrame, t.phase == TouchPhase::Canceled);
            if (stopped()) return;
        }
        // Forgets fingers that are no longer listed. A record still marked as pressed is kept, so
        // that its pressed and dragged nodes are not lost, and negative ids are not touched.
        std::erase_if(pointers_, [&](const auto& entry) {
            return entry.first >= 0 && !fingers.contains(entry.first) && !entry.second.pressed;
        });
        return;
    }
    std::erase_if(pointers_, [](const auto& entry) { return entry.first >= 0 && !entry.second.pressed; });
    if (!input.mousePresent()) return;
    auto [it, added] = pointers_.try_emplace(PointerEventData::kMouseLeft);
    PointerEventData& mouse = it->second;
    ProcessPointer(mouse, input.mousePosition(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), false);
    if (stopped()) return;
    // The wheel comes after ProcessPointer because it goes to the node found by the ray cast made
    // there.
    const Vector2 wheel = input.mouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) {
        mouse.scrollDelta = wheel;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(mouse.pointerCurrentRaycast.node.Get(), mouse,
                                                        &IScrollHandler::OnScroll);
        // Reset so that later events on this record do not carry an old wheel movement; the record
        // lives in this object's map, hence the check.
        if (self) mouse.scrollDelta = {};
    }
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, bool canceled) {
    // A press counts as no movement. If the pointer was last at (100, 50) and a finger lands at
    // (300, 40), delta is (0, 0) and not (200, -10), so the jump cannot start a drag.
    data.delta = pressed ? Vector2{} : position - data.position;
    data.position = position;
    const std::vector<RaycastResult> hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Weak<EventSystem> self(this);
    // Press and release may both be set, and this order then gives a tap that begins and ends
    // within one frame all its events. The checks between the steps are needed because a handler
    // may destroy the owner of data.
    if (pressed) ProcessPress(data);
    if (!self) return;
    if (data.pressed) ProcessDrag(data);
    if (!self) return;
    if (released && data.pressed) ProcessRelease(data, canceled);
}

void EventSystem::ProcessPress(PointerEventData& data) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    // Set before the handlers run, so one of them can switch it off for this press; the first
    // movement then starts the drag.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Node* over = data.pointerCurrentRaycast.node.Get();
    data.rawPointerPress = over;
    Node* down = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    over = data.rawPointerPress.Get();  // a handler may have destroyed it
    // The node that took the pointer down is the press target even when it has no click handler.
    // If a child takes the down and its parent handles clicks, the release finds two different
    // nodes and sends no click.
    data.pointerPress = down ? down : ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    Node* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    data.pointerDrag = drag;
    if (drag) {
        using Handler = IInitializePotentialDragHandler;
        ExecuteEvents::Execute<Handler>(drag, data, &Handler::OnInitializePotentialDrag);
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    // A frame without movement sends nothing, even in the middle of a drag.
    if (!data.pointerDrag || data.delta.SqrMagnitude() == 0) return;
    if (!data.dragging) {
        // A negative setting counts as 0; squared below, -10 would otherwise act like 10.
        const float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
        // Both sides are squared, so no root is needed. With a threshold of 10, an offset of (6,
        // 7) gives 85 against 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && (data.position - data.pressPosition).SqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        // Set after the call, so OnBeginDrag still sees dragging as false.
        data.dragging = true;
    }
    // Looked up after OnBeginDrag, which may have destroyed either node.
    Node* drag = data.pointerDrag.Get();
    Node* press = data.pointerPress.Get();
    if (press != drag) {
        // Dragging takes the press away from the element under the finger: no click.
        if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        // With the press forgotten, ProcessRelease does not send a second pointer up.
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

Node* EventSystem::ProcessRelease(PointerEventData& data, bool canceled) {
    Node* clicked = nullptr;
    if (Node* press = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    // Fetched again, because OnPointerUp may have destroyed the pressed node.
    Node* press = data.pointerPress.Get();
    // The click handler is searched from what lies under the pointer now. Letting go over another
    // child of the same button still finds the button, while sliding off it finds something else
    // or null and gives no click.
    Node* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.node.Get());
    if (!canceled && press && press == clickHandler && data.eligibleForClick &&
        ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick))
        clicked = press;
    if (data.dragging && data.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    // Cleared after the handlers, which can therefore still read what was pressed and dragged. A
    // finger's record can be erased from pointers_ once pressed is false.
    data.pressed = false;
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    return clicked;
}

// Scripted presses --------------------------------------------------------------------

Node* EventSystem::PressAt(Vector2 screenPoint) {
    // A local record keeps the tap apart from fingers or a mouse button held at the time.
    // ProcessDrag is not called, so no drag begins.
    PointerEventData data;
    data.pointerId = PointerEventData::kScripted;
    data.position = screenPoint;
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    ProcessPress(data);
    // The release is cast again: the press may have changed what lies there.
    const std::vector<RaycastResult> after = RaycastAll(screenPoint);
    data.pointerCurrentRaycast = after.empty() ? RaycastResult{} : after.front();
    return ProcessRelease(data, false);
}

std::optional<Vector2> EventSystem::PressPointOf(const Node* node) {
    if (!node || !node->IsAlive()) return std::nullopt;
    Rect visible = RectTransform::ScreenRectOf(node);
    if (const Canvas* canvas = Canvas::RootCanvasOf(node)) {
        // Clipping comes before the centre is taken: a button from x 1000 to 1200 on a screen 1080
        // wide is visible from 1000 to 1080 and is pressed at x 1040.
        const Vector2 screen = canvas->screenSize();
        visible = Rect::Intersect(visible, {0, 0, screen.x, screen.y});
    }
    // The walk starts at the parent, so a mask on the node itself does not narrow its own press
    // point.
    for (const Node* n = node->parent(); n; n = n->parent()) {
        if (const Mask* m = n->GetComponent<Mask>(); m && m->isActiveAndEnabled())
            visible = Rect::Intersect(visible, m->GetScreenClipRect());
        if (const RectMask2D* m = n->GetComponent<RectMask2D>(); m && m->isActiveAndEnabled())
            visible = Rect::Intersect(visible, m->GetScreenClipRect());
    }
    if (visible.Empty()) return std::nullopt;
    return visible.center();
}

bool EventSystem::Press(Button* button) {
    if (!button || !button->IsAlive()) {
        Log::Error("EventSystem.Press: there is no button to press");
        return false;
    }
    // Copied now, because the tap may destroy the button and the last warning still needs the
    // name.
    const std::string name = button->node()->name();
    if (!button->isActiveAndEnabled()) {
        Log::Warning(fmt::format("EventSystem.Press: button \"{}\" is not active", name));
        return false;
    }
    if (!button->IsInteractable()) {
        Log::Warning(fmt::format("EventSystem.Press: button \"{}\" is not interactable", name));
        return false;
    }
    const std::optional<Vector2> point = PressPointOf(button->node());
    if (!point) {
        Log::Warning(fmt::format("EventSystem.Press: button \"{}\" has no visible part on the screen", name));
        return false;
    }
    Weak<Button> alive(button);
    bool fired = false;
    // The temporary listener tells whether this button's onClick ran, which the returned node
    // alone does not prove. It refers to a local variable, so it has to come off a living button
    // before this method returns.
    const int listener = button->onClick.AddListener([&fired] { fired = true; });
    Node* clicked = PressAt(*point);
    if (alive) button->onClick.RemoveListener(listener);
    if (!fired)
        Log::Warning(fmt::format("EventSystem.Press: button \"{}\" did not take the press; it went to {}", name,
                                 clicked ? "\"" + clicked->name() + "\"" : std::string("nothing")));
    return fired;
}

bool EventSystem::PressButton(std::string_view name) {
    Button* best = nullptr;
    RaycastResult bestHit;
    bool anyNamed = false;
    for (Button* b : engine().FindObjectsOfType<Button>()) {
        if (b->node()->name() != name || !b->isActiveAndEnabled()) continue;
        anyNamed = true;
        if (!b->IsInteractable()) continue;
        const std::optional<Vector2> point = PressPointOf(b->node());
        if (!point) continue;
        // Ranked by its own graphic's place in the ray cast at its press point.
        for (const RaycastResult& hit : RaycastAll(*point)) {
            // Hits come topmost first, so the first one at or below the button is its frontmost
            // graphic. Hits of other nodes are skipped, which means a covered button can be chosen
            // too; Press then finds that it did not fire and returns false.
            if (!IsAtOrBelow(hit.node.Get(), b->node())) continue;
            // Hits from separate casts are ranked by the same order as within one cast; on a tie
            // the button found earlier stays.
            if (!best || RaycastComparer(hit, bestHit)) {
                best = b;
                bestHit = hit;
            }
            break;
        }
    }
    if (!best) {
        if (anyNamed)
            Log::Warning(fmt::format("EventSystem.PressButton: no button \"{}\" is interactable and visible", name));
        else Log::Warning(fmt::format("EventSystem.PressButton: there is no active button \"{}\"", name));
        return false;
    }
    return Press(best);
}

}  // namespace engine
