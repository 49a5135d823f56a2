#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/boot/delay_call.h"
#include "platform/core/color.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/transform.h"
#include "sea/map/sea_trigger_code.h"

namespace velkor {

class BattleMapCameraDrag;
class BattleMapEffectMgr;
class BattleMapFlotageMgr;
class BattleMapIslandMgr;
class BattleMapMonsterMgr;
class BattleMapSeaPathsMgr;
class BattleMapTriggerAreaMgr;
class BattleOfflinePlayerMgr;
class Camera;
class Flotage;
class Light;
class Material;
class MeshRenderer;
class Monster;
class NpcPvpShip;
class OceanCurrentMgr;
class OffLinePlayer;
class PlayerPvpShip;
class PlayerShip;
class RectCollider;
class Shader;
class SpriteRenderer;

/// The controller of the sea scene: it owns the registries of everything afloat, keeps the sea
/// clock, takes the scripts' commands and reports back through one callback. The sea lies in the
/// plane z = 0 around the origin. Each theme below has a source file of its own.
class BattleMap : public Component {
 public:
  using TriggerCallback = std::function<void(int, std::string, std::string, int)>;

  static void Describe(TypeBuilder<BattleMap>& type);

  /// The freeze lock that is held while the view is hidden.
  static constexpr int kHiddenViewLock = 2;

  // Clock, view and reports

  /// Seconds; stands still while the sea is paused.
  float SeaTime() const { return seaTime; }
  /// Stops the sea clock only. Ships are stopped by freeze locks.
  void SetSeaPause(bool pause) { gamePause = pause; }
  /// Hiding also pauses and freezes the sea, and showing ends any pause.
  void SetCameraVisible(bool v);
  void SetCamp(int newCamp) { camp = newCamp; }

  /// Runs `timeCallback` after `time` seconds of sea time. Of those due together the newest is first.
  void AddDelayCall(float time, const std::string& id, std::function<void()> timeCallback);
  /// Only the newest of that id.
  void RemoveDelayCall(const std::string& id);

  void SetTriggerCallback(TriggerCallback callback) { _triggerCallback = std::move(callback); }
  /// Tells the script, which may do anything to the sea before this returns. As a rule `key` is the
  /// sender's `ID` and `value` its `soleID`.
  void Trigger(int type, const std::string& key, const std::string& value, int genre);
  void Trigger(SeaTriggerCode type, const std::string& key, const std::string& value,
               int genre = kNoGenre) {
    Trigger(static_cast<int>(type), key, value, genre);
  }

  // Geometry

  /// Sizes the sea, in pixels, and gives the water its colour. The walkability grid is built from
  /// the islands that are there now.
  void SetSeaData(int seaW, int seaH, float r, float g, float b, float a);

  // Killing and freezing

  /// Offline players go too, and always count as killed.
  void KillAllMonster(bool beKilled);
  /// Each of these three passes an id that it does not know on to the next.
  void KillDesigneeMonster(const std::string& soleID, bool beKilled);
  void KillOfflinePlayer(const std::string& soleID);
  void KillTrader(const std::string& soleID);
  /// The player's ship cannot be killed.
  void KillPlayer() {}
  void KillAll();

  /// `stage` true takes the lock and false gives it back; a thing moves while it holds none.
  void FreezeAll(bool stage, int lockFreeze);
  void FreezeAllMonster(bool stage, int lockFreeze);
  /// With the currents and the camera's drag.
  void FreezePlayer(bool stage, int lockFreeze);
  /// The offline players.
  void FreezeAllPlayer(bool stage, int lockFreeze);
  void FreezeAllTrader(bool stage, int lockFreeze);
  void FreezeAllFlotage(bool stage, int lockFreeze);
  /// `type` is an `NpcType`.
  void FreezeDesigneeNpc(bool stage, const std::string& soleID, int lockFreeze, int type);
  void FreezeDesigneeFlotage(bool stage, int lockFreeze, const std::string& soleID);

  // Queries

  /// The one nearest to the player's ship with this template id; an empty id stands for any.
  Ref<Monster> GetNearestMonster(const std::string& id) const;
  Ref<OffLinePlayer> GetNearestOffLinePlayer(const std::string& id) const;
  Ref<Flotage> GetNearestFloat(const std::string& id) const;
  Ref<Monster> DesigneeMonster(const std::string& soleID) const;
  Ref<OffLinePlayer> DesigneeOffLinePlayer(const std::string& soleID) const;
  Ref<Flotage> DesigneeFloat(const std::string& soleID) const;
  /// Open water between `minDis` and nine cells more from `tarPos`, the farther the better;
  /// (999, 0, 0) when there is none.
  Vector3 GetPosNearTargetPos(Vector3 tarPos, float minDis) const;
  /// `type` is an `NpcType`.
  std::vector<std::string> GetAllNearPlayerNpcSoleID(float dis, int type) const;

  // The player-versus-player room

  /// Hides the player's ship and starts an empty room, whose clock begins at `delayTime`.
  void InitPvp(float delayTime, const std::string& playerId);
  /// `speed` is in hundredths of a unit a second. The scripts show `name` themselves.
  Ref<SceneObject> AddPvpPlayer(const std::string& pid, int camp, const std::string& shipAB,
                                float x, float y, const std::string& name, int speed);
  Ref<SceneObject> AddPvpNpc(const std::string& pid, int camp, const std::string& shipAB, float x,
                             float y, const std::string& name, int speed);
  void RemovePvpNcp(const std::string& pid);
  void AddPvpCamp(int camp, const std::string& path, const std::string& name, Vector3 position,
                  float angle);
  /// Throws for a camp that was not added.
  Ref<SceneObject> GetPvpCamp(int camp) const;
  /// Marks friend and foe, joins the room and flies to the own ship, which must have been added.
  void PvpInitComplete(const std::vector<std::string>& LsData);
  void PvpStartControl();
  void StartGame();
  /// Takes a pickup away by its template id. It flies to the player who took it, if that is known.
  void DelPvpFloat(const std::string& playerId, const std::string& id);
  /// Real seconds on the room's clock.
  float GetPvpTime() const;

  /// Empty while there is no sea scene.
  static inline Ref<BattleMap> instance;

  // The registries live as long as this object.
  Ref<BattleMapIslandMgr> _mgrIsland;
  Ref<BattleMapSeaPathsMgr> _mgrSeaPath;
  Ref<BattleMapMonsterMgr> _mgrMonster;
  Ref<OceanCurrentMgr> _mgrOceanCurrent;
  Ref<BattleMapTriggerAreaMgr> _mgrTriggerArea;
  Ref<BattleMapFlotageMgr> _mgrFlotage;
  Ref<BattleMapEffectMgr> _mgrEffect;
  Ref<BattleOfflinePlayerMgr> _mgrOfflinePlayer;

  // Set in the scene.
  Ref<Transform> rootMonster;
  Ref<Transform> rootOfflinePlayer;
  Ref<Transform> rootIsland;
  Ref<Transform> rootUI;
  Ref<Transform> rootTrigger;  ///< Currents, trigger circles, floating objects and effects.
  Ref<Transform> rootObject;   ///< Adventure-island entrances.
  /// Holds four edge lines, four frame sides, four frame corners, and the edge boxes "RightBox",
  /// "TopBox", "LeftBox" and "ButtomBox". Each four go anticlockwise from the right.
  Ref<Transform> bounds;
  Ref<Transform> sea;  ///< The water plane, one unit square.
  Ref<Transform> tfFowRender;
  Ref<Camera> cameraSea;
  Ref<BattleMapCameraDrag> cameraDrag;
  Ref<Light> light;
  Ref<PlayerShip> playerShip;
  Ref<SceneObject> objDragBeacon;  ///< Marks the end of the route.
  Ref<Shader> effectShader;

  Color waterColor = kClear;
  int seaWith = 0;  ///< World units.
  int seaHeight = 0;
  int camp = 0;
  bool isPvp = false;

 private:
  static void DescribeKillAndFreeze(TypeBuilder<BattleMap>& type);
  static void DescribeQueries(TypeBuilder<BattleMap>& type);
  static void DescribeRoom(TypeBuilder<BattleMap>& type);

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void CreateRegistries();
  void RunDueCalls();
  void FindBounds();
  Vector2 SeaSize() const;
  void PlaceEdges();
  void PlaceFrame(Vector2 waterSize);
  Ref<PlayerPvpShip> FindPvpPlayer(const std::string& pid) const;

  std::vector<Ref<MeshRenderer>> boundsMR;
  std::vector<Ref<SpriteRenderer>> boundsSR;
  std::array<Ref<RectCollider>, 4> boundsBox;
  Ref<Material> waterMat;

  TriggerCallback _triggerCallback;
  /// By a number that rises with each call added, so that a pass keeps its place whatever happens.
  std::map<long, DelayCall> delayCall;
  long addedCalls = 0;
  float seaTime = 0;
  bool gamePause = false;

  std::string _playerId;
  float _pvpStartDelay = 0;
  float _pvpStartTime = 0;
  OrderedMap<std::string, Ref<PlayerPvpShip>> _dicPvpPlayer;
  OrderedMap<std::string, Ref<NpcPvpShip>> _dicPvpNpc;
  std::map<int, Ref<SceneObject>> _dicCamp;
};

}  // namespace velkor
