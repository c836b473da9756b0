/*
 * Builds the objects that stroke modes share and returns pointers to them in a StrokeWorld, so a
 * mode can add its own parts before its controller exists. HandTo then copies those pointers into
 * the controller. The caller picks the hand's art and the sound through `look`; the rest is the
 * same for each mode.
 */
#include "game/gameplay/modes/stroke/stroke_world.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/gameplay/hint_line_scroll_offset.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/stroke/stroke_mode_controller.h"
#include "game/gameplay/my_input_controller.h"

using engine::GameObject;

StrokeWorld BuildStrokeWorld(GameObject* root, const StrokeWorldLook& look) {
  StrokeWorld w;
  GameObject* picture = GameObject::Create("Skeleton", root);
  w.skeleton = picture->AddComponent<engine::SkeletonAnimation>();
  w.skeleton->sortingOrder = kOrderPicture;

  GameObject* hintObject = GameObject::Create("HintLine", root);
  w.hint = hintObject->AddComponent<engine::LineRenderer>();
  StyleHintLine(*w.hint);
  hintObject->AddComponent<HintLineScrollOffset>()->Line = w.hint;

  GameObject* regionObject = GameObject::Create("DrawRegion", root);
  regionObject->SetLayer(kDrawRegionLayer);
  w.region = regionObject->AddComponent<engine::PolygonCollider2D>();

  w.hand = GameObject::Create("Hand", root);
  auto* handArt = w.hand->AddComponent<engine::SpriteRenderer>();
  // The tip given in `look` becomes the sprite's pivot, so the hand's position is the spot where
  // the tool touches the picture.
  handArt->sprite = HandSprite(look.handSprite, look.handTip);
  handArt->sortingOrder = kOrderPenHand;
  w.hand->SetActive(false);

  // It draws only the ink layer, which the main camera leaves out.
  GameObject* cameraObject = GameObject::Create("SecondCamera", root);
  w.secondCamera = cameraObject->AddComponent<engine::Camera>();
  // FitSecondCamera removes this same bit from the main camera's mask, so it must be set before
  // that runs.
  w.secondCamera->cullingMask = 1u << kInkLayer;
  w.secondCamera->backgroundColor = engine::Color::Clear();
  w.secondCamera->depth = -1;

  // Left off the ink layer, because the main camera must be able to show it.
  w.canvas = GameObject::Create("DrawCanvas", root);
  w.canvasImage = w.canvas->AddComponent<engine::SpriteRenderer>();
  w.canvasImage->sortingOrder = kOrderInk;

  GameObject* soundObject = GameObject::Create(look.soundObject, root);
  w.sound = soundObject->AddComponent<engine::AudioSource>();
  w.sound->clip = engine::AudioClip::Load(look.sound);
  // The controller only plays and pauses the clip while the finger moves, so it has to loop to
  // outlast a long stroke.
  w.sound->loop = true;

  w.input = root->AddComponent<MyInputController>();
  return w;
}

// Leaves paintManager, transparent and DrawSprite untouched; the mode sets those itself. The
// region's layer is handed over as a bit mask, the form Inside passes to its raycast, not as the
// index given to SetLayer.
void StrokeWorld::HandTo(StrokeModeController& c) const {
  c.skeleton = skeleton;
  c.hintLineRenderer = hint;
  c.drawRegion = region;
  c.drawRegionLayer = 1u << kDrawRegionLayer;
  c.hand = hand->transform();
  c.secondCamera = secondCamera;
  c.drawCanvas = canvas;
  c.drawCanvasImage = canvasImage;
  c.drawSound = sound;
  c.myInputController = input;
}
