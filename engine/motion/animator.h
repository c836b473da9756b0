// A small animation state machine player. A controller holds named states, each playing a
// clip (keyframed local position, scale, z rotation, colour/alpha and active flag of the
// object or of children by path), transitions between states on parameters and triggers or at
// the clip's end, and the parameters. States are found by name or by StringHash32 of the name.
//
// Controller JSON (resource path, e.g. "Animations/TutorialHand"):
//   { "defaultState": "Idle",
//     "parameters": [ {"name": "Open", "type": "trigger"}, {"name": "Speed", "type": "float",
//     "value": 1} ], "clips": [ {"name": "Tap", "length": 0.5, "loop": true,
//                 "curves": [ {"path": "Icon", "property": "scaleX", "keys": [[0, 1], [0.25, 1.2],
//                 [0.5, 1]]} ]} ],
//     "states": [ {"name": "Idle", "clip": "Tap", "speed": 1} ],
//     "transitions": [ {"from": "Idle", "to": "Open", "conditions": [ {"parameter": "Open", "mode":
//     "if"} ],
//                       "hasExitTime": false, "exitTime": 1} ] }
// Properties: positionX, positionY, scaleX, scaleY, rotation, colorR, colorG, colorB, alpha (of
// the object's sprite renderer or UI graphic), active (of a child; on at 0.5 and above). "from" may
// be "any". Condition modes: if, ifNot, greater, less, equals, notEqual.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/motion/string_hash.h"

namespace engine {

enum class AnimatedProperty {
  PositionX,
  PositionY,
  ScaleX,
  ScaleY,
  Rotation,
  ColorR,
  ColorG,
  ColorB,
  Alpha,
  Active
};

struct AnimationCurve {
  std::string path;  // "" the animator's own object; "a/b" through direct children
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<std::pair<float, float>> keys;  // (time, value) in time order
  float Evaluate(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationCurve> curves;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  uint32_t hash = 0;
  int clip = -1;
  float speed = 1;
};

struct AnimatorTransition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float value = 0;  // bools and triggers as 0/1
};

class AnimatorController {
 public:
  static std::shared_ptr<AnimatorController> FromJson(const json::Json& j, const std::string& name);
  // Loaded once per resource path; nullptr (logged) when missing.
  static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);

  std::string name;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimatorParameter> parameters;
  int defaultState = 0;

  // Builders for code-made controllers.
  int AddClip(AnimationClip clip);
  int AddState(const std::string& stateName, int clip, float speed = 1);
  void AddParameter(const std::string& paramName, AnimatorParameterType type, float value = 0);
  int FindState(uint32_t hash) const;
  int FindClip(std::string_view clipName) const;
};

struct AnimatorStateInfo {
  uint32_t shortNameHash = 0;
  float normalizedTime = 0;  // passes played: 1.5 is halfway through the second pass
  float length = 0;
  bool loop = false;
  bool IsName(std::string_view name) const { return StringHash32(name) == shortNameHash; }
};

class Animator : public Behaviour {
 public:
  static uint32_t StringToHash(std::string_view name) { return StringHash32(name); }
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Plays a state. With normalizedTime kKeepTime a state that already plays goes on; any other
  // value (0: from the start) jumps there. An unknown state is warned once and ignored. Only
  // layer 0 exists; -1 means it too.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  void Play(uint32_t stateHash, int layer = -1, float normalizedTime = kKeepTime);
  bool HasState(int layer, uint32_t stateHash) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Length of the first clip with that name, -1 when none.
  float GetClipLength(std::string_view clipName) const;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  float speed = 1;
  bool unscaledTime = false;

  // Advances by dt seconds (Update does it with the frame's time) and applies the pose.
  void Advance(float dt);
  void Update() override;

 private:
  AnimatorParameter* Param(std::string_view name);
  const AnimatorParameter* Param(std::string_view name) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Enter(int state, float seconds);
  void ApplyPose();
  GameObject* Target(const std::string& path);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<AnimatorParameter> params_;
  int state_ = -1;
  float time_ = 0;  // seconds in the current state
  std::map<std::string, Ref<GameObject>> targets_;
  std::vector<uint32_t> warned_;
};

}  // namespace engine
