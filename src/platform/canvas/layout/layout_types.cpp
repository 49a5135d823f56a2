#include "platform/canvas/layout/content_size_fitter.h"
#include "platform/canvas/layout/grid_layout_group.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/layout/line_layout_group.h"
#include "platform/core/type_builder.h"

namespace velkor {

void Describe(TypeBuilder<Alignment>& type) {
  type.Value("UpperLeft", Alignment::UpperLeft)
      .Value("UpperCenter", Alignment::UpperCenter)
      .Value("UpperRight", Alignment::UpperRight)
      .Value("MiddleLeft", Alignment::MiddleLeft)
      .Value("MiddleCenter", Alignment::MiddleCenter)
      .Value("MiddleRight", Alignment::MiddleRight)
      .Value("LowerLeft", Alignment::LowerLeft)
      .Value("LowerCenter", Alignment::LowerCenter)
      .Value("LowerRight", Alignment::LowerRight);
}

void Padding::Describe(TypeBuilder<Padding>& type) {
  type.Field<&Padding::left>("left", Stored | Scripted)
      .Field<&Padding::bottom>("bottom", Stored | Scripted)
      .Field<&Padding::right>("right", Stored | Scripted)
      .Field<&Padding::top>("top", Stored | Scripted);
}

void Layout::Describe(TypeBuilder<Layout>& type) {
  type.Method<&Layout::RebuildNow>("RebuildNow", Scripted);
}

void LayoutComponent::Describe(TypeBuilder<LayoutComponent>& type) {
  type.Base<Component>();
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Base<LayoutComponent>()
      .Property<&LayoutElement::MinWidth, &LayoutElement::SetMinWidth>("minWidth",
                                                                       Stored | Scripted)
      .Property<&LayoutElement::MinHeight, &LayoutElement::SetMinHeight>("minHeight",
                                                                         Stored | Scripted)
      .Property<&LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth>(
          "preferredWidth", Stored | Scripted)
      .Property<&LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight>(
          "preferredHeight", Stored | Scripted)
      .Property<&LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth>("flexibleWidth",
                                                                                 Stored | Scripted)
      .Property<&LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight>(
          "flexibleHeight", Stored | Scripted)
      .Property<&LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoreLayout>("ignoreLayout",
                                                                                Stored | Scripted);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Base<LayoutComponent>()
      .Property<&ContentSizeFitter::FitsWidth, &ContentSizeFitter::SetFitWidth>("fitWidth",
                                                                                Stored | Scripted)
      .Property<&ContentSizeFitter::FitsHeight, &ContentSizeFitter::SetFitHeight>(
          "fitHeight", Stored | Scripted);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Base<LayoutComponent>()
      .Property<&LayoutGroup::GetPadding, &LayoutGroup::SetPadding>("padding", Stored | Scripted)
      .Property<&LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment>("childAlignment",
                                                                               Stored | Scripted);
}

void LineLayoutGroup::Describe(TypeBuilder<LineLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Property<&LineLayoutGroup::Spacing, &LineLayoutGroup::SetSpacing>("spacing",
                                                                         Stored | Scripted)
      .Property<&LineLayoutGroup::ControlsWidth, &LineLayoutGroup::SetControlWidth>(
          "controlWidth", Stored | Scripted)
      .Property<&LineLayoutGroup::ControlsHeight, &LineLayoutGroup::SetControlHeight>(
          "controlHeight", Stored | Scripted)
      .Property<&LineLayoutGroup::ExpandsWidth, &LineLayoutGroup::SetExpandWidth>("expandWidth",
                                                                                  Stored | Scripted)
      .Property<&LineLayoutGroup::ExpandsHeight, &LineLayoutGroup::SetExpandHeight>(
          "expandHeight", Stored | Scripted);
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
  type.Base<LineLayoutGroup>();
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
  type.Base<LineLayoutGroup>();
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Property<&GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize>("cellSize",
                                                                           Stored | Scripted)
      .Property<&GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing>("spacing",
                                                                         Stored | Scripted)
      .Property<&GridLayoutGroup::Columns, &GridLayoutGroup::SetColumns>("columns",
                                                                         Stored | Scripted);
}

}  // namespace velkor
