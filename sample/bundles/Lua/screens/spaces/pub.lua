return require("screens/spaces/panned_room")("pub", "Pub")
