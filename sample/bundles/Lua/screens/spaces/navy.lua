return require("spaces/panned_room")("navy", "Navy")
