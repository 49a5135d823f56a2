-- Script events and network messages, by name. Screens listen through `screen:On`.

local Events = {}

local subscriptions = {}

--- Returns a function that ends the subscription.
function Events.On(event, listener)
  local subscription = { listener = listener }
  local list = subscriptions[event] or {}
  subscriptions[event] = list
  table.insert(list, subscription)

  return function()
    subscription.listener = nil
    for index, other in ipairs(list) do
      if other == subscription then return table.remove(list, index) end
    end
  end
end

--- A listener may subscribe and unsubscribe meanwhile.
function Events.Raise(event, ...)
  for _, subscription in ipairs({ table.unpack(subscriptions[event] or {}) }) do
    if subscription.listener then subscription.listener(...) end
  end
end

return Events
