return require("spaces/panned_room")("pirates", "Pirates")
