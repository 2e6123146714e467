#!/usr/bin/env python3
"""Lays the console fuzz target's levels anew from the game's scene.

    fuzz/scenes/cut-levels.py   (from the repository's root; rewrites fuzz/scenes/GameScene.json)

Levels 1 to 3 of assets/scenes/GameScene.json, one of each kind (checkpoints, finish line,
race), each cut down: its road and route to their first stretch (building a road levels the
terrain under every metre of it, the dearest part of starting a level), three checkpoints and
markers, one save zone and boost, the fall, the first hazard and piece of scenery of each kind
in the three, and a 17 x 17 terrain. References to what is cut become null or leave their lists.
The rest of the fuzz scene (managers, cameras, garage, cars, canvas) is kept as it is.
"""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
GAME = ROOT / "assets/scenes/GameScene.json"
FUZZ = ROOT / "fuzz/scenes/GameScene.json"

LEVELS = 3
ROAD_METRES = 60.0
TERRAIN_RESOLUTION = 17
KEEP_FIRST = {"Checkpoints": 3, "Markers": 3, "SaveZones": 1, "Boosts": 1}
COMMENT = (
    "The console fuzz target's game scene: the game's own GameScene cut down so that a load and a"
    " level's start cost a few milliseconds. Every manager, panel, button, camera kind and car kind"
    " is there; levels 1 to 3, one of each kind (checkpoints, finish line, race), each with the"
    " first 60 m of its road and route, three checkpoints or markers, one save zone and boost, its"
    " fall, the first hazard and piece of scenery of each kind in the three, and a 17 x 17 terrain;"
    " two jeeps, one opponent, four level buttons, and no label or image that nothing refers to."
    " fuzz/scenes/cut-levels.py lays the levels anew from the game's scene."
)


def child(node, name):
    return next(c for c in node.get("children", []) if c.get("name") == name)


def component(node, type_name):
    return next(c for c in node.get("components", []) if c.get("type") == type_name)


def one_of_each_prefab(children, seen):
    kept = []
    for c in children:
        kind = c.get("prefab")
        if kind is None or kind not in seen:
            kept.append(c)
            seen.add(kind)
    return kept


def along(points, metres):
    kept, walked = points[:1], 0.0
    for a, b in zip(points, points[1:]):
        walked += math.dist((a[0], a[2]), (b[0], b[2]))
        if walked > metres:
            break
        kept.append(b)
    return kept


def cut_level(level, seen):
    for part in level["children"]:
        name = part["name"]
        if name == "Terrain":
            component(part, "Terrain")["fields"]["resolution"] = TERRAIN_RESOLUTION
        elif name == "Road":
            fields = component(part, "PathMesh")["fields"]
            nodes = along([n["position"] for n in fields["nodes"]], ROAD_METRES)
            fields["nodes"] = fields["nodes"][: len(nodes)]
        elif name == "Route":
            fields = component(part, "WaypointRoute")["fields"]
            fields["points"] = along(fields["points"], ROAD_METRES)
        elif name in KEEP_FIRST:
            part["children"] = part["children"][: KEEP_FIRST[name]]
            if name == "Checkpoints":
                component(part, "Checkpointmanager")["fields"]["ckharray"] = [
                    "./" + c["name"] for c in part["children"]
                ]
        elif name in ("Hazards", "Scenery"):
            part["children"] = one_of_each_prefab(part["children"], seen)
    return level


def paths(node, prefix, out):
    path = prefix + node["name"]
    out.add(path)
    for c in node.get("children", []):
        paths(c, path + "/", out)
    return out


def drop_dangling(value, known):
    """Absolute object paths that no longer exist become null, or leave their list."""
    if isinstance(value, dict):
        return {k: drop_dangling(v, known) for k, v in value.items()}
    if isinstance(value, list):
        out = [drop_dangling(v, known) for v in value]
        return [v for v, old in zip(out, value) if not (v is None and old is not None)]
    if isinstance(value, str) and value.startswith(("Levels/", "Cars/")) and value not in known:
        return None
    return value


def main():
    game = json.loads(GAME.read_text())
    fuzz = json.loads(FUZZ.read_text())
    game_levels = child({"children": game["objects"]}, "Levels")
    fuzz_levels = child({"children": fuzz["objects"]}, "Levels")
    seen = set()  # kinds of hazard and scenery laid already, in an earlier level
    fuzz_levels["children"] = [cut_level(l, seen) for l in game_levels["children"][:LEVELS]]

    used = set()
    pending = list(fuzz_levels["children"])
    while pending:
        node = pending.pop()
        if "prefab" in node and node["prefab"] not in used:
            used.add(node["prefab"])
            pending.append(game["prefabs"][node["prefab"]])
        pending.extend(node.get("children", []))
    fuzz["prefabs"] = {k: v for k, v in game["prefabs"].items() if k in used}

    known = set()
    for o in fuzz["objects"]:
        paths(o, "", known)
    manager = child(child({"children": fuzz["objects"]}, "Managers"), "GUIManager")
    component(manager, "GUIManager")["fields"]["levelsArrayo"] = [
        "Levels/" + l["name"] for l in fuzz_levels["children"]
    ]
    pointer = child(child({"children": fuzz["objects"]}, "GamePlay"), "Pointer")
    look = component(pointer, "LookAtTargetController")["fields"]
    game_look = component(
        child(child({"children": game["objects"]}, "GamePlay"), "Pointer"), "LookAtTargetController"
    )["fields"]
    for key in look:
        look[key] = game_look.get(key, [])
    fuzz["objects"] = [drop_dangling(o, known) for o in fuzz["objects"]]
    fuzz["comment"] = COMMENT
    FUZZ.write_text(json.dumps(fuzz, indent=1, sort_keys=False) + "\n")


if __name__ == "__main__":
    main()
