-- The part of `Scenario` that finds its way through the sample game's screens, by tapping.

--- Waits until that screen is showing and takes taps, and returns its Screen.
function Scenario.WaitForScreen(name)
  return Scenario.WaitUntil("the screen " .. name, function()
    local current, screen = require("shell/navigation").Current()
    return current == name and screen
  end)
end

--- From the title screen.
function Scenario.OpenScreen(name)
  Scenario.WaitForScreen("title")
  Scenario.WaitFrames() -- For the menu's layout.
  Scenario.Tap("Menu_" .. name)
  return Scenario.WaitForScreen(name)
end

--- `name` is the screen that this leads to, by default the title screen.
function Scenario.GoBack(name)
  Scenario.Tap("Header/Back")
  return Scenario.WaitForScreen(name or "title")
end
