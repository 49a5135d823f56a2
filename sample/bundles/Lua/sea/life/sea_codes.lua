-- The numbers by which the sea map reports, and takes some of its orders.

return {
  Report = {
    FIGHT = 1, ENTER_CIRCLE = 2, SHIP_DIED = 3, ENTER_ALERT = 4, LEAVE_ALERT = 5,
    CROSS_DISTANCE = 7, LEAVE_CIRCLE = 8, TOUCH = 11, LEAVE = 13, PORT = 14, PURSUIT = 17,
    ADVENTURE = 18, CAMP = 19, HARBOUR = 20, TOUCH_CAMP = 21, TASK_POINT = 22, SUNDRIES = 23,
    HIT = 24, TRAP = 25,
  },
  Ship = { PLAYER = 0, MONSTER = 1, OFFLINE_PLAYER = 2, TRADER = 3 },
  Loop = { ROUND = 1, TO_AND_FRO = 2, WANDER = 5 },
  Path = { MONSTER = 1, OFFLINE_PLAYER = 2, TRADER = 4, OTHER = 16, DYNAMIC_MONSTER = 32 },
  Attitude = { HOSTILE = 0, FRIENDLY = 1 },
  -- The map itself takes CAPTURE when a whirlpool has the ship; the others are ours.
  Lock = { WORK = 10, TRADE = 11, FIGHT = 12, CAPTURE = 99 },
}
