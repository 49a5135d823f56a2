-- The vocabulary of the scenarios, as the global table `Scenario`. A scenario runs between frames;
-- whatever waits lets the client take its steps of 1/50 s.

local runner, script = ...

local DEFAULT_TIMEOUT = 30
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

--- Lets errors and exceptions that contain `text` pass from now on.
function Scenario.AllowError(text)
  runner:AllowError(text)
end

--- Waits for a log line that contains `text`; it may be an error, and may have come already.
function Scenario.ExpectLog(text, timeout)
  runner:AllowError(text)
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

-- The runner calls this between frames for as long as it answers true.
local thread = coroutine.create(script)
return function()
  local succeeded, message = coroutine.resume(thread)
  if not succeeded then error(debug.traceback(thread, tostring(message)), 0) end
  return coroutine.status(thread) ~= "dead"
end
