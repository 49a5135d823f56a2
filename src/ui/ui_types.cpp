/*
 * Enters the UI's types into the registry it is handed, one Add call for each group of related
 * classes. Afterwards they can be found by name or met in a walk over all types, which is how the
 * tests choose the classes they call and the readers they try on a file.
 */
#include "ui/ui_types.h"

#include "platform/core/type_registry.h"
#include "ui/fitting/chat_view_adapt_mobile_key_board.h"
#include "ui/fitting/language_graphics.h"
#include "ui/fitting/screen_fitting.h"
#include "ui/follow/followers.h"
#include "ui/follow/ui_talk_message.h"
#include "ui/look/change_layer.h"
#include "ui/look/glinting.h"
#include "ui/look/mesh_offset_animation.h"
#include "ui/look/test_render_image.h"
#include "ui/mesh_effects/text_expand.h"
#include "ui/mesh_effects/ui_gradient.h"
#include "ui/mesh_effects/yarl_ui_gradient.h"
#include "ui/motion/animator_hooks.h"
#include "ui/motion/fills.h"
#include "ui/motion/image_clip.h"
#include "ui/motion/movers.h"
#include "ui/motion/value_tweens.h"
#include "ui/pointer/click_reporters.h"
#include "ui/pointer/hiders.h"
#include "ui/pointer/input_field_limit.h"
#include "ui/pointer/press_feedback.h"
#include "ui/pointer/skill_card_drag.h"
#include "ui/pointer/ui_drag_item.h"
#include "ui/pointer/yarl_drag.h"
#include "ui/pointer/yarl_event_trigger.h"
#include "ui/rich_text/inline_manager.h"
#include "ui/rich_text/inline_text.h"
#include "ui/rich_text/sprite_graphic.h"
#include "ui/scroll/yarl_scroll.h"
#include "ui/skeleton/skeleton_idles.h"
#include "ui/skeleton/skeleton_sequences.h"
#include "ui/skeleton/spine_tools.h"
#include "ui/template_helpers.h"

namespace velkor {

// Add takes its types as template arguments, so a new class needs its header included above as
// well as its name in one of the lists.
void RegisterUiTypes(TypeRegistry& registry) {
  registry.Add<TweenFillImage, TweenSlider, TweenLayout, YarlImgProgressBar, SkillIconFill,
               ImageClip, RotationComponent, LoadingImage, FlyTips, AnimatorCompleteDisenabled,
               BuildShipAnimatorBeHaviour>();
  registry.Add<ChangeLayer, TestRenderImage, Glinting, MeshOffsetAnimation>();
  registry.Add<UIGradient, Gradient, YarlUIGradient, TextExpand>();
  registry.Add<YarlVertialScroll, YarlHorizontalScroll>();
  // Templates use names such as InlineManager and InlineText as keys, as the one in RichTextReader
  // does, so renaming a class can also touch stored data.
  registry.Add<SpriteAsset, FaceAsset, EmojiRenderType, InlineManager, InlineText, RichTextTest,
               SpriteGraphic>();
  registry.Add<YarlGraphicLang, YarlSkeletonLang, YarlImageLang, YarlTextLang, AdapterScreen,
               ScreenImage, UIAdjustFullScreenImage, FontScale, ChatViewAdaptMobileKeyBoard>();
  registry
      .Add<YarlDrag, YarlDrop, SkillCardDrag, UIDragItem, UIDragDropAcceptenEvent, UIEmptyDrag,
           YarlEventTrigger, PressComponent, ButtonPressShow, ButtonScale, ClickSound,
           ButtonGuideListener, ClickEvent, HideUIControl, UIClickOutsideHide, InputFieldLimit>();
  registry.Add<SpineTools, SkeletonAnimationRandom, SkeletonGraphicAnimationRandom,
               SkeletonGraphicCrewRandomIdle, UISpineAnimation, SkeletonAnimationSequence,
               SkeletonGraphicAnimation, SkeletonCompleteDestroy>();
  registry
      .Add<FightUIFollowTarget, IUIFollowTarget, UIFollowTarget, UILookAtTarget, UITalkMessage>();
  // MeshPainter and InlineClick describe nothing beyond their Component base. They are still
  // listed, because an entry here is what puts a type before the registry's All and Find.
  registry.Add<UIBox, ToggleTriggerObject, TextLayout, MeshPainter, InlineClick>();
}

}  // namespace velkor
