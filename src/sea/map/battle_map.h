#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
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
class BattlemapSlider;
class Camera;
class CampNode;
class Flotage;
class Harbour;
class Light;
class Material;
class MeshRenderer;
class Monster;
class NpcPvpShip;
class NpcShipInfo;
class OceanCurrent;
class OceanCurrentMgr;
class OffLinePlayer;
class PlayerPvpShip;
class PlayerShip;
class RectCollider;
class SeaNpc;
class Shader;
class SpriteRenderer;
class TradePlayer;
struct SeaPathInfo;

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

  /// Runs `timeCallback` after `time` seconds of sea time. Of those due together the newest is
  /// first.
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

  // Commands: places and dressing. `objMoudule` and `objName` are a bundle and a template in it. A
  // command that needs a template throws when it is missing, and one that names an unknown object
  // does nothing, unless it says otherwise.

  /// With a name it gets a label at `offset` from it. `width` and `height` scale the template.
  void AddIsland(const std::string& objMoudule, const std::string& objName, const std::string& id,
                 const std::string& isleName, Vector3 position, Vector3 offset, float width,
                 float height, float angle, bool hideInGame);
  /// An empty name label, for the script to fill.
  Ref<SceneObject> AddNameInfo(Vector3 pos);
  /// Scenery that is not registered.
  void LoadIsland(const std::string& path, const std::string& name, Vector3 position, float angle);
  /// Throws for an unknown island.
  void SwIsland(bool stage, const std::string& id);
  void AddSeaPort(const std::string& objMoudule, const std::string& objName, const std::string& id,
                  const std::string& soleId, Vector3 position, bool activate, float viewSize);
  void SetSeaHavenSikn(const std::string& soleId, const std::string& materialPath,
                       const std::string& materialName);
  /// Activates a port.
  void SetHavenIndex(const std::string& soleID);
  /// Despite its name, the last argument is the radius of the small circle.
  Ref<Harbour> AddHarbour(const std::string& objMoudule, const std::string& objName,
                          const std::string& id, const std::string& soleId, Vector3 position,
                          Vector3 namePos, float angle, float bigCircleSize);
  Ref<CampNode> AddCampNode(const std::string& objMoudule, const std::string& objName,
                            const std::string& id, const std::string& soleId, Vector3 position,
                            float angle);
  Ref<SceneObject> AddAdventureIslandEntrance(const std::string& objMoudule,
                                              const std::string& objName, const std::string& id,
                                              const std::string& soleID, Vector3 position,
                                              bool hideInGame);

  /// `pathType` is made of `SeaPathType` bits.
  void AddPath(const std::string& wayName, int pathType, const std::vector<Vector3>& points);
  /// Adds none when the path or the template is missing.
  void AddOceanCurrent(const std::string& objMoudule, const std::string& objName,
                       const std::string& pathID, bool hide);
  Ref<OceanCurrent> GetOceanCurrent(const std::string& id) const;
  void SwOceanCurrent(bool stage, const std::string& id);
  void AddTriggerCricle(const std::string& key, float radius, Vector3 position, bool hideInGame);
  void AddMapUI(const std::string& path, const std::string& name, const std::string& triggerId);
  void RemoveMapUI(const std::string& triggerId);
  void SwTriggers(bool stage, const std::string& id);

  void CreatWave(const std::string& objMoudule, const std::string& objName);
  void CreatWind(const std::string& objMoudule, const std::string& objName, float angle);
  /// A gull that flies at random over the sea and well beyond it.
  void CreatSeaMew(const std::string& objMoudule, const std::string& objName);
  /// Sets the player's sight, and darkens the unexplored sea if that is less than the sea's width.
  void CreatWarFog(float viewSize);
  /// Likewise dims what is out of sight. The effect, if one is named, moves with the camera.
  void SetWeather(float viewSize, const std::string& particleEffect);

  // Commands: floating objects, effects and speech

  /// Only warns of a missing template.
  void AddFlotage(const std::string& objMoudule, const std::string& objName, const std::string& id,
                  const std::string& soleID, Vector3 position, bool hideInGame);
  void AddRandomFlotage(const std::string& objMoudule, const std::string& objName,
                        const std::string& id, const std::string& soleID, int type);
  Ref<BattlemapSlider> AddFlotageSlider(const std::string& soleID, float prograss, float increase);
  /// `moveType` is a `ShipMove::LoopType`. It always gives none.
  Ref<SceneObject> SetFlotageToMove(const std::string& sole, const std::string& pathID,
                                    int moveType, float speed);
  void SwFloat(bool stage, const std::string& id);
  /// Switches a camp object's big circle off, whatever the last two arguments say.
  void SwDesigneeTrigger(const std::string& soleID, const std::string& triggerName, bool stage);
  /// By `soleID`. The object ends in its own way: a treasure flies to the ship.
  void DelFloat(const std::string& id);
  void DelFloat(Flotage& flotage);

  /// None for a missing template.
  Ref<SceneObject> CreatEffectAtPoint(const std::string& objMoudule, const std::string& objName,
                                      const std::string& soleID, Vector3 position);
  /// `npcType` is an `NpcType`, or 0 for the player's ship, which needs no `unitID`. `soleID` names
  /// the effect; without one it gets a generated id.
  Ref<SceneObject> CreatEffectAtUnit(const std::string& objMoudule, const std::string& objName,
                                     const std::optional<std::string>& unitID,
                                     const std::optional<std::string>& soleID, int npcType);
  void DestroyEffect(const std::string& soleID);
  /// Throws for an id that was never given.
  Ref<SceneObject> GetEffectFromSoleID(const std::string& soleID) const;
  /// A bubble over the player's ship, a monster or an offline player; or over a point.
  Ref<SceneObject> Talk(const std::string& soleID, const std::string& content, float duration,
                        int dir);
  Ref<SceneObject> Talk(float x, float y, const std::string& content, float duration, int dir);

  // Commands: NPC ships. `modeName` is a model of the bundle "ShipModel"; when it or the path is
  // missing, nothing is made.

  /// With an empty `pathID` it lies at `position`. A second monster of one `sole` is refused.
  Ref<Monster> AddMonster(const std::string& id, const std::string& sole, const std::string& pathID,
                          int moveType, bool reverseMove, float speed, Vector3 position,
                          int attitude, const std::string& modeName, int pathIndex);
  /// For these three an empty or absent path id stands for a random path of the ship's kind.
  Ref<Monster> AddDynamicMonster(const std::string& id, const std::string& sole,
                                 const std::string& pathID, int moveType, float speed, int attitude,
                                 const std::string& modeName);
  Ref<OffLinePlayer> AddOffLinePlayer(const std::string& id, const std::string& soleId, float speed,
                                      const std::string& modeName, int attitude,
                                      const std::string& pathId, bool randomPos);
  Ref<TradePlayer> AddTradePlayerr(const std::string& id, const std::string& soleId, float speed,
                                   const std::string& modeName,
                                   const std::vector<std::string>& viceFleet);

  Ref<Monster> CreatMonster(const std::string& objName, const std::string& id,
                            const std::string& sole, const std::vector<Vector3>& path, int moveType,
                            bool reverseMove, float speed, Vector3 position, int attitude,
                            int pathIndex);
  Ref<OffLinePlayer> CreatOffLinePlayer(const std::string& id, const std::string& soleId,
                                        float speed, const std::string& modeName, int attitude,
                                        const std::vector<Vector3>& path, Vector3 position,
                                        int pathIndex);
  /// Puts a model under `ship`. Without the model it destroys the ship, unless that is the
  /// player's.
  Ref<SceneObject> CreatShipMode(SceneObject& ship, const std::string& modeName);
  Ref<NpcShipInfo> CreatNpcShipInfo(SceneObject& ship, int attitude);

  void SetMonsterPath(const std::string& soleID, const std::string& pathID, bool moveToPath,
                      int moveType, int pathIndex);
  /// These two reach monsters and offline players, never traders; `Resume` the player's ship too.
  void SetNpcSpeed(const std::string& soleID, float speed);
  void Resume(const std::string& soleID);
  /// These three are for monsters only.
  void SetAttitudeForNpcToPlayer(const std::string& soleID, int attitude);
  void SetAttitudeForNpcToNpc(const std::string& soleID, const std::string& enemySoleID,
                              int attitude);
  void SetShipAlertValue(const std::string& soleId, const std::string& id, float alertValue);
  /// `targetType` is 0 for the player's ship, 1 or 2 as an `NpcType`, and 3 for a floating object,
  /// which goes by its template id.
  void SetNpcPursuTarget(const std::string& soleID, int npcType, bool pursue,
                         const std::string& targetID, int targetType);
  /// Reports a monster as if the player had run into it.
  void CreatFight(const std::string& soleID);
  void SwSeaNpc(bool stage, const std::string& soleID, int npcType);

  // Commands: the player's ship and the camera. A `delay` is the length of a flight, in seconds.

  /// Gives the ship a model of "ShipModel", in place of any earlier one, and sets it going.
  void CreatPlayerShip(const std::string& objMoudule, const std::string& objName, Vector3 position,
                       float speed, bool hide);
  void SetPlayerShipPosition(Vector3 position, bool moveCam);
  void PlayerStopMove();
  void SetPlayerShipSpeedBouns(float acc);
  /// The follower sets out from the offline player `soleID`, if there is one.
  void AddFllowShip(const std::string& modeName, const std::string& soleID);
  void RemoveFllowShip(const std::string& soleID);

  /// `type` is the arrow's slot; see `PlayerShip`.
  void SetTaskIndicatePos(int type, Vector2 pos);
  void HideTaskIndicate(int type);
  void SetTaskIndicateTargetMonster(int type, const std::string& id, const std::string& soleId);
  void SetTaskIndicateTargetOffLinePlayer(int type, const std::string& id,
                                          const std::string& soleId);
  void SetTaskIndicateTargetFloat(int type, const std::string& id, const std::string& soleId);

  void CameraMoveToPos(float x, float y, float delay, std::function<void()> del);
  void CameraMoveToPlayerPos(float delay, std::function<void()> del);
  void CameraMoveToMonster(const std::string& id, float delay);
  void CameraFollow(Ref<SceneObject> unit);
  /// Throws for an unknown monster.
  void CameraFollow(const std::string& id, float delay);
  void StopCameraFollow();
  void CameraRecover();
  void CameraZoomIn(float speed);
  void CameraZoomOut(float speed);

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
  /// Static, but a Ref: it goes empty with its object, and so with the world.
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
  /// Stands for the player's ship where a command takes an `NpcType`.
  static constexpr int kPlayerType = 0;

  static void DescribeKillAndFreeze(TypeBuilder<BattleMap>& type);
  static void DescribeQueries(TypeBuilder<BattleMap>& type);
  static void DescribeRoom(TypeBuilder<BattleMap>& type);
  static void DescribePlaceCommands(TypeBuilder<BattleMap>& type);
  static void DescribeFlotageCommands(TypeBuilder<BattleMap>& type);
  static void DescribeNpcCommands(TypeBuilder<BattleMap>& type);
  static void DescribePlayerCommands(TypeBuilder<BattleMap>& type);

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void CreateRegistries();
  void RunDueCalls();
  void FindBounds();
  Vector2 SeaSize() const;
  void PlaceEdges();
  void PlaceFrame(Vector2 waterSize);
  /// `type` is an `NpcType`; any other finds none.
  Ref<SeaNpc> FindNpc(const std::string& soleID, int type) const;
  void FitOut(SeaNpc& ship, const std::string& soleID, int attitude, SceneObject& model);
  bool RefuseSecondMonster(const std::string& soleID) const;
  Ref<SeaNpc> FindMonsterOrOffLinePlayer(const std::string& soleID) const;
  /// By id, or for an empty id a random one of the type.
  const SeaPathInfo* PickPath(const std::string& pathID, int pathType);
  static const SeaPathInfo* WarnUnless(const SeaPathInfo* path, const std::string& pathID);
  /// Throws for a path without points.
  static Vector3 PointOf(const SeaPathInfo& path, int index);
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
