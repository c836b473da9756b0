/*
 * Plays keyframed clips on an object and on those found by path from it, led by a state machine
 * read from JSON. FromJson builds a controller whose states and transitions refer to clips and
 * states by index, and Load shares one controller per resource path. An Animator holds its own
 * parameter values, current state and time. Each frame Advance moves the time, follows the
 * transitions that hold and lets ApplyPose write the clip's values to the objects.
 */
#include "engine/motion/animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

using json::Json;

// A missing key and a value of another type both read as empty, so callers need only one check.
std::string Str(const Json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

float Num(const Json& j, const char* key, float def) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? static_cast<float>(it->get<double>()) : def;
}

bool PropertyFromName(const std::string& n, AnimatedProperty& out) {
  static const std::pair<const char*, AnimatedProperty> kNames[] = {
      {"positionX", AnimatedProperty::PositionX}, {"positionY", AnimatedProperty::PositionY},
      {"scaleX", AnimatedProperty::ScaleX},       {"scaleY", AnimatedProperty::ScaleY},
      {"rotation", AnimatedProperty::Rotation},   {"colorR", AnimatedProperty::ColorR},
      {"colorG", AnimatedProperty::ColorG},       {"colorB", AnimatedProperty::ColorB},
      {"alpha", AnimatedProperty::Alpha},         {"active", AnimatedProperty::Active},
  };
  for (auto [name, p] : kNames)
    if (n == name) {
      out = p;
      return true;
    }
  return false;
}

// The colour a clip animates: the object's sprite renderer, else its UI graphic.
bool GetColor(GameObject* go, Color& out) {
  if (auto* s = go->GetComponent<SpriteRenderer>()) {
    out = s->color;
    return true;
  }
  if (auto* g = go->GetComponent<ui::Graphic>()) {
    out = g->color();
    return true;
  }
  return false;
}

// Must look for components in the same order as GetColor, or a colour would be read from one and
// written to the other.
void SetColor(GameObject* go, Color c) {
  if (auto* s = go->GetComponent<SpriteRenderer>()) {
    s->color = c;
  } else if (auto* g = go->GetComponent<ui::Graphic>()) {
    g->SetColor(c);
  }
}

}  // namespace

// Linear between keys and flat outside them. The keys must be in time order. With keys (0, 10) and
// (2, 20), time 0.5 gives 10 + 10 * 0.5 / 2 = 12.5.
float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().first) return keys.front().second;
  if (time >= keys.back().first) return keys.back().second;
  // Finds the first key later than time. The checks above leave time strictly between the first
  // and last key, so this key and the one before it both exist. Where two inner keys share a time,
  // the search passes both, and the curve steps to the second one's value.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const auto& k) { return t < k.first; });
  const auto& a = *(it - 1);
  const auto& b = *it;
  float span = b.first - a.first;
  return span > 0 ? a.second + (b.second - a.second) * (time - a.first) / span : b.second;
}

int AnimatorController::AddClip(AnimationClip clip) {
  clips.push_back(std::move(clip));
  return static_cast<int>(clips.size()) - 1;
}

int AnimatorController::AddState(const std::string& stateName, int clip, float speed) {
  states.push_back(AnimatorState{stateName, StringHash32(stateName), clip, speed});
  return static_cast<int>(states.size()) - 1;
}

void AnimatorController::AddParameter(const std::string& paramName, AnimatorParameterType type,
                                      float value) {
  parameters.push_back(AnimatorParameter{paramName, type, value});
}

// The first match wins, so of two states with the same name the second cannot be found by name.
int AnimatorController::FindState(uint32_t hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].hash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindClip(std::string_view clipName) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == clipName) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& j,
                                                                 const std::string& name) {
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  // A bad root gives an empty controller and not null; with no states in it, SetController enters
  // none and the animator stays idle.
  if (!j.is_object()) {
    spdlog::error("animator {}: not a JSON object", name);
    return c;
  }
  // The order of the sections matters: states look up clips by name and transitions look up
  // states, so each must find the earlier ones already added.
  if (auto it = j.find("clips"); it != j.end() && it->is_array())
    for (const Json& cj : *it) {
      if (!cj.is_object()) continue;
      // A negative length is raised to 0, and a clip of length 0 counts as finished from the
      // start.
      AnimationClip clip{Str(cj, "name"), std::max(0.0f, Num(cj, "length", 0)), false, {}};
      if (auto l = cj.find("loop"); l != cj.end() && l->is_boolean()) clip.loop = l->get<bool>();
      if (auto cv = cj.find("curves"); cv != cj.end() && cv->is_array())
        for (const Json& k : *cv) {
          AnimationCurve curve;
          if (!k.is_object() || !PropertyFromName(Str(k, "property"), curve.property)) {
            spdlog::warn("animator {}: clip {} has a curve of unknown property; skipped", name,
                         clip.name);
            continue;
          }
          curve.path = Str(k, "path");
          if (auto keys = k.find("keys"); keys != k.end() && keys->is_array())
            for (const Json& key : *keys)
              if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number())
                curve.keys.emplace_back(key[0].get<float>(), key[1].get<float>());
          // Evaluate relies on this order. The sort is stable because the file's order of keys
          // with equal times decides which value a step ends on.
          std::stable_sort(curve.keys.begin(), curve.keys.end(),
                           [](const auto& a, const auto& b) { return a.first < b.first; });
          // Evaluate answers 0 for a curve without keys, which would force the property to 0, so
          // such a curve is left out.
          if (!curve.keys.empty()) clip.curves.push_back(std::move(curve));
        }
      c->AddClip(std::move(clip));
    }
  if (auto it = j.find("parameters"); it != j.end() && it->is_array())
    for (const Json& pj : *it) {
      if (!pj.is_object()) continue;
      std::string type = Str(pj, "type");
      // A type that is missing or unknown reads as float.
      AnimatorParameterType t = type == "int"       ? AnimatorParameterType::Int
                                : type == "bool"    ? AnimatorParameterType::Bool
                                : type == "trigger" ? AnimatorParameterType::Trigger
                                                    : AnimatorParameterType::Float;
      // Parameters of every type are held as a float, so a JSON true becomes 1 and false 0.
      float v = Num(pj, "value", 0);
      if (auto b = pj.find("value"); b != pj.end() && b->is_boolean())
        v = b->get<bool>() ? 1.0f : 0.0f;
      c->AddParameter(Str(pj, "name"), t, v);
    }
  if (auto it = j.find("states"); it != j.end() && it->is_array())
    for (const Json& sj : *it) {
      if (!sj.is_object() || Str(sj, "name").empty()) continue;
      // A state whose clip is unknown is still added, with clip -1: transitions can pass through
      // it, but ApplyPose writes nothing while it is current.
      int clip = c->FindClip(Str(sj, "clip"));
      if (clip < 0 && !Str(sj, "clip").empty())
        spdlog::warn("animator {}: state {} names unknown clip", name, Str(sj, "name"));
      c->AddState(Str(sj, "name"), clip, Num(sj, "speed", 1));
    }
  if (auto it = j.find("transitions"); it != j.end() && it->is_array())
    for (const Json& tj : *it) {
      if (!tj.is_object()) continue;
      AnimatorTransition t;
      std::string from = Str(tj, "from");
      // Here -1 means any state, but FindState also answers -1 for a name it does not know, so the
      // check below looks at the name to tell the two apart.
      t.from = from == "any" ? -1 : c->FindState(StringHash32(from));
      t.to = c->FindState(StringHash32(Str(tj, "to")));
      if ((from != "any" && t.from < 0) || t.to < 0) {
        spdlog::warn("animator {}: transition {} -> {} names an unknown state; skipped", name, from,
                     Str(tj, "to"));
        continue;
      }
      if (auto h = tj.find("hasExitTime"); h != tj.end() && h->is_boolean())
        t.hasExitTime = h->get<bool>();
      // Measured in clip lengths, not seconds: 1 is the end of the first pass.
      t.exitTime = Num(tj, "exitTime", 1);
      if (auto cs = tj.find("conditions"); cs != tj.end() && cs->is_array())
        for (const Json& cj : *cs) {
          if (!cj.is_object()) continue;
          std::string mode = Str(cj, "mode");
          ConditionMode m = mode == "ifNot"      ? ConditionMode::IfNot
                            : mode == "greater"  ? ConditionMode::Greater
                            : mode == "less"     ? ConditionMode::Less
                            : mode == "equals"   ? ConditionMode::Equals
                            : mode == "notEqual" ? ConditionMode::NotEqual
                                                 : ConditionMode::If;
          t.conditions.push_back(
              AnimatorCondition{Str(cj, "parameter"), m, Num(cj, "threshold", 0)});
        }
      c->transitions.push_back(std::move(t));
    }
  std::string def = Str(j, "defaultState");
  // An unknown default falls back to state 0. A controller without states also gets 0, so an index
  // check is needed before it is used, as SetController does.
  c->defaultState = def.empty() ? 0 : std::max(0, c->FindState(StringHash32(def)));
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::shared_ptr<const AnimatorController> c;
  if (auto j = Resources::LoadJson(resourcePath)) c = FromJson(*j, std::string(resourcePath));
  // A failed load is kept too, as null, so a missing file is tried once and later calls get null
  // at once.
  cache.emplace(std::string(resourcePath), c);
  return c;
}

// ---------------------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Triggers and values are set on this copy, so animators that share a controller do not disturb
  // each other.
  params_ = controller_ ? controller_->parameters : std::vector<AnimatorParameter>{};
  targets_.clear();
  state_ = -1;
  // This sets the state and time but writes no pose; the objects change at the next Play or
  // Advance.
  if (controller_ && !controller_->states.empty()) Enter(controller_->defaultState, 0);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Play(StringHash32(state), layer, normalizedTime);
}

void Animator::Play(uint32_t stateHash, int /*layer*/, float normalizedTime) {
  int s = controller_ ? controller_->FindState(stateHash) : -1;
  if (s < 0) {
    // Each unknown hash is logged once, so a wrong Play repeated every frame does not fill the
    // log.
    if (std::find(warned_.begin(), warned_.end(), stateHash) == warned_.end()) {
      warned_.push_back(stateHash);
      spdlog::warn("animator {}: no state with hash {}",
                   controller_ ? controller_->name : std::string("(none)"), stateHash);
    }
    return;
  }
  if (normalizedTime == kKeepTime) {
    // With kKeepTime a state that is already current runs on undisturbed, while another one starts
    // at 0.
    if (s != state_) Enter(s, 0);
  } else {
    const AnimatorState& st = controller_->states[static_cast<size_t>(s)];
    float len = st.clip >= 0 ? controller_->clips[static_cast<size_t>(st.clip)].length : 0;
    // Enter takes seconds: 0.5 of a 2 second clip starts at 1 second. A state without a clip has
    // length 0 and so starts at 0.
    Enter(s, normalizedTime * len);
  }
  // Written now, so the objects do not keep the old state's pose until the next Update.
  ApplyPose();
}

bool Animator::HasState(int /*layer*/, uint32_t stateHash) const {
  return controller_ && controller_->FindState(stateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (!controller_ || state_ < 0) return info;
  const AnimatorState& st = controller_->states[static_cast<size_t>(state_)];
  info.shortNameHash = st.hash;
  if (st.clip >= 0) {
    const AnimationClip& c = controller_->clips[static_cast<size_t>(st.clip)];
    info.length = c.length;
    info.loop = c.loop;
    // Not wrapped for loops: 5 seconds into a 2 second clip is 2.5, so an exit time above 1 can
    // wait for a later pass. A clip without length reads as 1, finished, as does a state without a
    // clip.
    info.normalizedTime = c.length > 0 ? time_ / c.length : 1.0f;
  } else {
    info.normalizedTime = 1;
  }
  return info;
}

float Animator::GetClipLength(std::string_view clipName) const {
  int c = controller_ ? controller_->FindClip(clipName) : -1;
  // A clip may have length 0, so an unknown name answers -1.
  return c < 0 ? -1.0f : controller_->clips[static_cast<size_t>(c)].length;
}

AnimatorParameter* Animator::Param(std::string_view name) {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

const AnimatorParameter* Animator::Param(std::string_view name) const {
  for (const auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
  // An unknown name is ignored without a log. The trigger does not run out with time: it stays set
  // until a taken transition uses it up or its value is set back.
  if (auto* p = Param(name)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* p = Param(name)) p->value = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (auto* p = Param(name)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  const auto* p = Param(name);
  return p && p->value != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (auto* p = Param(name)) p->value = value;
}
float Animator::GetFloat(std::string_view name) const {
  const auto* p = Param(name);
  return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  // A float holds whole numbers exactly up to 2^24 (16777216); larger ones may be rounded.
  if (auto* p = Param(name)) p->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  const auto* p = Param(name);
  // The cast drops the fraction, so a parameter set to 2.9 reads as 2.
  return p ? static_cast<int>(p->value) : 0;
}

// Every condition must hold. An empty list holds as well, which lets a transition depend on its
// exit time alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    const AnimatorParameter* p = Param(c.parameter);
    // An unknown parameter fails even an IfNot condition, so a misspelt name blocks the transition
    // and does not let it through.
    if (!p) return false;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = p->value != 0;
        break;
      case ConditionMode::IfNot:
        ok = p->value == 0;
        break;
      case ConditionMode::Greater:
        ok = p->value > c.threshold;
        break;
      case ConditionMode::Less:
        ok = p->value < c.threshold;
        break;
      case ConditionMode::Equals:
        ok = p->value == c.threshold;
        break;
      case ConditionMode::NotEqual:
        ok = p->value != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Enter(int state, float seconds) {
  state_ = state;
  // A start before 0 is raised to 0.
  time_ = std::max(seconds, 0.0f);
}

void Animator::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::Advance(float dt) {
  if (!controller_ || state_ < 0) return;
  const AnimatorState& st = controller_->states[static_cast<size_t>(state_)];
  // The animator's and the state's speed multiply: 2 and 0.5 give normal speed. The time may run
  // past the clip's length, because exit times compare against it and ApplyPose does its own
  // wrapping or clamping.
  time_ += dt * speed * st.speed;
  // At most a few transitions a frame, so a cycle of instant transitions cannot hang.
  for (int guard = 0; guard < 8; ++guard) {
    // Read again on each pass, because Enter below changes both the state and the time.
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    const AnimatorTransition* taken = nullptr;
    // The first transition in the list that passes every check is taken, so their order is their
    // priority.
    for (const auto& t : controller_->transitions) {
      if (t.from != -1 && t.from != state_) continue;
      // Without this, a transition from any state whose condition stays true would restart its own
      // target on every pass.
      if (t.from == -1 && t.to == state_) continue;
      if (t.hasExitTime && info.normalizedTime < t.exitTime) continue;
      // With neither an exit time nor a condition there is nothing to wait for, so such a
      // transition is passed over.
      if (!t.hasExitTime && t.conditions.empty()) continue;
      if (!ConditionsHold(t)) continue;
      taken = &t;
      break;
    }
    if (!taken) break;
    // Triggers are used up only by the transition taken: one tested by a transition that failed on
    // another condition stays set. Bools and numbers keep their values.
    for (const auto& c : taken->conditions)
      if (auto* p = Param(c.parameter); p && p->type == AnimatorParameterType::Trigger)
        p->value = 0;
    // Time past the exit point carries into the next state.
    float leftover = taken->hasExitTime
                         ? std::max(0.0f, (info.normalizedTime - taken->exitTime) * info.length)
                         : 0.0f;
    // With a 2 second clip, exit time 1 and normalized time 1.1, the next state starts at 0.2
    // seconds, which keeps chained clips in step whatever the frame rate. Without an exit time it
    // starts at 0.
    Enter(taken->to, leftover);
  }
  ApplyPose();
}

GameObject* Animator::Target(const std::string& path) {
  if (path.empty()) return gameObject();
  auto it = targets_.find(path);
  // An empty entry, left by a path that found nothing, is looked up again, so an object that
  // appears later is still picked up.
  if (it != targets_.end() && it->second) return it->second.get();
  GameObject* go = gameObject()->Find(path);
  targets_[path] = go;
  return go;
}

void Animator::ApplyPose() {
  if (!controller_ || state_ < 0) return;
  const AnimatorState& st = controller_->states[static_cast<size_t>(state_)];
  // A state without a clip leaves the objects as the last pose set them.
  if (st.clip < 0) return;
  const AnimationClip& clip = controller_->clips[static_cast<size_t>(st.clip)];
  // At 5 seconds a 2 second clip is shown at second 1 when it loops and held at second 2 when it
  // does not.
  float t =
      clip.loop && clip.length > 0 ? std::fmod(time_, clip.length) : std::min(time_, clip.length);
  for (const auto& curve : clip.curves) {
    GameObject* go = Target(curve.path);
    if (!go) continue;
    float v = curve.Evaluate(t);
    Transform* tr = go->transform();
    // Read again for each curve: a curve writes one axis and must keep what an earlier curve has
    // just written to the other.
    Vec3 p = tr->localPosition(), s = tr->localScale();
    switch (curve.property) {
      case AnimatedProperty::PositionX:
        tr->SetLocalPosition({v, p.y, p.z});
        break;
      case AnimatedProperty::PositionY:
        tr->SetLocalPosition({p.x, v, p.z});
        break;
      case AnimatedProperty::ScaleX:
        tr->SetLocalScale({v, s.y, s.z});
        break;
      case AnimatedProperty::ScaleY:
        tr->SetLocalScale({s.x, v, s.z});
        break;
      case AnimatedProperty::Rotation:
        tr->SetLocalRotation(v);
        break;
      case AnimatedProperty::Active:
        // Values between keys switch over at 0.5. A curve on the animator's own object is ignored,
        // so a clip cannot switch off the object that plays it.
        if (go != gameObject()) go->SetActive(v >= 0.5f);
        break;
      default:
        // The colour properties end up here. One channel is replaced and the rest go back as read,
        // so separate curves for red and alpha add up; an object with no colour to animate is
        // skipped.
        if (Color c; GetColor(go, c)) {
          if (curve.property == AnimatedProperty::ColorR) c.r = v;
          if (curve.property == AnimatedProperty::ColorG) c.g = v;
          if (curve.property == AnimatedProperty::ColorB) c.b = v;
          if (curve.property == AnimatedProperty::Alpha) c.a = v;
          SetColor(go, c);
        }
        break;
    }
  }
}

}  // namespace engine
