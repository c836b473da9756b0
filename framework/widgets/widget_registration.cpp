/*
 * Registers the framework's widget classes with the UI registry, each under a string name. The
 * strings are separate from the C++ class names, so renaming a class leaves its registered name as
 * it was until the string is edited too.
 */
#include "framework/widgets/widget_registration.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_registry.h"
#include "framework/pool/object_pool.h"
#include "framework/widgets/auto_rotate.h"
#include "framework/widgets/block_ui.h"
#include "framework/widgets/button_on_off.h"
#include "framework/widgets/canvas_follow_device.h"
#include "framework/widgets/custom_scale1.h"
#include "framework/widgets/dot_effect.h"
#include "framework/widgets/effect_pool.h"
#include "framework/widgets/hold_to_scale_button.h"
#include "framework/widgets/hold_to_trigger_button.h"
#include "framework/widgets/image_auto_fit.h"
#include "framework/widgets/keep_across_scenes.h"
#include "framework/widgets/my_button_sprite_animation.h"
#include "framework/widgets/my_image_sprite_animation.h"
#include "framework/widgets/play_sound_for_particle.h"
#include "framework/widgets/scroll_button_conflict_manager.h"
#include "framework/widgets/scroll_loop.h"
#include "framework/widgets/scroll_loop_and_snap.h"
#include "framework/widgets/scroll_rect_snap.h"
#include "framework/widgets/select_level_item.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/switch_panels.h"
#include "framework/widgets/test_anim.h"
#include "framework/widgets/text_hyperlink.h"
#include "framework/widgets/update_canvas_safe_size.h"
#include "framework/widgets/zf_base_animator.h"
#include "framework/widgets/zf_engine_animator.h"
#include "framework/widgets/zf_skeleton_auto_anim.h"

namespace ZelkFramework {

// A widget added here also needs the header that declares it among the includes, because the class
// is passed as a template argument.
void RegisterFrameworkWidgets() {
  using engine::ui::UiRegistry;
  UiRegistry::RegisterBehaviour<BlockUI>("BlockUI");
  UiRegistry::RegisterBehaviour<ButtonOnOff>("ButtonOnOff");
  // Its BindLayout reads "background", "textLevel" and "BgSprites", the last in the order
  // finished, unlocked, locked.
  UiRegistry::RegisterBehaviour<SelectLevelItem>("SelectLevelItem");
  // Its Awake makes it the instance that I() returns and starts the menu music, so a second one in
  // a scene takes over that role.
  UiRegistry::RegisterBehaviour<SoundController>("SoundController");
  UiRegistry::RegisterBehaviour<AutoRotate>("AutoRotate");
  UiRegistry::RegisterBehaviour<DotEffect>("DotEffect");
  UiRegistry::RegisterBehaviour<EffectPool>("EffectPool");
  UiRegistry::RegisterBehaviour<EffectAutoDespawn>("EffectAutoDespawn");
  UiRegistry::RegisterBehaviour<MyButtonSpriteAnimation>("MyButtonSpriteAnimation");
  UiRegistry::RegisterBehaviour<MyImageSpriteAnimation>("MyImageSpriteAnimation");
  UiRegistry::RegisterBehaviour<ObjectPool>("ObjectPool");
  UiRegistry::RegisterBehaviour<PooledObject>("PooledObject");
  UiRegistry::RegisterBehaviour<KeepAcrossScenes>("KeepAcrossScenes");
  // Belongs on the object that holds the Toggle; without one, Awake logs a warning and adds no
  // listener.
  UiRegistry::RegisterBehaviour<SwitchPanels>("SwitchPanels");
  UiRegistry::RegisterBehaviour<PlaySoundForParticle>("PlaySoundForParticle");
  // Takes "animNames" from the layout but starts nothing by itself: ShowAllAnim has to be called.
  UiRegistry::RegisterBehaviour<TestAnim>("TestAnim");
  // Scroll lists.
  UiRegistry::RegisterWidgetBehaviour<ScrollRectSnap, engine::ui::ScrollRect>("ScrollRectSnap");
  UiRegistry::RegisterBehaviour<ScrollLoop>("ScrollLoop");
  UiRegistry::RegisterBehaviour<ScrollLoopItem>("ScrollLoopItem");
  UiRegistry::RegisterBehaviour<ScrollLoopAndSnap>("ScrollLoopAndSnap");
  UiRegistry::RegisterBehaviour<ScrollButtonConflictManager>("ScrollButtonConflictManager");
  // Screen fitting.
  UiRegistry::RegisterBehaviour<CanvasFollowDevice>("CanvasFollowDevice");
  // Takes the rectangle of its own object in Awake, so it belongs on the panel that is to be
  // fitted.
  UiRegistry::RegisterBehaviour<UpdateCanvasSafeSize>("UpdateCanvasSafeSize");
  UiRegistry::RegisterBehaviour<CustomScale1>("CustomScale1");
  UiRegistry::RegisterBehaviour<ImageAutoFit>("ImageAutoFit");
  // Animators, hold buttons and links.
  UiRegistry::RegisterBehaviour<ZFBaseAnimator>("ZFBaseAnimator");
  UiRegistry::RegisterBehaviour<ZFEngineAnimator>("ZFEngineAnimator");
  UiRegistry::RegisterBehaviour<ZFSkeletonAutoAnim>("ZFSkeletonAutoAnim");
  UiRegistry::RegisterBehaviour<HoldToScaleButton>("HoldToScaleButton");
  UiRegistry::RegisterBehaviour<HoldToTriggerButton>("HoldToTriggerButton");
  // Looks for the Text on its own object at each tap, so it belongs on the label itself.
  UiRegistry::RegisterBehaviour<TextHyperlink>("TextHyperlink");
}

}  // namespace ZelkFramework
