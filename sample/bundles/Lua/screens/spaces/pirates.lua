return require("screens/spaces/panned_room")("pirates", "Pirates")
