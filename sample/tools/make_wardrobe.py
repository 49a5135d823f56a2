#!/usr/bin/env python3
"""Writes the crew's atlas and wardrobe (attachments and skins) from the pieces in bundles/Crew."""

import json
from pathlib import Path
from xml.etree import ElementTree

CREW = Path(__file__).resolve().parent.parent / "bundles" / "Crew"

# The letter names the character's skin, and its pieces in a dress code.
CHARACTERS = {  # letter: name, mouth, what the free hand holds
    "A": ("sailor", "grin", "nothing"),
    "B": ("swordsman", "smirk", "buckler"),
    "C": ("gunner", "grin", "nothing"),
    "D": ("brute", "grin", "nothing"),
    "E": ("medic", "smile", "satchel"),
    "F": ("captain", "smile", "nothing"),
    "G": ("witch", "smirk", "nothing"),
    "b": ("skeleton", "teeth", "buckler"),
}
DRESS_SLOTS = {
    "Phiz": "{name}_head", "Phiz1": "{name}_eyes", "Phiz2": "mouth_{mouth}",
    "Hairstyle": "{name}_hat", "Hairstyle1": "{name}_hair", "Hairstyle2": "nothing",
    "Coat": "{name}_coat", "Coat1": "{name}_arm", "Coat2": "{name}_arm",
    "Pants": "{name}_hips", "Pants1": "{name}_leg", "Pants2": "{name}_leg",
    "arms": "{name}_weapon", "arms1": "{held}", "arms2": "nothing",
}
PROPS = {
    "tool": {"hammer": "prop_hammer", "torch": "prop_torch"},
    "load": {"crate": "prop_crate", "bucket": "prop_bucket", "ball": "prop_ball"},
    "paodan": {"ball": "prop_ball"},
    "teshupaodan": {"PaoDan": "prop_ball"},
}
PIECES = {path.stem: path for path in sorted(CREW.rglob("*.svg")) if "portrait" not in path.stem}


def attachment(piece):
    """A piece's view box gives its size, and the box's origin is its joint."""
    piece = piece if piece in PIECES else "nothing"
    view_box = ElementTree.parse(PIECES[piece]).getroot().get("viewBox")
    left, top, width, height = map(int, view_box.split())
    pivot = [round(-left / width, 3), round((top + height) / height, 3)]
    return {"region": piece, "size": [width, height], "pivot": pivot}


def skins():
    default = {slot: {name: attachment(piece) for name, piece in props.items()}
               for slot, props in PROPS.items()}
    result = {"default": default}
    for letter, (name, mouth, held) in CHARACTERS.items():
        for slot, pattern in DRESS_SLOTS.items():
            worn = attachment(pattern.format(name=name, mouth=mouth, held=held))
            default.setdefault(slot, {})[f"{slot}_{letter}"] = worn
            result.setdefault(letter, {})[slot] = {"own": worn}
    return result


def layout(value, indent=""):
    """JSON with each object that fits kept on one line."""
    line = json.dumps(value)
    if len(line) < 90:
        return line
    members = [f'{indent}  "{key}": {layout(item, indent + "  ")}' for key, item in value.items()]
    return "{\n" + ",\n".join(members) + f"\n{indent}}}"


if __name__ == "__main__":
    for name, asset in {
        "crew_Atlas": {"type": "SkeletonAtlas", "regions": {piece: piece for piece in PIECES}},
        "wardrobe": {"type": "SkeletonData", "from": "crew_bones", "skins": skins()},
    }.items():
        (CREW / "rig" / f"{name}.asset").write_text(layout(asset) + "\n")
