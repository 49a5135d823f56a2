return require("screens/spaces/panned_room")("navy", "Navy")
