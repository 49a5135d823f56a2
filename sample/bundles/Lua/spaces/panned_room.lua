-- Makes the screen of a room that is panned from side to side, and whose people answer a tap.

return function(name, scene)
  local Room = { title = name .. ".title", hint = "room.hint", bundle = "Rooms", scene = scene }

  function Room.Open(screen)
    screen:OnWorldTap(function(picked)
      local figure = picked:GetComponent(SkeletonAnimation)
      if not figure then return end
      figure:SetAnimation(0, "wave", false)
      figure:AddAnimation(0, figure.animation, true, 0)
      LuaTools.PlaySound("SE_game_click")
      screen:Toast(("%s.says.%s"):format(name, picked.name))
    end)
  end

  return Room
end
