/*
 * Turns each frame's touches into pointer, click, drag, hover and text events on UI objects.
 * PollInput sends typed text to the selected object, then ProcessTouches updates the canvases,
 * raycasts each finger and passes its PointerEventData through Press, EnterExit and Drag, or
 * through Release at the end. That record lives in pointers_ from the first report of a finger to
 * its last, so each step relies on what earlier ones stored. Handlers run in the middle of these
 * steps and can change the state, which is why several values are read again after a call.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <set>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_update.h"

namespace engine::ui {

namespace {

// Collects hits topmost first: children are visited last to first and before their parent, the
// reverse of drawing order. An inactive object ends the walk for its whole subtree.
void Visit(GameObject* go, Vec2 screen, bool blocks, Canvas* canvas,
           std::vector<RaycastResult>& hits) {
  if (!go->IsAlive() || !go->activeInHierarchy()) return;
  for (CanvasGroup* cg : go->GetComponents<CanvasGroup>()) {
    if (!cg->enabled()) continue;
    // A group that ignores its parents starts afresh: under a parent with false, its own true
    // makes the objects below it hittable again.
    blocks = cg->ignoreParentGroups() ? cg->blocksRaycasts() : (blocks && cg->blocksRaycasts());
  }
  if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
    // A point outside the mask rules out the object itself and everything below it.
    if (!mask->ScreenRect().Contains(screen)) return;
  }
  auto& kids = go->children();
  for (size_t i = kids.size(); i-- > 0;) Visit(kids[i].get(), screen, blocks, canvas, hits);
  // Tested only after the children, since a group further down may have turned blocking back on
  // for itself.
  if (!blocks) return;
  for (Graphic* g : go->GetComponents<Graphic>()) {
    if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
    if (!g->HitTest(screen)) continue;
    hits.push_back({go, canvas, canvas->ScreenToWorld(screen), screen});
    // One hit per object is enough, even if several of its graphics contain the point.
    break;
  }
}

// The search includes a and b themselves, so an object and its descendant share the upper one.
// Null means separate trees or a null argument.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

// The nearest object from `go` up whose drag handler takes drags (and, given a probe, this one).
GameObject* DragTarget(GameObject* go, const PointerEventData* probe) {
  for (GameObject* g = go; g; g = g->parent()) {
    DragHandler* h = HandlerOn<DragHandler>(g);
    if (h && h->TakesDrags() && (!probe || h->AcceptsDrag(*probe))) return g;
  }
  return nullptr;
}

// The outermost object from `go` up whose drag handler claims this drag, or null.
GameObject* ClaimingTarget(GameObject* go, const PointerEventData& probe) {
  GameObject* claimer = nullptr;
  for (GameObject* g = go; g; g = g->parent()) {
    DragHandler* h = HandlerOn<DragHandler>(g);
    // Keeps overwriting on the way up, so the last claimer found, the outermost, wins.
    if (h && h->TakesDrags() && h->ClaimsDrag(probe)) claimer = g;
  }
  return claimer;
}

bool PastThreshold(Vec2 press, Vec2 now, float threshold, bool useThreshold) {
  if (!useThreshold) return true;
  // Compares squares to avoid a root: with threshold 10, a move of (6, 8) gives 100 against 100
  // and passes.
  return (press - now).SqrLength() >= threshold * threshold;
}

}  // namespace

EventSystem* EventSystem::current() {
  App* app = App::CurrentOrNull();
  return app ? app->GetModule<EventSystem>() : nullptr;
}

EventSystem& EventSystem::Ensure(App& app) {
  if (auto* es = app.GetModule<EventSystem>()) return *es;
  return *app.AddModule(std::make_unique<EventSystem>());
}

bool EventSystem::IsPointerOverUi(int fingerId) {
  EventSystem* es = current();
  return es && es->IsPointerOverGameObject(fingerId);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
  std::vector<RaycastResult> hits;
  auto canvases = Canvas::AllInDrawOrder();
  // Walks the canvases from last drawn to first, so the front hit is the topmost one on screen.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    Visit((*it)->gameObject(), screen, true, *it, hits);
  return hits;
}

RaycastResult EventSystem::Raycast(Vec2 screen) const {
  auto hits = RaycastAll(screen);
  return hits.empty() ? RaycastResult{} : hits.front();
}

// Answers from the last ProcessTouches call rather than a new raycast; a finger absent from that
// call gives false.
bool EventSystem::IsPointerOverGameObject(int fingerId) const {
  auto it = overThisFrame_.find(fingerId);
  return it != overThisFrame_.end() && it->second;
}

bool EventSystem::IsPointerOverGameObject() const {
  for (auto& [id, over] : overThisFrame_)
    if (over) return true;
  return false;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selected_.get() == go) return;
  GameObject* old = selected_.get();
  // Stored before OnDeselect runs, so the handler already sees the new selection. If it selects
  // something else, the check below skips the outdated OnSelect.
  selected_ = go;
  if (old) Execute<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
  if (go && selected_.get() == go)
    Execute<SelectHandler>(go, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::SubmitText(const std::string& utf8) {
  if (GameObject* s = selected_.get())
    Execute<TextInputHandler>(s, [&](TextInputHandler& h) { h.OnTextInput(utf8); });
}
void EventSystem::SubmitBackspace() {
  if (GameObject* s = selected_.get())
    Execute<TextInputHandler>(s, [](TextInputHandler& h) { h.OnBackspace(); });
}
void EventSystem::SubmitReturn() {
  if (GameObject* s = selected_.get())
    Execute<TextInputHandler>(s, [](TextInputHandler& h) { h.OnSubmit(); });
}

// Text goes first, so it reaches the object selected before this frame's touches can move the
// selection.
void EventSystem::PollInput() {
  if (!Input::inputString().empty()) SubmitText(Input::inputString());
  if (Input::GetKeyDown(Key::Backspace)) SubmitBackspace();
  if (Input::GetKeyDown(Key::Return)) SubmitReturn();
  ProcessTouches(Input::touches());
}

void EventSystem::ProcessTouches(const std::vector<Touch>& touches) {
  // Rectangles have to be current before any raycast, or touches would be tested against the
  // previous layout.
  UpdateCanvases();
  overThisFrame_.clear();
  std::set<int> seen;
  for (const Touch& t : touches) {
    seen.insert(t.fingerId);
    bool began = t.phase == TouchPhase::Began;
    bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    auto found = pointers_.find(t.fingerId);
    if (found == pointers_.end()) {
      // A finger we never saw go down (it began over nothing we tracked) starts here.
      if (ended) {
        // Only the over-UI answer is recorded; with no press on record there is nothing to release
        // or click.
        overThisFrame_[t.fingerId] = Raycast(t.position).valid();
        continue;
      }
      found = pointers_.emplace(t.fingerId, PointerEventData{}).first;
      found->second.pointerId = t.fingerId;
      found->second.position = t.position;
      // Whatever phase was reported, the first sight of a finger is handled as a press.
      began = true;
    }
    PointerEventData& p = found->second;
    // Going from (100, 200) to (104, 198) gives (4, -2); a new press gives zero. It must be worked
    // out before position is overwritten.
    p.delta = began ? Vec2{} : t.position - p.position;
    p.position = t.position;
    p.pointerCurrentRaycast = Raycast(t.position);
    GameObject* over = p.pointerCurrentRaycast.gameObject;
    overThisFrame_[t.fingerId] = over != nullptr;
    if (began) Press(p, over);
    // The ending report never starts or moves a drag, so a finger that passes the threshold only
    // in that report can still click.
    if (!ended) {
      EnterExit(p, over);
      Drag(p);
    } else {
      Release(p, over, t.phase == TouchPhase::Canceled);
      pointers_.erase(t.fingerId);
    }
  }
  // Fingers that vanished without an end (focus lost, input reset) are let go without a click.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    Release(it->second, nullptr, true);
    it = pointers_.erase(it);
  }
}

void EventSystem::Press(PointerEventData& p, GameObject* over) {
  p.eligibleForClick = true;
  p.delta = {};
  p.dragging = false;
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;

  // Pressing the selected object, or a child whose nearest select handler it is, keeps the
  // selection; pressing elsewhere clears it. This comes before pointer-down, so that handler can
  // make a new selection.
  if (selected_ && HandlerObject<SelectHandler>(over) != selected_.get())
    SetSelectedGameObject(nullptr);
  EnterExit(p, over);

  GameObject* pressed = ExecuteHierarchy<PointerDownHandler>(
      over, [&](PointerDownHandler& h) { h.OnPointerDown(p); });
  // Without a pointer-down handler the nearest click handler becomes the pressed object, so
  // objects that handle only clicks still work.
  if (!pressed) pressed = HandlerObject<PointerClickHandler>(over);
  p.pointerPress = pressed;
  p.rawPointerPress = over;
  // No probe yet: the direction of the movement is unknown at press time, so this is only a first
  // candidate.
  p.pointerDrag = DragTarget(over, nullptr);
  if (GameObject* d = p.pointerDrag.get())
    Execute<InitializePotentialDragHandler>(
        d, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Drag(PointerEventData& p) {
  if (!p.pointerDrag) return;
  bool moving = !(p.delta == Vec2{});
  if (!p.dragging) {
    if (!PastThreshold(p.pressPosition, p.position, dragThreshold_, p.useDragThreshold)) return;
    // The nearest drag handler that wants a movement like this one takes the drag.
    PointerEventData probe = p;
    // Handlers judge the whole travel since the press, not the last step: from (100, 100) to (103,
    // 112) they see (3, 12), a mostly vertical move.
    probe.delta = p.position - p.pressPosition;
    GameObject* candidate = p.pointerDrag.get();
    // Order of choice: the outermost handler that claims the drag, then the nearest that accepts
    // it, then the candidate from the press.
    GameObject* target = ClaimingTarget(candidate, probe);
    if (!target) target = DragTarget(candidate, &probe);
    if (!target) target = candidate;
    // Press prepared only the candidate, so a different target gets its initialize call here,
    // before OnBeginDrag.
    if (target != candidate)
      Execute<InitializePotentialDragHandler>(
          target, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    p.pointerDrag = target;
    Execute<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(p); });
    p.dragging = true;
    // Makes OnDrag follow OnBeginDrag in the same call even if this frame's delta is zero, as when
    // a handler turned the threshold off during the press.
    moving = true;
  }
  if (!p.dragging || !moving) return;
  // A drag takes the pointer from the control that was pressed.
  if (p.pointerPress && p.pointerPress.get() != p.pointerDrag.get()) {
    Execute<PointerUpHandler>(p.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(p); });
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  if (GameObject* d = p.pointerDrag.get())
    Execute<DragHandler>(d, [&](DragHandler& h) { h.OnDrag(p); });
}

// Sends pointer-up, then the click, then end-drag, and clears the press state last because the
// handlers receive it through p. A cancelled release still sends pointer-up and end-drag, but no
// click.
void EventSystem::Release(PointerEventData& p, GameObject* over, bool canceled) {
  if (GameObject* pressed = p.pointerPress.get()) {
    Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickHandler = HandlerObject<PointerClickHandler>(over);
    // The click needs the release to land on the pressed object's own click handler. pointerPress
    // is read again because OnPointerUp may have changed it.
    if (!canceled && p.eligibleForClick && clickHandler == pressed &&
        p.pointerPress.get() == pressed) {
      p.clickCount += 1;
      p.clickTime = Time::unscaledTime();
      Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(p); });
    }
  }
  if (p.dragging)
    if (GameObject* d = p.pointerDrag.get())
      Execute<EndDragHandler>(d, [&](EndDragHandler& h) { h.OnEndDrag(p); });
  p.eligibleForClick = false;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  p.pointerDrag = nullptr;
  p.dragging = false;
  // A lifted finger hovers over nothing, so whatever it had entered gets its exit.
  EnterExit(p, nullptr);
}

void EventSystem::EnterExit(PointerEventData& p, GameObject* newEnter) {
  if (!newEnter || !p.pointerEnter) {
    // Iterates over a copy, so a handler that changes p.hovered does not disturb the loop.
    auto hovered = p.hovered;
    for (auto& h : hovered)
      if (GameObject* g = h.get())
        Execute<PointerExitHandler>(g, [&](PointerExitHandler& x) { x.OnPointerExit(p); });
    p.hovered.clear();
    if (!newEnter) {
      p.pointerEnter = nullptr;
      return;
    }
  }
  if (p.pointerEnter.get() == newEnter) return;
  GameObject* old = p.pointerEnter.get();
  // Shared ancestors get no events: moving from a label in row A to row B of one list exits the
  // label and row A, enters row B and leaves the list alone.
  GameObject* root = CommonRoot(old, newEnter);
  for (GameObject* t = old; t && t != root; t = t->parent()) {
    Execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(p); });
    p.hovered.erase(std::remove_if(p.hovered.begin(), p.hovered.end(),
                                   [t](const Ref<GameObject>& r) { return r.get() == t || !r; }),
                    p.hovered.end());
  }
  p.pointerEnter = newEnter;
  // Enters from the innermost object outwards, adding each to hovered so that a later exit can
  // find it.
  for (GameObject* t = newEnter; t && t != root; t = t->parent()) {
    Execute<PointerEnterHandler>(t, [&](PointerEnterHandler& x) { x.OnPointerEnter(p); });
    p.hovered.emplace_back(t);
  }
}

// Drops the pointers and the selection silently: no pointer-up, exit or deselect events are sent.
void EventSystem::Shutdown() {
  overlay_.Disconnect();
  pointers_.clear();
  overThisFrame_.clear();
  selected_ = nullptr;
}

}  // namespace engine::ui
