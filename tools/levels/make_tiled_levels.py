#!/usr/bin/env python3
"""Turns the ASCII level maps into Tiled maps, and makes the Tiled project.

    python3 tools/levels/make_tiled_levels.py                 # everything
    python3 tools/levels/make_tiled_levels.py --prove build/debug/game

Writes, from the current sources (tools/levels/maps/*.txt, make_levels.py's
rules for seating, closing walls and coin trails, assets/templates, assets/sprites):

    assets/tiled/skyrunner.tiled-project   the project to open in Tiled
    assets/tiled/tilesets/zone0N.tsj        each zone's terrain tiles (ground, ledge, wall)
    assets/tiled/tilesets/water.tsj         water
    assets/tiled/tilesets/sprite_<s>.tsj    the pictures of the placeable templates
    assets/tiled/templates/<t>.tj           one object template per placeable game template
    assets/scenes/<level>.tmj               each level, listed in scenes.json as <level>.tmj

and removes the generated level scene files (assets/scenes/<level>.json): the
.tmj maps are the levels from then on (docs/levels.md). The output is the same
for the same sources.

--prove GAME first plays each level's finish proof for 600 ticks from the scene
file make_levels.py makes and from the new map, and fails unless the two state
dumps are the same.
"""
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import make_levels as ml

ROOT = ml.ROOT
ASSETS = os.path.join(ROOT, "assets")
TILED = os.path.join(ASSETS, "tiled")
TILESETS = os.path.join(TILED, "tilesets")
TEMPLATES_OUT = os.path.join(TILED, "templates")
SPRITES = os.path.join(ASSETS, "sprites")
PX = 32  # pixels of one tile: one world unit, the sprites' own pixels per unit
TILED_VERSION = {"version": "1.8", "tiledversion": "1.8.2"}
BOSSES = ["tank", "eyeballs", "boss_tower", "slime_boss", "nave_boss05", "yellow_shooter_boss"]
HERO = "level_player"
MESSAGE = "message"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def load_template(name):
    with open(os.path.join(ml.TEMPLATES, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def components_of(obj):
    """The components of a template's root, those it starts from included."""
    comps = []
    if "template" in obj:
        comps = [dict(c) for c in components_of(load_template(obj["template"]))]
    for c in obj.get("components", []):
        same = [k for k in comps if k["type"] == c["type"]]
        if same:
            same[0]["fields"] = {**same[0].get("fields", {}), **c.get("fields", {})}
        else:
            comps.append(c)
    return comps


def picture(obj, scale=(1.0, 1.0)):
    """(sprite, strip, width, height in units) of the first sprite in a template's tree."""
    s = obj.get("scale", [1, 1])
    scale = (scale[0] * abs(s[0]), scale[1] * abs(s[1]))
    for c in components_of(obj):
        if c["type"] == "SpriteRenderer" and c.get("fields", {}).get("sprite"):
            f = c["fields"]
            with open(os.path.join(SPRITES, f["sprite"] + ".json"), encoding="utf-8") as sf:
                sheet = json.load(sf)
            size = f.get("size") or [sheet["frame_w"] / sheet["ppu"], sheet["frame_h"] / sheet["ppu"]]
            return f["sprite"], f.get("strip"), size[0] * scale[0], size[1] * scale[1]
    children = obj.get("children", [])
    if "template" in obj and not children:
        children = load_template(obj["template"]).get("children", [])
    for child in children:
        found = picture(child, scale)
        if found:
            return found
    return None


def collider_size(obj):
    for c in components_of(obj):
        if c["type"] == "BoxCollider":
            return c.get("fields", {}).get("size", [1, 1])
    return [1, 1]


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def tileset(name, image, frame_w, frame_h, classes):
    iw, ih = png_size(os.path.join(SPRITES, image + ".png"))
    columns, rows = iw // frame_w, ih // frame_h
    tiles = [{"id": i, "type": classes[i]} for i in sorted(classes)]
    data = {"type": "tileset", **TILED_VERSION, "name": name, "image": "../../sprites/" + image + ".png",
            "imagewidth": iw, "imageheight": ih, "tilewidth": frame_w, "tileheight": frame_h,
            "columns": columns, "tilecount": columns * rows, "margin": 0, "spacing": 0}
    if tiles:
        data["tiles"] = tiles
    return data


def zone_tileset(zone):
    """Every frame of the ground, ledge and wall strips carries its terrain class."""
    sheet_name = f"tiles_zone0{zone}"
    with open(os.path.join(SPRITES, sheet_name + ".json"), encoding="utf-8") as f:
        sheet = json.load(f)
    iw, _ = png_size(os.path.join(SPRITES, sheet_name + ".png"))
    columns = iw // sheet["frame_w"]
    kinds = {"ground_top": "ground", "ground": "ground", "ledge": "ledge", "wall": "wall"}
    classes, first = {}, {}
    for strip, info in sheet["strips"].items():
        if strip in kinds:
            first[strip] = info["row"] * columns
            for i in range(info["frames"]):
                classes[info["row"] * columns + i] = kinds[strip]
    return tileset(f"zone0{zone}", sheet_name, sheet["frame_w"], sheet["frame_h"], classes), first


def placeable_templates():
    return sorted(set(ml.OBJECTS.values()) | set(BOSSES) | {HERO})


class Project:
    """The Tiled project: tilesets and one object template per placeable template."""

    def __init__(self):
        self.templates = {}  # name -> (template object, is a tile object)

    def make(self):
        os.makedirs(TILESETS, exist_ok=True)
        os.makedirs(TEMPLATES_OUT, exist_ok=True)
        self.zone_first = {}
        for zone in range(1, 7):
            data, first = zone_tileset(zone)
            self.zone_first[zone] = first
            write_json(os.path.join(TILESETS, f"zone0{zone}.tsj"), data)
        with open(os.path.join(SPRITES, "water.json"), encoding="utf-8") as f:
            water = json.load(f)
        water_frames = water["strips"]["wave"]["frames"]
        write_json(os.path.join(TILESETS, "water.tsj"),
                   tileset("water", "water", water["frame_w"], water["frame_h"],
                           {i: "water" for i in range(water_frames)}))
        for name in placeable_templates():
            if ml.template_exists(name):
                self.template(name)
        self.message_template()
        write_json(os.path.join(TILED, "skyrunner.tiled-project"),
                   {"automappingRulesFile": "", "commands": [], "extensionsPath": "extensions",
                    "folders": [".", "../scenes"], "objectTypesFile": "", "propertyTypes": []})

    def template(self, name):
        root = load_template(name)
        pic = picture(root)
        obj = {"name": "", "type": name, "rotation": 0, "visible": True, "x": 0, "y": 0}
        out = {"type": "template"}
        if pic:
            sprite, strip, w, h = pic
            with open(os.path.join(SPRITES, sprite + ".json"), encoding="utf-8") as f:
                sheet = json.load(f)
            iw, _ = png_size(os.path.join(SPRITES, sprite + ".png"))
            columns = iw // sheet["frame_w"]
            row = sheet["strips"].get(strip, {}).get("row", 0) if strip else 0
            ts_name = "sprite_" + sprite
            write_json(os.path.join(TILESETS, ts_name + ".tsj"),
                       tileset(ts_name, sprite, sheet["frame_w"], sheet["frame_h"], {}))
            out["tileset"] = {"firstgid": 1, "source": "../tilesets/" + ts_name + ".tsj"}
            obj.update({"gid": 1 + row * columns, "width": w * PX, "height": h * PX})
        else:
            w, h = collider_size(root)
            obj.update({"width": w * PX, "height": h * PX})
        out["object"] = obj
        self.templates[name] = (obj, bool(pic))
        write_json(os.path.join(TEMPLATES_OUT, name + ".tj"), out)

    def message_template(self):
        obj = {"name": "", "type": MESSAGE, "rotation": 0, "visible": True, "x": 0, "y": 0,
               "width": PX, "height": 10 * PX, "properties": [{"name": "text", "type": "string", "value": ""}]}
        self.templates[MESSAGE] = (obj, False)
        write_json(os.path.join(TEMPLATES_OUT, MESSAGE + ".tj"), {"type": "template", "object": obj})


def as_float32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]


def exact_corner(guess, offset, back, target):
    """The pixel corner c nearest `guess` with back(c + offset) == target, so that
    the game reads back the very position the scene file had: exactly if a corner
    gives it, else the same in single precision, which is what the game keeps."""
    increasing = back(1.0) > back(0.0)
    for same in (lambda a, b: a == b, lambda a, b: as_float32(a) == as_float32(b)):
        c = guess
        for _ in range(64):
            got = back(c + offset)
            if same(got, target):
                return c
            c = math.nextafter(c, math.inf if (got < target) == increasing else -math.inf)
    raise SystemExit(f"no pixel position gives {target!r}")


def tiled_property(name, value):
    kind = ("bool" if isinstance(value, bool) else "int" if isinstance(value, int)
            else "float" if isinstance(value, float) else "string")
    if isinstance(value, (list, dict)):
        value = json.dumps(value)
    return {"name": name, "type": kind, "value": value}


class MapWriter:
    def __init__(self, project, name, header, messages, overrides, rows, ox, oy):
        self.project, self.name, self.header = project, name, header
        self.messages, self.overrides, self.rows = messages, overrides, rows
        self.ox, self.oy = ox, oy
        self.height, self.width = len(rows), len(rows[0])
        self.objects, self.next_id = [], 1

    def place(self, cls, name, pos, props=(), size=None, layer=None):
        tobj, is_tile = self.project.templates[cls]
        w, h = (size[0] * PX, size[1] * PX) if size else (tobj["width"], tobj["height"])
        # Tiled places a tile object by its bottom-left corner, a box by its top-left
        # corner; the game reads the centre back as ox + (x + w/2) / 32 and
        # oy + (H - (y + dy) / 32).
        dy = -h / 2 if is_tile else h / 2
        x = exact_corner((pos[0] - self.ox) * PX - w / 2, w / 2, lambda v: self.ox + v / PX, pos[0])
        y = exact_corner((self.height - (pos[1] - self.oy)) * PX - dy, dy,
                         lambda v: self.oy + (self.height - v / PX), pos[1])
        obj = {"id": self.next_id, "template": "../tiled/templates/" + cls + ".tj", "x": x, "y": y}
        if name:
            obj["name"] = name
        if size:
            obj["width"], obj["height"] = w, h
        if props:
            obj["properties"] = list(props)
        self.next_id += 1
        (layer if layer is not None else self.objects).append(obj)

    def terrain_layers(self):
        first = self.project.zone_first[self.zone]
        ground = {(c, yb) for yb in range(self.height) for c in range(self.width)
                  if ml.cell_at(self.rows, c, yb) == ml.GROUND}
        land, water = [], []
        for r, line in enumerate(self.rows):
            yb = self.height - 1 - r
            for c, ch in enumerate(line):
                gid = 0
                if ch == ml.GROUND:
                    gid = 1 + (first["ground"] if (c, yb + 1) in ground else first["ground_top"])
                elif ch == ml.LEDGE:
                    gid = 1 + first["ledge"]
                elif ch == ml.WALL:
                    gid = 1 + first["wall"]
                land.append(gid)
                water.append(self.water_first if ch in ml.WATER + ml.SWIMMERS else 0)
        return land, water

    def build(self):
        self.zone = int(self.header.get("zone", "1"))
        with open(os.path.join(TILESETS, f"zone0{self.zone}.tsj"), encoding="utf-8") as f:
            self.water_first = 1 + json.load(f)["tilecount"]
        placed = {}
        hero = None
        for r, line in enumerate(self.rows):
            yb = self.height - 1 - r
            for col, ch in enumerate(line):
                pos = [self.ox + col + 0.5, self.oy + yb + 0.5 + ml.SEAT.get(ml.OBJECTS.get(ch, ""), 0)]
                if ch == ml.HERO:
                    hero = (pos[0], self.oy + yb + 0.6)
                elif ch == ml.TRAIL:  # two coins side by side, as the generator places them
                    for k, dx in enumerate((-0.25, 0.25)):
                        placed[(col + 0.5 * k, yb)] = ("coin", f"coin_{col}_{yb}_{k}", [pos[0] + dx, pos[1]], [], None)
                elif ch in ml.OBJECTS:
                    t = ml.OBJECTS[ch]
                    oname = f"{t}_{col}_{yb}"
                    if t == "trigger_unlocked_zone":
                        placed[(col, yb)] = (t, oname, [pos[0], self.oy + self.height / 2.0], [],
                                             (1, self.height + 10))
                    elif ml.template_exists(t):
                        placed[(col, yb)] = (t, oname, pos, [], None)
                    else:
                        print(f"{self.name}: warning: template '{t}' is missing: left out at {col}, {yb}")
        if hero is None:
            raise SystemExit(f"{self.name}: the map has no hero start '@'")
        for col, yb, ctype, field, value in self.overrides:
            if (col, yb) not in placed:
                raise SystemExit(f"{self.name}: set: nothing placed at column {col}, row {yb}")
            placed[(col, yb)][3].append(tiled_property(f"{ctype}.{field}", value))
        self.place(HERO, "", list(hero))
        for t, oname, pos, props, size in placed.values():
            self.place(t, oname, pos, props, size)
        if "boss" in self.header:
            t, x, y = self.header["boss"].split()
            props = [tiled_property(f"{c}.{f}", v) for c, fields in ml.BOSS_FIELDS.get(t, {}).items()
                     for f, v in fields.items()]
            self.place(t, t, [float(x), float(y)], props)
        notes = []
        for col, text in self.messages:
            self.place(MESSAGE, "", [self.ox + col + 0.5, self.oy + self.height / 2.0],
                       [{"name": "text", "type": "string", "value": ml.text_lines(text)}],
                       (1, self.height + 10), notes)
        land, water = self.terrain_layers()
        props = [{"name": "zone", "type": "int", "value": self.zone}]
        if "history" in self.header:
            props.append({"name": "story", "type": "string", "value": ml.text_lines(self.header["history"])})
        if "music" in self.header:
            props.append({"name": "music", "type": "string", "value": self.header["music"]})
        if self.ox or self.oy:
            props += [{"name": "origin_x", "type": "float", "value": self.ox},
                      {"name": "origin_y", "type": "float", "value": self.oy}]
        if "boss" in self.header:
            props.append({"name": "boss", "type": "bool", "value": True})
        layer = {"opacity": 1, "visible": True, "x": 0, "y": 0}
        tile_layer = {**layer, "width": self.width, "height": self.height, "type": "tilelayer"}
        return {
            "type": "map", **TILED_VERSION, "orientation": "orthogonal", "renderorder": "right-down",
            "width": self.width, "height": self.height, "tilewidth": PX, "tileheight": PX, "infinite": False,
            "compressionlevel": -1, "backgroundcolor": ml.SKY[self.zone],
            "properties": sorted(props, key=lambda p: p["name"]),
            "tilesets": [{"firstgid": 1, "source": f"../tiled/tilesets/zone0{self.zone}.tsj"},
                         {"firstgid": self.water_first, "source": "../tiled/tilesets/water.tsj"}],
            "layers": [
                {**tile_layer, "id": 1, "name": "terrain", "data": land},
                {**tile_layer, "id": 2, "name": "water", "data": water, "opacity": 0.7},
                {**layer, "id": 3, "name": "objects", "type": "objectgroup", "draworder": "index",
                 "objects": self.objects},
                {**layer, "id": 4, "name": "messages", "type": "objectgroup", "draworder": "index",
                 "objects": notes},
            ],
            "nextlayerid": 5, "nextobjectid": self.next_id,
        }


def level_names():
    return sorted(n[:-4] for n in os.listdir(ml.MAPS) if n.endswith(".txt"))


def convert(project, name):
    header, messages, overrides, rows = ml.parse_map(os.path.join(ml.MAPS, name + ".txt"))
    rows = ml.close_ends(rows)
    if header.get("coins", "trails") == "trails":
        rows = ml.coin_trails(rows)
    ox, oy = (float(v) for v in header.get("origin", "0 0").split())
    data = MapWriter(project, name, header, messages, overrides, rows, ox, oy).build()
    write_map(os.path.join(ml.SCENES, name + ".tmj"), data)


def write_map(path, data):
    """As write_json, with each tile layer's cells one map row a line."""
    grids = {}
    for layer in data["layers"]:
        if "data" in layer:
            key = f"@grid{len(grids)}@"
            w = layer["width"]
            rows = [",".join(str(g) for g in layer["data"][i:i + w]) for i in range(0, len(layer["data"]), w)]
            grids[key] = "[\n" + ",\n".join(rows) + "]"
            layer["data"] = key
    text = json.dumps(data, indent=1)
    for key, grid in grids.items():
        text = text.replace(json.dumps(key), grid)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def set_scene_list(levels, suffix):
    path = os.path.join(ml.SCENES, "scenes.json")
    with open(path, encoding="utf-8") as f:
        listed = json.load(f)
    bare = [n[:-4] if n.endswith(".tmj") else n for n in listed["scenes"]]
    listed["scenes"] = [n + suffix if n in levels else n for n in bare]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(listed, f, indent=2)
        f.write("\n")


def dump(game, name, out):
    cmd = [game, "--headless", "--autoplay", "--scene", name, "--ticks", "600", "--store", ":memory:",
           "--dump-state", out]
    if name == "zone05_level6":
        cmd.append("--grant-upgrades")  # as its finish proof plays
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
    with open(out, encoding="utf-8") as f:
        return f.read()


def prove(game, levels):
    """The state after 600 ticks of each finish proof, from the scene file and from the map."""
    jobs = max(1, min(6, os.cpu_count() or 2))
    with tempfile.TemporaryDirectory() as tmp:
        results = {}
        for suffix in ("", ".tmj"):
            set_scene_list(levels, suffix)
            with ThreadPoolExecutor(jobs) as pool:
                got = pool.map(lambda n: dump(game, n, os.path.join(tmp, n + suffix + ".state")), levels)
                results[suffix] = dict(zip(levels, got))
        differ = [n for n in levels if results[""][n] != results[".tmj"][n]]
    for n in levels:
        print(f"{n}: {'same state after 600 ticks' if n not in differ else 'STATE DIFFERS'}")
    return not differ


def main(argv):
    game = None
    if argv[:1] == ["--prove"]:
        if len(argv) < 2:
            raise SystemExit("--prove needs the game binary")
        game = os.path.abspath(argv[1])
    levels = level_names()
    for n in levels:
        ml.build(n)  # today's scene files, for the proof
    project = Project()
    project.make()
    for n in levels:
        convert(project, n)
    ok = prove(game, levels) if game else True
    set_scene_list(levels, ".tmj")
    for n in levels:
        os.remove(os.path.join(ml.SCENES, n + ".json"))
    print(f"converted {len(levels)} level(s) to Tiled maps")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
