/*
 * Drives the fight scene from both ends: through the bridge that starts a fight from text or a
 * recording, and through reports raised by hand. Most tests raise reports, step the world and then
 * look at actors, counts of effects or the time scale. Reports that cannot be shown must be
 * skipped without stopping the later ones. The time scale and the tweens are global, so several
 * tests also check that a refused call or a destroyed scene leaves them as they should be.
 */
#include "fight/engine/fight_rules_types.h"
#include "fight/engine/host/fight_battle_reporter_behaviour.h"
#include "fight/engine/host/fight_host_types.h"
#include "fight/scene/fight_3d_open.h"
#include "frame/load/load_tools.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "tests/fight/scene/crew_battle_fixture.h"
#include "tests/support/player_input.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class Fight3DTest : public CrewBattleTest {};

TEST_F(Fight3DTest, RefusesCommandsAndBadInputUntilItHasAFight) {
  FightScene& bridge = *Spawn(R"({"FightScene": {}})")->GetComponent<FightScene>();
  const auto init = [&](CompositeTypeCode host, const std::string& text) {
    // `host` and `text` are copied because the returned function runs after this call has ended.
    // `bridge` outlives both and is taken by reference.
    return [&, host, text] { bridge.InitFight(host, FightTypeCode::Crew, text); };
  };
  EXPECT_THAT(init(CompositeTypeCode::Live, "{broken"), Fails("fight data"));
  EXPECT_THAT(init(CompositeTypeCode::Live, "{}"), Fails("selfBattleData is missing"));
  EXPECT_THAT(init(CompositeTypeCode::Tutorial, "lost"), Fails("no recording \"lost\""));
  log.Take(LogLevel::Error, "");
  Step();

  // The failed attempts have left no half-made fight behind on the bridge.
  EXPECT_FALSE(bridge.GetComponent<FightCompositeBehaviour>());
  EXPECT_EQ(bridge.GetTime(), 0);
  EXPECT_THAT([&] { bridge.SetAutoFight(2, true); }, Fails("call InitFight first"));
  // The refused call named speed 2, so a scale of 1 shows that it was turned down before the clock
  // was touched.
  EXPECT_EQ(Time::Scale(), 1);

  init(CompositeTypeCode::Live, LoadTools::LoadTxt("Fight3D", "input"))();
  EXPECT_EQ(bridge.OwerId(), "us");
  // Only the own user id selects the own crew, and another id selects the enemy's. So "bob" is
  // found under an unknown id but not under "us".
  EXPECT_TRUE(bridge.GetCrewDataByUID("anyone else", "bob"));
  EXPECT_FALSE(bridge.GetCrewDataByUID("us", "bob"));

  // A failed start must not replace a fight that is already running, neither on the bridge nor in
  // the shared instance.
  const Ref<FightCompositeBehaviour> running = bridge.fightComposite;
  EXPECT_THAT(init(CompositeTypeCode::Live, "{broken"), Fails("fight data"));
  log.Take(LogLevel::Error, "");
  Step();
  EXPECT_EQ(bridge.fightComposite.Get(), running.Get());
  EXPECT_EQ(FightCompositeBehaviour::instance.Get(), running.Get()) << "the fight clock's host";
}

TEST_F(Fight3DTest, AReplayHostPlaysTheRecordingItIsGivenAndNothingElse) {
  // A recording is the fight's input and its list of reports, parted by "&".
  Install("Guide", {{"storm.txt", R"({"selfBattleData": {"userData": {"userID": "captain"}}}&
                                     [{"id": 1, "type": "TeamReady"}, {"id": 2, "type": "GameStart"},
                                      {"id": 3, "type": "GameOver", "time": 0.1}])"}});
  const std::string input = LoadTools::LoadTxt("Fight3D", "input");
  // The second field means different things: the tutorial takes the name of a recording, the empty
  // replay takes the input itself and has no reports to play.
  const std::pair<CompositeTypeCode, std::string> cases[] = {
      {CompositeTypeCode::Tutorial, "storm"},
      {CompositeTypeCode::EmptyReplay, input},
  };
  std::vector<std::string> heardBy[2];
  for (int i = 0; i < 2; ++i) {
    FightScene& bridge = *Spawn(R"({"FightScene": {}})")->GetComponent<FightScene>();
    // `i` is copied because the function is called after this line, up to the last step of its
    // round. The listener is set before InitFight so that it misses no report.
    bridge.SetReportFunction([&, i](auto report) { heardBy[i].push_back(report->type); },
                             "TeamReady,GameStart,GameOver");
    bridge.InitFight(cases[i].first, FightTypeCode::Crew, cases[i].second);
    EXPECT_TRUE(bridge.GetComponent<FightBattleReporterBehaviour>());
    EXPECT_EQ(bridge.OwerId(), i == 0 ? "captain" : "us") << "the input is the recording's";
    Step();
    bridge.StartFight();
    StepSeconds(0.5f);
  }
  EXPECT_THAT(heardBy[0], ElementsAre("TeamReady", "GameStart", "GameOver"));
  EXPECT_THAT(heardBy[1], ElementsAre());
}

TEST_F(Fight3DTest, LuaHearsTheListedReportsAndItsErrorsStopNothing) {
  RegisterFightRulesTypes(types);
  RegisterFightHostTypes(types);
  // The names are split at the commas and not trimmed. " GameOver" with its space therefore
  // matches no report, which is why the check below hears only two.
  StartLua(R"(
    heard = ""
    SceneObject.Find("Battle"):GetComponent(Fight3D):SetReportFunction(function(report)
      heard = heard .. report.type .. " "
      error("careless listener")
    end, "FightOnBattlefield,GameStart, GameOver"))");
  RaiseFighter("ann", {});
  Raise<FightReportGameStart>("");
  Raise<FightReportGameOver>("");
  Step(5);

  RunLua(R"(assert(heard == "FightOnBattlefield GameStart ", heard))");
  // One error for each report heard. The actor is there all the same, so an error in the listener
  // does not keep the scene from handling the report.
  EXPECT_EQ(log.Take(LogLevel::Exception, "careless listener"), 2);
  EXPECT_TRUE(fight->FindActor("ann"));
}

TEST_F(Fight3DTest, SkipsWhatItCannotShowAndGoesOn) {
  // Each of these has its own reason to be passed over: a cell whose sum is 3 instead of 0, a
  // battlefield that does not exist, a role id already in use, and a hurt role nobody knows.
  RaiseFighter("bad hex", {}).position = {1, 1, 1};
  RaiseFighter("elsewhere", {}).battlefield = 7;
  RaiseFighter("ann", {});
  RaiseFighter("ann", {1, 0, -1});
  RaiseHurt("nobody", 1);
  auto& cast = Raise<FightReportRoleCastSkill>("ann");
  cast.skillId = "basic";
  // The target is unknown, but the caster's own mp must still drop from 10 to 4.
  cast.targetIds = {"nobody"};
  cast.mp = 4;
  Step(5);

  EXPECT_EQ(log.Take(LogLevel::Exception, "q + r + s must be 0"), 1);
  EXPECT_EQ(fight->GetComponentsInChildren<FightSCRoleFighter>(Search::All).size(), 1);
  EXPECT_EQ(fight->FindActor("ann")->mp, 4);
}

TEST_F(Fight3DTest, ACrewBattleHasNoShipAndAStrayTargetNoAttack) {
  AddFighter("ann", {});
  auto& hull = Raise<FightReportFightOnBattlefield>("hull");
  hull.roleType = RoleType::Ship;
  hull.battlefield = 1;
  Raise<FightReportCannonOnBattlefield>("gun").roleUid = "ann";
  Raise<FightReportCannonInfo>("gun");
  Raise<FightReportCannonEvent>("gun").battlefieldId = 1;
  // The unknown target comes first, so the attack on "ann" also shows that the stray one did not
  // stop the queue.
  for (const char* target : {"nobody", "ann"}) {
    auto& attack = Raise<FightReportRoleAttack>("ann");
    attack.targetId = target;
    attack.damageId = "slash";
  }
  ASSERT_TRUE(StepUntil([] { return Count("Glow") > 0; }));
  // The extra steps give a second effect time to appear; without them the count of 1 would prove
  // little.
  Step(5);

  EXPECT_FALSE(fight->FindActor("hull"));
  EXPECT_FALSE(fight->FindActor("gun"));
  EXPECT_EQ(Count("Glow"), 1) << "only the attack on a known target shows";
}

TEST_F(Fight3DTest, ASpeedThatTheClockRefusesLeavesTheAutoSwitchAlone) {
  // The speed is checked before the command goes out: the host has heard only "auto off" from the
  // second call, and no "auto on".
  EXPECT_THAT([&] { fight->SetAutoFight(-1, true); }, Fails("time scale"));
  fight->SetAutoFight(2, false);
  EXPECT_THAT(host->commands, ElementsAre("auto off"));
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Fight3DTest, IsReadyOnceBothTeamsHaveTheirModels) {
  RaiseFighter("ann", {});
  Raise<FightReportTeamReady>("");
  // "them" has no fighter on the field, so that side has no model to wait for.
  Raise<FightReportTeamReady>("", "them");
  Deliver();
  const Ref<FightSCRoleFighter> ann = fight->FindActor<FightSCRoleFighter>("ann");
  ASSERT_TRUE(StepUntil([&] {
    // Checked on every try, not just at the end: the scene may never be ready while the model is
    // still loading.
    EXPECT_TRUE(ann->loadNpcCompleted || !fight->isReady);
    return fight->isReady;
  }));

  // A fighter without a crew record would hold the gate shut, as the next test shows, so it can
  // only come in now because the gate has already been passed.
  RaiseFighter("stranger", {});
  Step(5);
  EXPECT_TRUE(fight->isReady) << "the gate is never tested again";
}

TEST_F(Fight3DTest, AMissingRecordHoldsTheGateButAMissingModelDoesNot) {
  // Her model does not exist, yet AddFighter returns: a failed load is logged and counts as
  // completed.
  AddFighter("amy", {});
  EXPECT_GE(log.Take(LogLevel::Error, "lost"), 1);
  RaiseFighter("stranger", {});
  Raise<FightReportTeamReady>("");
  Raise<FightReportTeamReady>("", "them");
  Step(10);
  EXPECT_FALSE(fight->isReady);

  // The fighter without a record was the only thing in the way, so the gate opens once it is gone.
  Destroy(fight->FindActor("stranger")->Owner());
  Step(2);
  EXPECT_TRUE(fight->isReady);
}

TEST_F(Fight3DTest, OnlyLivingWinnersCheer) {
  std::vector<FightSCRoleFighter*> crew = {&AddFighter("ann", {}), &AddFighter("bob", {}, "them")};
  // The role id is new but the crew record is that of "ann", which gives this fighter a model that
  // loads. The field is changed before Deliver, while the report is still waiting.
  RaiseFighter("fallen", {}).crewUID = "ann";
  Deliver();
  crew.push_back(fight->FindActor<FightSCRoleFighter>("fallen").Get());
  WaitForModel(*crew.back());
  // The death must come before the end of the game, so that the winning side has a dead member
  // when it cheers.
  Raise<FightReportRoleDie>("fallen").battlefield = 1;
  Raise<FightReportGameOver>("");
  Deliver();

  std::vector<std::string> states;
  for (FightSCRoleFighter* fighter : crew) {
    states.push_back(fighter->animator->CurrentState());
  }
  EXPECT_THAT(states, ElementsAre("win", "idle", "die"));
}

TEST_F(Fight3DTest, TheCloseUpLastsUntilTheLatestOpenIsOver) {
  // The first opening would end at 1.0 and the second, made at 0.5, ends at 1.5. The checks at 1.4
  // and 1.6 lie on either side of the later end.
  fight->OpenSkillCamera(Time::Now() + 1);
  StepSeconds(0.5);
  fight->OpenSkillCamera(Time::Now() + 1);
  StepSeconds(0.9);
  EXPECT_EQ(Count("CloseUp"), 1);
  StepSeconds(0.2);
  EXPECT_EQ(Count("CloseUp"), 0);
}

TEST_F(Fight3DTest, PausesEveryTweenAndLeavesNothingBehind) {
  // This object is no part of the fight, so its standing still shows that the pause holds all
  // tweens and not only those of the scene.
  Transform& outsider = Spawn("{}")->GetTransform();
  Tweens::Move(outsider, kRight, 0.1f);
  // The speed of 2 is still set when the fight is destroyed below, which makes the scale of 1 at
  // the end a real check.
  fight->SetAutoFight(2, true);
  fight->PauseFight();
  Step(10);
  EXPECT_THAT(outsider.Position(), IsAt(Vector3()));
  fight->PlayFight();
  Step(10);
  EXPECT_THAT(outsider.Position(), IsAt(kRight));

  // Its model and its buff are still loading.
  RaiseFighter("ann", {});
  Raise<FightReportBuffAdd>("ann").buffId = "glow";
  Deliver();
  Destroy(fight->Owner());
  // Waiting for the bundle makes sure that the load ends after the fight has gone. A late arrival
  // must then neither fail nor bring up the buff's effect.
  ASSERT_TRUE(StepUntil([] { return LoadTools::CheckAssetBundleLoaded("rolenpc_sailor"); }));
  Step(10);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Fight3D::instance);
  EXPECT_EQ(Count("Glow"), 0);
}

TEST_F(FightSceneTest, TheOpeningShotDressesItsShipsAndHurriesUnderAFinger) {
  Install("Ships", {{"Flat.json", R"({"SkeletonAnimation": {"skeletonData": "data"}})"},
                    {"data.asset", R"({"type": "SkeletonData", "bones": {"root": {}},
                      "skins": {"plain": {}, "gilded": {}}, "animations": {"sail": {"duration": 1}}})"},
                    {"moves.controller", R"({"states": {"wait": {}, "come": {}}})"},
                    {"Shot.json", R"({"Fight3DOpen": {"objShipNear": "Near", "objShipFar": "Far"},
                      "children": [{"name": "Near"}, {"name": "Far", "Animator": {"controller": "moves"}}]})"}});
  Fight3DOpen& shot = *LoadTools::LoadGameObject("Ships", "Shot")->GetComponent<Fight3DOpen>();

  // There is no "Sunk" in the bundle. The missing ship costs one error, but the mover must still
  // start "come".
  shot.InitFarShip("Ships", "Sunk", 0, {}, "sail", "come");
  EXPECT_EQ(log.Take(LogLevel::Error, "Sunk"), 1);
  EXPECT_EQ(shot.objShipFar->GetComponent<Animator>()->CurrentState(), "come");
  // Stars pick skins by position from 0: "plain" is 0 and "gilded" is 1, so 2 is past the end.
  shot.InitFarShip("Ships", "Flat", 2, {}, "sail", "come");
  shot.InitNearShip("Ships", "Flat", 1, kUp, "sail", "come");
  SkeletonAnimation& near = *shot.objShipNear->GetComponentInChildren<SkeletonAnimation>();
  EXPECT_EQ(near.CurrentAnimation(0), "sail");
  EXPECT_EQ(near.GetSkeleton().GetSkin().name, "gilded");
  EXPECT_EQ(
      shot.objShipFar->GetComponentInChildren<SkeletonAnimation>()->GetSkeleton().GetSkin().name,
      "default")
      << "a star past the last skin keeps the default one";
  EXPECT_THAT(near.GetTransform().Position(), IsAt(kUp));
  EXPECT_EQ(Time::Scale(), 0.5f);

  Step();
  // The shot opens at half speed, and the first step without a finger down brings it to normal.
  EXPECT_EQ(Time::Scale(), 1);
  player::Press({});
  EXPECT_EQ(Time::Scale(), 5);
  Step(3);
  EXPECT_EQ(Time::Scale(), 5) << "while the finger stays down";
  player::Release({});
  Step();
  EXPECT_EQ(Time::Scale(), 1);
  // The shot is destroyed with the finger still down, so it has to give back the speed of 5
  // itself; no release will do it.
  player::Press({});
  Destroy(shot.Owner());
  Step();
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace velkor
