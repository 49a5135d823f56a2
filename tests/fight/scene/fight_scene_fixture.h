#pragma once

#include <string>
#include <vector>

#include "fight/scene/fight_3d.h"
#include "platform/scene/time.h"
#include "tests/support/frame_fixture.h"

namespace velkor {

/// Stands in for the rules: its clock runs with the frames, and it notes the player's commands.
class PuppetHost : public FightCompositeBehaviour {
 public:
  static void Describe(TypeBuilder<PuppetHost>& type);

  float GetTime() const override { return time; }
  void EventCannonClear(const std::string& roleId, CannonEvent event) override;
  void EventShipClear(const std::string& roleId, int index) override;
  void SetAutoSkill(bool on) override { commands.push_back(on ? "auto on" : "auto off"); }
  void Queue(std::shared_ptr<FightReport> report) { listReport.push_back(std::move(report)); }

  float time = 0;
  int nextReportId = 0;  ///< Of the reports that the test raises.
  bool isPaused = false;
  std::vector<std::string> commands;

 private:
  void OnFixedStep() override { time += isPaused ? 0 : Time::kFixedStep; }
};

/// A fight scene whose reports the test raises itself. The player's side is "us".
class FightSceneTest : public FrameTest {
 protected:
  /// The smallest template of a floating text.
  static constexpr char kLabel[] =
      R"({"RectTransform": {}, "Text": {}, "FightDamageLabel": {"txt": "."}})";

  FightSceneTest();

  /// Makes the scene from Fight3D's template "Battle", and gives it a puppet for a host.
  void OpenScene(FightTypeCode type, const std::string& input);

  /// A report that goes out with the next frame; fill in its further fields at once.
  template <class Report>
  Report& Raise(const std::string& roleId, const std::string& side = "us") {
    const auto report = MakeReport<Report>(host->nextReportId, side, host->time);
    if constexpr (requires { report->roleId; }) report->roleId = roleId;
    host->Queue(report);
    return *report;
  }
  /// Until the reports raised so far have been shown.
  void Deliver() { Step(2); }

  /// One template of that text under each name.
  static Files Templates(const std::vector<std::string>& names, const std::string& text);
  /// The active objects whose name starts so.
  static int Count(const std::string& objectName);

  Ref<Fight3D> fight;
  Ref<PuppetHost> host;
};

}  // namespace velkor
