-- The vocabulary of the scenarios, as the global table `Scenario`. A scenario runs between frames;
-- whatever waits lets the client take its steps of 1/50 s.
--
-- It runs in the game's own Lua state, from the title screen on, unless its first line is one of
--   -- starts before the game     a state of its own, from the first frame on
--   -- runs without the game      a state of its own, and an empty world

local runner, script = ...

local DEFAULT_TIMEOUT = 30
local COLOR_TOLERANCE = 0.03
local PATIENCE = 0.002 -- Real seconds a frame while waiting for something outside.

Scenario = {}

function Scenario.WaitFrames(count)
  for _ = 1, count or 1 do
    coroutine.yield()
  end
end

--- Seconds that ignore the time scale.
function Scenario.WaitSeconds(seconds)
  local due = Time.unscaled + seconds
  repeat
    coroutine.yield()
  until Time.unscaled >= due - 1e-4
end

--- Returns the condition's first true value; fails, naming `what`, after `timeout` seconds.
function Scenario.WaitUntil(what, condition, timeout)
  local due = Time.unscaled + (timeout or DEFAULT_TIMEOUT)
  while true do
    local result = condition()
    if result then return result end
    if Time.unscaled > due then error("timed out waiting for " .. what, 2) end
    coroutine.yield()
  end
end

--- As WaitUntil, for what depends on a socket or another thread: real time passes too.
function Scenario.WaitForOutside(what, condition, timeout)
  return Scenario.WaitUntil(what, function()
    return condition() or runner.Sleep(PATIENCE)
  end, timeout or 5 * DEFAULT_TIMEOUT)
end

--- Waits for the active object with this name or path.
function Scenario.WaitForObject(path, timeout)
  return Scenario.WaitUntil(path, function() return SceneObject.Find(path) end, timeout)
end

--- Lists the components of a class, on every active object.
Scenario.FindAll = runner.FindAll

--- For a scenario that runs without the game: a packed bundle, without those that it needs.
function Scenario.LoadBundle(name)
  return assert(AssetBundle.LoadFromFile(runner:ContentFolder() .. "/AssetBundle/" .. name))
end

--- Lets errors and exceptions that contain `text` pass from now on.
function Scenario.AllowError(text)
  runner:AllowError(text)
  runner:AllowError("HTTPResponse error") -- An exception is uploaded, as a rule to no server.
end

--- Overrides a value of the build-information text, such as "assetIP".
Scenario.SetBuildInfo = runner.SetBuildInfo

--- For a scenario with a state of its own: runs Lua source text in the game's.
Scenario.RunInGame = runner.RunInGame

--- Waits for a log line that contains `text`; it may be an error, and may have come already.
function Scenario.ExpectLog(text, timeout)
  Scenario.AllowError(text)
  Scenario.WaitForOutside('the log line "' .. text .. '"', function()
    return runner:TakeLogLine(text)
  end, timeout)
end

--- Calls `action`, which must raise a Lua error that contains `text`.
function Scenario.ExpectError(text, action, ...)
  local succeeded, message = pcall(action, ...)
  if succeeded or not tostring(message):find(text, 1, true) then
    error(('expected an error with "%s", got %s'):format(text, succeeded and "none" or message), 2)
  end
end

function Scenario.ExpectEqual(actual, expected, what)
  if actual ~= expected then
    error(("%s: expected %s, got %s"):format(what or "value", expected, actual), 2)
  end
end

--- For numbers and vectors.
function Scenario.ExpectNear(actual, expected, tolerance, what)
  local difference = actual - expected
  local distance = type(difference) == "number" and math.abs(difference) or difference.length
  if not (distance <= tolerance) then
    error(("%s: expected about %s, got %s"):format(what or "value", expected, actual), 2)
  end
end

--- Draws the screen as it is now into NAME.png in the output folder.
function Scenario.Screenshot(name)
  runner:SavePicture(name)
end

--- Draws the screen as it is now. The texture is good until the next picture is drawn.
function Scenario.Picture()
  return runner:TakePicture()
end

--- The colour at a screen point, counted from the bottom left.
function Scenario.Pixel(x, y)
  return Scenario.Picture():GetPixel(math.floor(x), math.floor(y))
end

--- `expected` is a colour or its "#rrggbb"; `tolerance` is for each channel, in 0..1.
function Scenario.ExpectPixel(x, y, expected, tolerance)
  local actual = Scenario.Pixel(x, y)
  if type(expected) == "string" then expected = Color.Parse(expected) end
  for _, channel in ipairs({"r", "g", "b"}) do
    if math.abs(actual[channel] - expected[channel]) > (tolerance or COLOR_TOLERANCE) then
      error(("pixel (%s, %s): expected about %s, got %s"):format(x, y, expected, actual), 2)
    end
  end
end

--- How many draw calls the screen takes as it is now.
function Scenario.DrawCalls()
  Scenario.Picture()
  return runner.DrawCalls()
end

--- The bytes that the process holds once Lua's garbage is gone; nil under the sanitizers.
function Scenario.MemoryInUse()
  collectgarbage()
  collectgarbage() -- What had a finalizer goes only now.
  return runner.HeapInUse()
end

-- The runner calls this between frames for as long as it answers true.
local thread = coroutine.create(script)
return function()
  local succeeded, message = coroutine.resume(thread)
  if not succeeded then error(debug.traceback(thread, tostring(message)), 0) end
  return coroutine.status(thread) ~= "dead"
end
