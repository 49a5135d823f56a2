#pragma once

namespace velkor {

/// The room server's message codes; it fixes the names and numbers, gaps included.
enum class PvpMsg {
  // Room and sea messages, which reach Lua as well as the native subscribers.
  GetGameInfo = 0,
  Joingame = 1,
  Drawline = 2,
  Repair = 4,
  NoticeBattleBegin = 7,
  OnDragStart = 9,
  On_DragEnd = 10,
  On_SimpleTap = 11,
  TestAction = 12,
  PiPei = 13,
  Unpipei = 14,
  EnterPvpServer = 15,
  ClientReady = 16,
  StartFight = 17,
  PiPeiSuccess = 18,
  NoticeBattleBeginPre = 20,
  NoticePlayerInfo = 23,
  NoticeRoomClose = 24,
  ReLive = 25,
  PlayerState = 26,
  PlayerHp = 27,
  UpdateRoomInfo = 28,
  BroadcastBattleInfo = 29,
  RemoveBox = 30,
  CreateBox = 31,
  UpdatePos = 32,
  Hide = 33,
  ChangeSpeed = 37,
  WithWuzi = 38,
  CreateCampNode = 40,

  // Fight messages, for the native subscribers only.
  UseCard = 101,
  TouchDownDisaster = 102,
  TouchUpDisaster = 103,
  SkillCast = 104,
  Attack = 105,
  Disaster = 106,
  Hurt = 107,
  SkillQueue = 108,
  SkillDone = 109,
  SkillHurt = 110,
  PlayerInfo = 111,
  Die = 112,
  WeaponInfo = 113,
  BuffAdd = 114,
  Leaking = 115,
  DisasterHurt = 116,
  DisasterState = 117,
  BuffHurt = 118,
  BuffRemove = 119,
  AttrChange = 120,
  WeaponRepairClick = 121,
  DisasterRelief = 122,
  SpecialBall = 123,
  FightBeginTime = 124,
  skillEffect = 155,
};

/// Codes from here on are fight messages.
inline constexpr int kFirstPvpFightCode = 100;

inline constexpr char kPvpFieldSeparator = '|';
inline constexpr char kPvpMessageEnd = '$';

}  // namespace velkor
