/*
 * Tells the type system the names, members and bases of the canvas types, then adds those types to
 * a registry. A Describe function gets the builder for its own type and chains entries onto it,
 * pairing a string with a member pointer given as a template argument. The compiler checks the
 * pointer but not the string, so a renamed member breaks the build while its outside name stays as
 * written. Entries carry Stored, Scripted or both; those with a getter alone, and the methods, are
 * only Scripted. RegisterCanvasTypes takes in the controls too, whose descriptions are in
 * controls/control_types.cpp.
 */
#include "platform/canvas/canvas_types.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/control.h"
#include "platform/canvas/controls/immediate_buttons.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/scroll_view.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout/content_size_fitter.h"
#include "platform/canvas/layout/grid_layout_group.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/layout/line_layout_group.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/mesh_modifier.h"
#include "platform/canvas/pointer/event_trigger.h"
#include "platform/canvas/pointer/pointer_router.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/screen_points.h"
#include "platform/canvas/text/text.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace velkor {

// An enum cannot have member functions, so its description is a free function, chosen by overload
// from the type of the builder. The classes have a static member instead.
void Describe(TypeBuilder<CanvasMode>& type) {
  type.Value("Overlay", CanvasMode::Overlay)
      .Value("Camera", CanvasMode::Camera)
      .Value("World", CanvasMode::World);
}

// A new mode or camera goes through a setter, so the canvas can react to it. planeDistance and
// overrideSorting are bare fields, and assigning them runs no code of the canvas. scaleFactor has
// no setter and is not stored.
void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<Drawable>()
      .Property<&Canvas::Mode, &Canvas::SetMode>("mode", Stored | Scripted)
      .Property<&Canvas::WorldCamera, &Canvas::SetWorldCamera>("worldCamera", Stored | Scripted)
      .Field<&Canvas::planeDistance>("planeDistance", Stored | Scripted)
      .Field<&Canvas::overrideSorting>("overrideSorting", Stored | Scripted)
      .Property<&Canvas::ScaleFactor>("scaleFactor", Scripted)
      .Method<&Canvas::UpdateAll>("UpdateAll", Scripted);
}

void Describe(TypeBuilder<ScreenMatch>& type) {
  type.Value("Expand", ScreenMatch::Expand)
      .Value("Shrink", ScreenMatch::Shrink)
      .Value("Width", ScreenMatch::Width)
      .Value("Height", ScreenMatch::Height);
}

// All three are bare fields, so assigning one does not notify the scaler.
void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
  type.Base<Component>()
      .Field<&CanvasScaler::referenceResolution>("referenceResolution", Stored | Scripted)
      .Field<&CanvasScaler::match>("match", Stored | Scripted)
      .Field<&CanvasScaler::worldPixelsPerUnit>("worldPixelsPerUnit", Stored | Scripted);
}

// Only alpha has a setter. Control::IsInteractive asks CanvasGroup afresh at each call, so
// controls keep no copy of the answer that could grow stale.
void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<Component>()
      .Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha", Stored | Scripted)
      .Field<&CanvasGroup::interactable>("interactable", Stored | Scripted)
      .Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts", Stored | Scripted);
}

void Mask::Describe(TypeBuilder<Mask>& type) {
  type.Base<Component>().Field<&Mask::showGraphic>("showGraphic", Stored | Scripted);
}

// There is no Base and nothing to store, only functions to call. The names in braces follow the
// order of the parameters, so a change to a signature has to be repeated here.
void ScreenPoints::Describe(TypeBuilder<ScreenPoints>& type) {
  type.Method<&ScreenPoints::CameraOf>("CameraOf", Scripted)
      .Method<&ScreenPoints::ToWorld>("ToWorld", Scripted, {"rect", "point", "camera"})
      .Method<&ScreenPoints::ToLocal>("ToLocal", Scripted, {"rect", "point", "camera"})
      .Method<&ScreenPoints::IsInside>("IsInside", Scripted, {"rect", "point", "camera"})
      .Method<&ScreenPoints::FromWorld>("FromWorld", Scripted);
}

// Scripts can read the count and clear the mesh, but this description gives them no access to
// single vertices.
void VertexHelper::Describe(TypeBuilder<VertexHelper>& type) {
  type.Base<Object>()
      .Property<&VertexHelper::VertexCount>("vertexCount", Scripted)
      .Method<&VertexHelper::Clear>("Clear", Scripted);
}

// Image, RawImage and Text name Graphic as their Base and so do not repeat these entries. Here
// alpha is Scripted but not Stored, while color is both. The tint that Control writes is not
// listed, so a passing hover or press colour is not described as data to store.
void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<Component>()
      .Property<&Graphic::GetColor, &Graphic::SetColor>("color", Stored | Scripted)
      .Property<&Graphic::Alpha, &Graphic::SetAlpha>("alpha", Scripted)
      .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material", Stored | Scripted)
      .Field<&Graphic::raycastTarget>("raycastTarget", Stored | Scripted)
      .Property<&Graphic::GetCanvas>("canvas", Scripted)
      .Property<&Graphic::mainTexture>("mainTexture", Scripted)
      .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty", Scripted);
}

// It has no entries of its own, but it is the link between Shadow and Component in the chain of
// bases.
void MeshModifier::Describe(TypeBuilder<MeshModifier>& type) {
  type.Base<Component>();
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
  type.Base<MeshModifier>()
      .Property<&Shadow::GetColor, &Shadow::SetColor>("color", Stored | Scripted)
      .Property<&Shadow::GetDistance, &Shadow::SetDistance>("distance", Stored | Scripted);
}

// The colour and distance of an outline are the entries of Shadow, reached through the Base.
void Outline::Describe(TypeBuilder<Outline>& type) {
  type.Base<Shadow>();
}

void Describe(TypeBuilder<ImageType>& type) {
  type.Value("Simple", ImageType::Simple)
      .Value("Sliced", ImageType::Sliced)
      .Value("Filled", ImageType::Filled);
}

// The strings are separate from the enumerators: renaming one in C++ leaves the outside name
// alone, and a new enumerator has no outside name until it gets a line here.
void Describe(TypeBuilder<FillMethod>& type) {
  type.Value("FromLeft", FillMethod::FromLeft)
      .Value("FromRight", FillMethod::FromRight)
      .Value("FromBottom", FillMethod::FromBottom)
      .Value("FromTop", FillMethod::FromTop)
      .Value("Clockwise", FillMethod::Clockwise)
      .Value("CounterClockwise", FillMethod::CounterClockwise);
}

// Every property here has a setter, so no change bypasses the image. SetNativeSize is an action
// rather than a value, hence Scripted without Stored.
void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Property<&Image::GetSprite, &Image::SetSprite>("sprite", Stored | Scripted)
      .Property<&Image::GetImageType, &Image::SetImageType>("imageType", Stored | Scripted)
      .Property<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod", Stored | Scripted)
      .Property<&Image::FillAmount, &Image::SetFillAmount>("fillAmount", Stored | Scripted)
      .Property<&Image::PreservesAspect, &Image::SetPreserveAspect>("preserveAspect",
                                                                    Stored | Scripted)
      .Method<&Image::SetNativeSize>("SetNativeSize", Scripted);
}

// Unlike the sprite of an Image, the texture is a bare field, so assigning it runs no code here;
// uvRect does go through a setter.
void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Base<Graphic>()
      .Field<&RawImage::texture>("texture", Stored | Scripted)
      .Property<&RawImage::UvRect, &RawImage::SetUvRect>("uvRect", Stored | Scripted);
}

void Describe(TypeBuilder<FontStyle>& type) {
  type.Value("Normal", FontStyle::Normal)
      .Value("Bold", FontStyle::Bold)
      .Value("Italic", FontStyle::Italic)
      .Value("BoldItalic", FontStyle::BoldItalic);
}

// Ties three file extensions to the one asset type. A font has no entries to store beside its
// file.
void Font::Describe(TypeBuilder<Font>& type) {
  type.Base<Asset>().LoadsFrom(".ttf").LoadsFrom(".otf").LoadsFrom(".ttc");
}

// The font entry reads OwnFont, the counterpart of SetFont. The two preferred sizes have no
// setter; ImmediateButtons reads preferredWidth right after setting the text, to size a button.
void Text::Describe(TypeBuilder<Text>& type) {
  type.Base<Graphic>()
      .Property<&Text::GetText, &Text::SetText>("text", Stored | Scripted)
      .Property<&Text::OwnFont, &Text::SetFont>("font", Stored | Scripted)
      .Property<&Text::FontSize, &Text::SetFontSize>("fontSize", Stored | Scripted)
      .Property<&Text::GetFontStyle, &Text::SetFontStyle>("fontStyle", Stored | Scripted)
      .Property<&Text::GetAlignment, &Text::SetAlignment>("alignment", Stored | Scripted)
      .Property<&Text::LineSpacing, &Text::SetLineSpacing>("lineSpacing", Stored | Scripted)
      .Property<&Text::IsRichText, &Text::SetRichText>("richText", Stored | Scripted)
      .Property<&Text::Wraps, &Text::SetWrap>("wrap", Stored | Scripted)
      .Property<&Text::Truncates, &Text::SetTruncate>("truncate", Stored | Scripted)
      .Property<&Text::preferredWidth>("preferredWidth", Scripted)
      .Property<&Text::preferredHeight>("preferredHeight", Scripted);
}

// A type needs a Describe and, unless it only serves as the Base of others as MeshModifier and
// Control do, a place in one of these lists.
void RegisterCanvasTypes(TypeRegistry& registry) {
  registry.Add<CanvasMode, Canvas, ScreenMatch, CanvasScaler, CanvasGroup, Mask, ScreenPoints>();
  registry.Add<VertexHelper, Graphic, Shadow, Outline, ImageType, FillMethod, Image, RawImage>();
  // Text is added one call before Alignment, the type of its alignment property, so the lists are
  // grouped by subject and not strictly by dependency.
  registry.Add<FontStyle, Font, Text>();
  registry.Add<Alignment, Padding, Layout, LayoutElement, ContentSizeFitter, HorizontalLayoutGroup,
               VerticalLayoutGroup, GridLayoutGroup>();
  registry.Add<PointerEventType, PointerEventData, PointerRouter, EventTrigger, Button, Toggle,
               Slider, InputField, ScrollMovement, ScrollView, ImmediateButtons>();
}

}  // namespace velkor
