-- Calls bound members with nil, wrong, destroyed and extreme arguments. Errors are fine.
-- With VELKOR_TRACE_CALLS set, each call is written out first: the last one is the culprit.

local target = ...
local TRIES = 6 -- With arguments of the right types, for each member.
local isTracing = os.getenv("VELKOR_TRACE_CALLS")

local NAN, HUGE = 0 / 0, 1e30
local NIL = {} -- Stands for nil in lists.

-- By the name of a type. Text never names another machine.
local values = {
  boolean = { true, false },
  integer = { 0, 1, -1, 3, 0x7fffffff, -0x80000000 },
  number = { 0, 1, -1, 0.5, HUGE, -math.huge, NAN },
  text = { "", "127.0.0.1" },
  Vector2 = { { 0, 0 }, { 3, 4 }, { NAN, HUGE } },
  Vector3 = { { 0, 0, 0 }, { 3, 4, 0 }, { NAN, HUGE, -HUGE }, { HUGE, HUGE, 0 } },
  ["function"] = { function() end, function() error("from the callback") end },
  any = { {}, 7, function() end },
  class = { Transform, Image, Time },
}

-- Methods named so are reached through the operators, as a script uses them.
local OPERATORS = {
  __add = function(a, b) return a + b end,
  __sub = function(a, b) return a - b end,
  __mul = function(a, b) return a * b end,
  __div = function(a, b) return a / b end,
  __unm = function(a) return -a end,
  __len = function(a) return #a end,
  __eq = function(a, b) return a == b end,
}

local calls = 0
local destroyed
local destroyedOf = {} -- By class: a component whose object is gone.

local function pick(list)
  local value = list[Random.Range(1, #list + 1)]
  if value ~= NIL then return value end
end

--- Keeps what a call gave, to be passed to later ones.
local function keep(value)
  local class = type(value) == "userdata" and getmetatable(value)
  if type(class) ~= "string" then return end
  values[class] = values[class] or {}
  if #values[class] < 4 then table.insert(values[class], value) end
end

local function suitable(typeName)
  typeName = typeName:gsub(" or nil$", "")
  local element = typeName:match("^list of (.*)")
  if element then
    local list = {}
    for i = 1, Random.Range(0, 4) do list[i] = suitable(element) end
    return list
  end
  if values[typeName] then return pick(values[typeName]) end
  if typeName == "SceneObject" then return SceneObject("Argument") end
  if typeName == "Transform" then return SceneObject("Argument").transform end
  return pick({ {}, NIL, 0, 99 }) -- A record of defaults, no object, or an enum's value.
end

local function call(class, instance, member, arguments)
  calls = calls + 1
  local count = #member.parameters
  if isTracing then
    local words = {}
    for i = 1, count do words[i] = tostring(arguments[i]) end
    io.stderr:write(class, ".", member.name, "(", table.concat(words, ", "), ")\n")
  end

  local owner = member.isStatic and _G[class] or instance
  pcall(function()
    local operator = OPERATORS[member.name]
    if operator then
      -- A value of the class given as a list of numbers becomes one, for the operator to apply.
      if type(owner) == "table" then owner = _G[class](table.unpack(owner)) end
      keep(operator(owner, arguments[1]))
      keep(operator(arguments[1], owner))
    elseif member.isField then
      keep(owner[member.name])
      owner[member.name] = arguments[1]
    elseif member.name == "new" then
      keep(owner(table.unpack(arguments, 1, count)))
    elseif member.isStatic then
      keep(owner[member.name](table.unpack(arguments, 1, count)))
    else
      keep(_G[class][member.name](owner, table.unpack(arguments, 1, count)))
    end
  end)
end

local function suitableArguments(member)
  local arguments = {}
  for i, typeName in ipairs(member.parameters) do arguments[i] = suitable(typeName) end
  return arguments
end

local function attackMember(class, instance, member)
  for position, typeName in ipairs(member.parameters) do
    local gone = destroyedOf[typeName:gsub(" or nil$", "")] or NIL
    for _, wrong in ipairs({ NIL, destroyed, gone, io.stdout, { true } }) do
      local arguments = suitableArguments(member)
      arguments[position] = pick({ wrong })
      call(class, instance, member, arguments)
    end
  end
  call(class, destroyed, member, suitableArguments(member))
  for _ = 1, TRIES do
    call(class, instance, member, suitableArguments(member))
  end
end

--- Methods come first, while the fields that they rely on are still whole, and again afterwards.
local function attack(class, instance)
  for _, wantsFields in ipairs({ false, true, false }) do
    for _, member in ipairs(target.Members(class)) do
      if member.isField == wantsFields then attackMember(class, instance, member) end
    end
    if isTracing then io.stderr:write("frames after ", class, "\n") end
    Time.scale = 1
    target.Step(2)
  end
end

--- Each member once more, on a component of the class whose object has been destroyed. It is
--- kept, to be passed where a component of its class is asked for.
local function attackDestroyed(class, component)
  destroyedOf[class] = component
  for _, member in ipairs(target.Members(class)) do
    if not member.isStatic then call(class, component, member, suitableArguments(member)) end
  end
end

local function prepare()
  destroyed = SceneObject("Destroyed")
  destroyed:Destroy()
  target.Step(1)
end

local plans = {}

function plans.OnFreshObjects()
  prepare()
  local canvas = AppBoot.instance.RootUI
  local others = {}
  for _, class in ipairs(target.Classes()) do
    local object = SceneObject.CreateRect(class, IsAlive(canvas) and canvas or nil)
    local isComponent, component = pcall(object.AddComponent, object, class)
    if isComponent then
      keep(component)
      attack(class, component)
      target.Draw()
      -- Or it might throw in each frame from here on, and each exception is uploaded.
      if IsAlive(object) then object:SetActive(false) end

      local gone = SceneObject("Destroyed " .. class)
      local isMade, lost = pcall(gone.AddComponent, gone, class)
      if IsAlive(gone) then gone:Destroy() end
      target.Step(1)
      if isMade and lost then attackDestroyed(class, lost) end
    else
      table.insert(others, class)
    end
  end
  -- Last, when there are instances of them, and because some unload the whole game.
  for _, class in ipairs(others) do
    attack(class, suitable(class))
  end
  target.Draw()
  return calls
end

function plans.OnScreen(name)
  local function componentsByClass()
    local found = {}
    for _, component in ipairs(target.Components()) do
      found[getmetatable(component)] = component
    end
    return found
  end

  prepare()
  local ofShell = name == "title" and {} or componentsByClass()
  require("shell/navigation").Go(name)
  target.Step(150)

  local atWork = componentsByClass()
  for _, component in pairs(atWork) do keep(component) end
  local attacked = {}
  for _, class in ipairs(target.Classes()) do
    if atWork[class] and not ofShell[class] then
      attack(class, atWork[class])
      table.insert(attacked, class)
    end
  end
  target.Draw()

  -- A script may still hold the screen's components once the player has left it.
  require("shell/navigation").Back()
  target.Step(60)
  for _, class in ipairs(attacked) do
    if not IsAlive(atWork[class]) then attackDestroyed(class, atWork[class]) end
  end
  target.Draw()
  return calls
end

return plans
