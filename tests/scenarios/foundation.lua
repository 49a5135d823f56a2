-- runs without the game
-- Objects made from Lua live through real frames, and end when they are told to.

local ship = SceneObject("Ship")
local mast = SceneObject("Mast", ship.transform)
mast.transform.localPosition = Vector3(0, 2, 0)
ship.transform.eulerAngles = {0, 0, -90}
Scenario.ExpectNear(mast.transform.position, Vector3(2, 0, 0), 1e-4, "the mast")

ship:Destroy(0.5)
Scenario.WaitSeconds(0.4)
assert(IsAlive(mast))
Scenario.WaitUntil("the ship to go", function() return not IsAlive(mast) end, 0.2)
Scenario.ExpectError("SceneObject.name: the object was destroyed", function() return mast.name end)
