return require("spaces/panned_room")("pub", "Pub")
