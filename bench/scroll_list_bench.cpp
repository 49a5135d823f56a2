/*
 * Times a frame of scrolling a list of text rows, for a short list and a very long one, to show
 * how the cost depends on the number of rows. The list is built by hand from a canvas, a view, its
 * content and one row, then filled through its render handler.
 */
#include <benchmark/benchmark.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "ui/scroll/yarl_scroll.h"

namespace velkor {
namespace {

constexpr double kFrame = 0.02;
constexpr float kRowHeight = 48;
constexpr Vector2 kViewSize{600, 10 * kRowHeight};
constexpr float kStep = 20;  ///< Canvas units a frame.
constexpr int kSweepFrames = 100;

Ref<YarlScroll> MakeList() {
  const Ref<SceneObject> canvas = SceneObject::CreateRect("Canvas");
  canvas->AddComponent<Canvas>();
  const Ref<SceneObject> view = SceneObject::CreateRect("List", canvas->GetTransform());
  const Ref<SceneObject> content = SceneObject::CreateRect("Content", view->GetTransform());
  const Ref<SceneObject> row = SceneObject::CreateRect("Row", content->GetTransform());
  view->GetRectTransform().SetSizeDelta(kViewSize);
  row->GetRectTransform().SetSizeDelta({kViewSize.x, kRowHeight});
  row->AddComponent<Text>();

  // The view is off while the list is added and set up, so it becomes active only with its content
  // and movement in place.
  view->SetActive(false);
  const Ref<YarlScroll> list = view->AddComponent<YarlVertialScroll>();
  list->content = content->GetRectTransform();
  list->movement = ScrollMovement::Unrestricted;
  view->SetActive(true);
  return list;
}

/// One frame of sweeping to and fro in the middle of a list with that many rows.
void ScrollList(benchmark::State& state) {
  World world;
  const Ref<YarlScroll> list = MakeList();
  list->renderHandler = [](int index, Ref<RectTransform> item, int) {
    // Ten different labels recur, so a row's text is equally long at any index.
    item->GetComponent<Text>()->SetText("Row " + std::to_string(index % 10));
  };
  list->SetCount(static_cast<int>(state.range(0)));
  world.Step(kFrame);
  // Starts a quarter of the way down: row 25 of 100 is at 25 * 48 = 1200.
  Vector2 position{0, kRowHeight * (list->dataCount / 4)};
  list->SwitchPosition(position);
  list->Refresh();

  int frame = 0;
  for (auto _ : state) {
    // Frames 0 to 99 add 20 units each and frames 100 to 199 take them off again, so a sweep
    // covers 2000 units and returns to its start.
    position.y += frame++ / kSweepFrames % 2 == 0 ? kStep : -kStep;
    list->SetContentPosition(position);
    world.Step(kFrame);
  }
}
BENCHMARK(ScrollList)->Arg(100)->Arg(100000);

}  // namespace

}  // namespace velkor
