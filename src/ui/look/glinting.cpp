/*
 * Pulses a material's emission colour between two brightnesses with a routine that runs until it
 * is stopped. Values read from a template are put in range first, then the routine starts, by
 * itself or on request. It keeps the hue and saturation of the chosen colour and varies only its
 * brightness.
 */
#include "ui/look/glinting.h"

#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr char kKeyword[] = "_EMISSION";
constexpr char kColorName[] = "_EmissionColor";
constexpr float kMinRate = 0.2f;
constexpr float kMaxRate = 30;

}  // namespace

void Glinting::Describe(TypeBuilder<Glinting>& type) {
  type.Base<Component>()
      .Field<&Glinting::color>("color", Stored)
      .Field<&Glinting::minBrightness>("minBrightness", Stored)
      .Field<&Glinting::maxBrightness>("maxBrightness", Stored)
      .Field<&Glinting::rate>("rate", Stored)
      .Field<&Glinting::autoStart>("_autoStart", Stored)
      .Method<&Glinting::StartGlinting>("StartGlinting", Named)
      .Method<&Glinting::StopGlinting>("StopGlinting", Named)
      .AfterRead<&Glinting::Validate>();
}

void Glinting::StartGlinting() {
  GetMaterial().EnableKeyword(kKeyword);
  // Ends a routine that is already running, or two would write the same colour each frame.
  StopRoutine(glinting);
  glinting = StartRoutine(Glint());
}

void Glinting::StopGlinting() {
  GetMaterial().DisableKeyword(kKeyword);
  StopRoutine(glinting);
}

void Glinting::OnStart() {
  if (autoStart) StartGlinting();
}

void Glinting::Validate() {
  if (minBrightness < 0 || minBrightness > 1) {
    minBrightness = 0;
    Log::Error("最低亮度超出取值范围[0, 1]，已重置为0。");
  }
  if (maxBrightness < 0 || maxBrightness > 1) {
    maxBrightness = 1;
    Log::Error("最高亮度超出取值范围[0, 1]，已重置为1。");
  }
  if (minBrightness >= maxBrightness) {
    minBrightness = 0;
    maxBrightness = 1;
    Log::Error("最低亮度[MinBrightness]必须低于最高亮度[MaxBrightness]，已分别重置为0/1！");
  }
  if (rate < kMinRate || rate > kMaxRate) {
    rate = 1;
    Log::Error("闪烁频率超出取值范围[0.2, 30.0]，已重置为1.0。");
  }
}

Material& Glinting::GetMaterial() const {
  return *GetComponent<Renderer>()->OwnMaterial();
}

Routine Glinting::Glint() {
  float hue = 0;
  float saturation = 0;
  float value = 0;
  // The brightness found here is discarded. Colour and span are read once, so a new colour shows
  // only after a restart, while rate is read every frame.
  color.ToHsv(hue, saturation, value);
  value = minBrightness;
  const float span = maxBrightness - minBrightness;
  bool isRising = true;
  while (true) {
    // At rate 1, a span of 0.5 and frames of 0.02 seconds, a step is 0.01: one sweep takes a
    // second and a full pulse two.
    const float step = rate * span * Time::Delta();
    value += isRising ? step : -step;
    // The direction turns only after a limit is passed, so the brightness can overshoot by up to
    // one step.
    isRising = value <= (isRising ? maxBrightness : minBrightness);
    GetMaterial().SetColor(kColorName, Color::FromHsv(hue, saturation, value));
    co_await NextFrame();
  }
}

}  // namespace velkor
