#!/usr/bin/env python3
"""Builds the game's level scenes from readable ASCII maps.

    python3 tools/levels/make_levels.py            # every map in tools/levels/maps
    python3 tools/levels/make_levels.py zone01_level1 zone02_level3

A map file (tools/levels/maps/<scene>.txt) is a small header, a line '---', then
the rows of the level, top row first; one character is one world unit. Column 0
and the bottom row start at the map's origin (0, 0 unless the header moves it).
Header lines ('#' starts a comment line):

    zone: 1                     zone number 1-6: tiles, backdrop, sky and music
    origin: -20 -3              world position of the bottom-left corner of the map
    music: boss                 the level music clip (default zone0N)
    coins: authored             only the map's own coins ('c'); by default coin
                                trails (two coins a column) line the open floors
                                too (coin_trails)
    history: <text>             a story panel shown when the level starts
    message: <col> <text>       a message panel shown the first time the hero passes <col>
    boss: <template> <x> <y>    the zone's boss at the world position (x, y);
                                boss levels have no portal
    set: <col> <row> <Type>.<field> <json>
                                overrides a field of the object placed at that cell
                                (row counted from the bottom, 0 = bottom row), e.g.
                                set: 40 3 serra.posx 0

In texts, '|' starts a new line.

The characters: '#' ground, '=' a ledge (a one-unit floor), 'W' a wall (tagged
"wall": it stops conveyors and gunships, and its top gives no jump), '~' water,
'@' the hero's start, and one character per template (OBJECTS below). A
template stands at its cell's centre, raised or lowered by SEAT so that it
sits on the cell's floor; a platform's top is level with its cell's top. A
fish ('f') is drawn in water, and its cell counts as water.

Ground is one strip per stretch of surface over rectangles of body (the hero's
foot sensor keeps the last contact it saw, so a surface must be one collider);
ledges and walls are merged into runs, water into whole pools. A long level so
stays a few hundred objects. Both ends of a level are closed by walls. Every
level gets the same frame: the scene tracker, sfx, the camera with its
backdrop and clean-up markers, the hero, the on-screen controls, the interface
and a kill plane under the whole level.

A template that does not exist yet is left out of the scene with a warning (an
enemy still being made, say); the exit and the zone trigger fall back to an
object built here around their behaviour, so a level always has its way out.
docs/levels.md tells what each level teaches and how the levels are proven.
"""
import json
import os
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MAPS = os.path.join(HERE, "maps")
SCENES = os.path.join(ROOT, "assets", "scenes")
TEMPLATES = os.path.join(ROOT, "assets", "templates")

# Characters that place one template at the cell (position = the cell's centre).
OBJECTS = {
    "c": "coin", "h": "hearth", "B": "caixa", "M": "mola", "T": "tnt", "S": "serra",
    "^": "espinho", "P": "platform", "_": "platform_fall", "|": "platform_up_down",
    "-": "platform_side", "E": "portal", "Z": "trigger_unlocked_zone",
    # enemies
    "a": "alien", "w": "wolf", "r": "rabbit", "f": "fish_bot", "e": "eyeball", "g": "frog",
    "b": "bot_enemy", "R": "red_shoter", "O": "enemy_ball_shot", "U": "blue_shoter",
    "H": "helmet_deitado", "G": "orange_shoter", "t": "tower", "y": "bird",
    "k": "kamikaze", "K": "kamikaze2", "z": "zig", "m": "machine_beam",
}
# Heights above the cell's centre that seat a template on the cell's floor.
SEAT = {"espinho": -0.25, "tower": 0.45, "portal": 0.5,
        "platform": 0.25, "platform_fall": 0.25, "platform_side": 0.25, "platform_up_down": 0.25}
GROUND, LEDGE, WALL, WATER, HERO = "#", "=", "W", "~", "@"
SWIMMERS = "f"  # placed in water: their cell is water too
SKY = {1: "#6fb7e6", 2: "#e9b070", 3: "#3a4d6b", 4: "#5b4a6e", 5: "#16284a", 6: "#4a1c1c"}
# Fields every placed boss needs beyond its template.
BOSS_FIELDS = {"yellow_shooter_boss": {"yellow_shooter_boss": {"last": True}}}
# The hero's body has no friction (so that it never sticks to a wall's face),
# and its foot sensor, level with the body's bottom, carried none of its weight:
# a knockback then slid the hero on for ever. A hundredth of a unit lower, the
# feet carry the weight and their friction ends the slide after about half a unit.
VIEW_HALF_W = 8.9   # half the width the camera shows (16:9 of 10 units)
VIEW_HALF_H = 5.0
MARKER_HEIGHT = 1000.0  # the clean-up markers' height above the camera

WARNINGS = []


def template_exists(name):
    return os.path.exists(os.path.join(TEMPLATES, name + ".json"))


def parse_map(path):
    header, rows, in_rows = {}, [], False
    messages, overrides = [], []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not in_rows:
                if line.strip() == "---":
                    in_rows = True
                elif line.strip() and not line.lstrip().startswith("#"):
                    key, _, value = line.partition(":")
                    key, value = key.strip(), value.strip()
                    if key == "message":
                        col, _, text = value.partition(" ")
                        messages.append((int(col), text.strip()))
                    elif key == "set":
                        col, row, target, js = value.split(None, 3)
                        ctype, _, field = target.partition(".")
                        overrides.append((int(col), int(row), ctype, field, json.loads(js)))
                    else:
                        header[key] = value
            else:
                rows.append(line)
    if not rows:
        raise SystemExit(f"{path}: no rows after '---'")
    width = max(len(r) for r in rows)
    rows = [r.ljust(width, ".") for r in rows]
    return header, messages, overrides, rows


def cell_at(rows, col, row_from_bottom):
    r = len(rows) - 1 - row_from_bottom
    if r < 0 or r >= len(rows) or col < 0 or col >= len(rows[0]):
        return "."
    return rows[r][col]


def solid(name, tag, x, y, w, h, sprite, strip, order, overlap=False, color=None):
    renderer = {"sprite": sprite, "strip": strip, "size": [w, h], "tiled": True, "sorting_order": order}
    if color:
        renderer["color"] = color
    collider = {"size": [w, h]}
    if overlap:
        collider["overlap_only"] = True
    return {"name": name, "tag": tag, "position": [x, y],
            "components": [{"type": "BoxCollider", "fields": collider},
                           {"type": "SpriteRenderer", "fields": renderer}]}


def pool(name, x, y, w, h):
    """A pool of water: one overlap box, its rolling surface along the top row
    and the tile stretched, fainter, over the depth below (tiled, every row
    would show a surface)."""
    art = [{"name": "surface", "position": [0, h / 2.0 - 0.5],
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "water", "strip": "wave", "size": [w, 1],
                                                                 "tiled": True, "sorting_order": 6,
                                                                 "color": [1, 1, 1, 0.7]}}]}]
    if h > 1:
        art.append({"name": "depth", "position": [0, -0.5],
                    "components": [{"type": "SpriteRenderer", "fields": {"sprite": "water", "strip": "wave",
                                                                         "size": [w, h - 1], "sorting_order": 6,
                                                                         "color": [1, 1, 1, 0.55]}}]})
    return {"name": name, "tag": "water", "position": [x, y],
            "components": [{"type": "BoxCollider", "fields": {"size": [w, h], "overlap_only": True}}],
            "children": art}


def ground_piece(name, x0, x1, y0, y1, tiles, strip):
    w, h = x1 - x0, y1 - y0
    return {"name": name, "tag": "floor", "position": [x0 + w / 2.0, y0 + h / 2.0],
            "components": [{"type": "BoxCollider", "fields": {"size": [w, h]}},
                           {"type": "SpriteRenderer", "fields": {"sprite": tiles, "strip": strip, "size": [w, h],
                                                                 "tiled": True, "sorting_order": 1}}]}


def column_runs(rows, col, chars):
    """The runs of any of `chars` in one column, bottom up, as (first row, last row)."""
    out, yb, height = [], 0, len(rows)
    while yb < height:
        if cell_at(rows, col, yb) in chars:
            end = yb
            while cell_at(rows, col, end + 1) in chars:
                end += 1
            out.append((yb, end))
            yb = end + 1
        else:
            yb += 1
    return out


def runs(cells, width):
    """(first, last) column runs of a row's cells."""
    out, col = [], 0
    while col < width:
        if col in cells:
            end = col
            while end + 1 in cells:
                end += 1
            out.append((col, end))
            col = end + 1
        else:
            col += 1
    return out


def terrain(rows, zone, ox, oy):
    """Ground as one strip per stretch of surface (its top row, merged sideways)
    over rectangles of body below: the hero's foot sensor follows the last
    contact it saw, so a walkable surface at one height must be one collider.
    Ledges and water are merged sideways, walls upwards."""
    tiles = f"tiles_zone0{zone}"
    out = []
    height, width = len(rows), len(rows[0])
    ground = {(c, yb) for c in range(width) for yb in range(height) if cell_at(rows, c, yb) == GROUND}
    top = {(c, yb) for (c, yb) in ground if (c, yb + 1) not in ground}
    for yb in range(height):
        for c0, c1 in runs({c for (c, y) in top if y == yb}, width):
            out.append(ground_piece(f"ground_r{yb}c{c0}", ox + c0, ox + c1 + 1, oy + yb, oy + yb + 1, tiles,
                                    "ground_top"))
    body = ground - top

    def segments(col):
        out_, yb = [], 0
        while yb < height:
            if (col, yb) in body:
                end = yb
                while (col, end + 1) in body:
                    end += 1
                out_.append((yb, end))
                yb = end + 1
            else:
                yb += 1
        return out_

    segs = [segments(c) for c in range(width)]
    for col in range(width):
        for seg in segs[col]:
            if col > 0 and seg in segs[col - 1]:
                continue  # part of the block started further left
            end = col
            while end + 1 < width and seg in segs[end + 1]:
                end += 1
            y0, y1 = seg
            out.append(ground_piece(f"body_r{y0}c{col}", ox + col, ox + end + 1, oy + y0, oy + y1 + 1, tiles,
                                    "ground"))
    for yb in range(height):
        for c0, c1 in runs({c for c in range(width) if cell_at(rows, c, yb) == LEDGE}, width):
            n = c1 - c0 + 1
            out.append(solid(f"ledge_r{yb}c{c0}", "floor", ox + c0 + n / 2.0, oy + yb + 0.5, n, 1, tiles, "ledge", 1))
    # Water as whole pools: leaving one of two stacked water boxes would tell the
    # hero it is out of the water while it still swims in the other.
    wet = [column_runs(rows, c, WATER + SWIMMERS) for c in range(width)]  # a fish swims in water
    for col in range(width):
        for seg in wet[col]:
            if col > 0 and seg in wet[col - 1]:
                continue
            end = col
            while end + 1 < width and seg in wet[end + 1]:
                end += 1
            y0, y1 = seg
            w, h = end - col + 1, y1 - y0 + 1
            out.append(pool(f"water_r{y0}c{col}", ox + col + w / 2.0, oy + y0 + h / 2.0, w, h))
    for col in range(width):
        yb = 0
        while yb < height:
            if cell_at(rows, col, yb) == WALL:
                end = yb
                while cell_at(rows, col, end + 1) == WALL:
                    end += 1
                n = end - yb + 1
                out.append(solid(f"wall_r{yb}c{col}", "wall", ox + col + 0.5, oy + yb + n / 2.0, 1, n,
                                 tiles, "wall", 1))
                yb = end + 1
            else:
                yb += 1
    return out


def text_lines(text):
    """'|' breaks a line; long lines wrap to fit the panel (about 40 characters)."""
    out = []
    for line in text.split("|"):
        out.extend(textwrap.wrap(line.strip(), 40) or [""])
    return "\n".join(out)


def ui_panel(name, title, text, button_name, target, call, active):
    """A full-screen dim with a box, a title, a text and one closing button."""
    return {"name": name, "active": active,
            "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 150], "block_pointer": True}}],
            "children": [{
                "name": name + "_box",
                "components": [{"type": "RectTransform", "fields": {"anchor": "center", "offset": [0, 0],
                                                                    "size": [760, 440]}},
                               {"type": "Image", "fields": {"sprite": "panel"}}],
                "children": [
                    {"name": name + "_title",
                     "components": [{"type": "RectTransform", "fields": {"anchor": "top", "offset": [0, 24],
                                                                         "size": [720, 60]}},
                                    {"type": "Text", "fields": {"text": title, "font_size": 40,
                                                                "alignment": "center", "bold": True,
                                                                "color": [255, 214, 64]}}]},
                    {"name": name + "_text",
                     "components": [{"type": "RectTransform", "fields": {"anchor": "top", "offset": [0, 100],
                                                                         "size": [700, 200]}},
                                    {"type": "Text", "fields": {"text": text_lines(text), "font_size": 30,
                                                                "alignment": "center"}}]},
                    {"name": button_name,
                     "components": [{"type": "RectTransform", "fields": {"anchor": "top", "offset": [0, 330],
                                                                         "size": [260, 84]}},
                                    {"type": "Button", "fields": {"sprite": "button_wide",
                                                                  "pressed_sprite": "button_wide_pressed",
                                                                  "pressed_color": [255, 255, 255, 255],
                                                                  "label": "OK", "label_size": 32,
                                                                  "label_color": "#10301a"}},
                                    {"type": "button_call", "fields": {"target": target, "call": call}}]}]}]}


def exit_portal(name, pos):
    return {"template": "portal", "name": name, "position": pos}


def zone_trigger(name, pos, height):
    return {"template": "trigger_unlocked_zone", "name": name, "position": pos,
            "components": [{"type": "BoxCollider", "fields": {"size": [1, height]}}]}


def merge_fields(obj, ctype, field, value):
    for c in obj.setdefault("components", []):
        if c["type"] == ctype:
            c.setdefault("fields", {})[field] = value
            return
    obj["components"].append({"type": ctype, "fields": {field: value}})


def close_ends(rows):
    """Walls at both ends, from the ground up: the level ends there for the hero
    (a knockback slides it until something stops it) while the camera clamps."""
    out = [list(r) for r in rows]
    height = len(out)
    for col in (0, len(out[0]) - 1):
        ground_top = 0
        for yb in range(height):
            if out[height - 1 - yb][col] == GROUND:
                ground_top = yb + 1
        for yb in range(ground_top, height):
            if out[height - 1 - yb][col] in ".":
                out[height - 1 - yb][col] = WALL
    return ["".join(r) for r in out]


TERRAIN = GROUND + LEDGE + WALL + WATER + "."
# A trail cell: two coins side by side, a quarter and three quarters across it,
# so that a trail reads as one line of coins.
TRAIL = "o"


def coin_trails(rows):
    """Adds coin pairs at walking height along open floors: every column
    where the floor runs on at both sides, with two free cells above it and
    nothing but terrain in the columns beside it (no hazard, enemy, object or
    other coin, so that no coin lures the hero into harm), and away from the
    start and the exit. A run collects them as it goes."""
    height, width = len(rows), len(rows[0])
    out = [list(r) for r in rows]

    def at(col, yb):
        return cell_at(rows, col, yb)

    keep_clear = [col for r in rows for col, ch in enumerate(r) if ch in (HERO, "E")]
    for col in range(2, width - 2):
        if any(abs(col - k) <= 3 for k in keep_clear):
            continue
        for yb in range(height - 3):
            floor = at(col, yb)
            if floor not in (GROUND, LEDGE) or at(col, yb + 1) != "." or at(col, yb + 2) != ".":
                continue
            if at(col - 1, yb) != floor or at(col + 1, yb) != floor:
                continue
            near = [at(c, y) for c in range(col - 1, col + 2) for y in range(yb + 1, yb + 4)]
            if any(ch not in TERRAIN or ch == WATER for ch in near):
                continue
            out[height - 1 - (yb + 1)][col] = TRAIL
    return ["".join(r) for r in out]


def level_scene(name, header, messages, overrides, rows):
    rows = close_ends(rows)
    # Maps that place every coin by hand ("coins: authored") get no trails.
    if header.get("coins", "trails") == "trails":
        rows = coin_trails(rows)
    zone = int(header.get("zone", "1"))
    ox, oy = (float(v) for v in header.get("origin", "0 0").split())
    width, height = len(rows[0]), len(rows)
    hero = None
    placed = {}
    for r, line in enumerate(rows):
        yb = height - 1 - r
        for col, ch in enumerate(line):
            pos = [ox + col + 0.5, oy + yb + 0.5 + SEAT.get(OBJECTS.get(ch, ""), 0)]
            if ch == HERO:
                hero = (pos[0], oy + yb + 0.6)
            elif ch == TRAIL:
                for k, dx in enumerate((-0.25, 0.25)):
                    placed[(col + 0.5 * k, yb)] = {"template": "coin", "name": f"coin_{col}_{yb}_{k}",
                                                  "position": [pos[0] + dx, pos[1]]}
            elif ch in OBJECTS:
                t = OBJECTS[ch]
                oname = f"{t}_{col}_{yb}"
                if t == "portal":
                    placed[(col, yb)] = exit_portal(oname, pos)
                elif t == "trigger_unlocked_zone":
                    placed[(col, yb)] = zone_trigger(oname, [pos[0], oy + height / 2.0], height + 10)
                elif template_exists(t):
                    placed[(col, yb)] = {"template": t, "name": oname, "position": pos}
                else:
                    WARNINGS.append(f"template '{t}' is missing: left out at column {col}, row {yb}")
    if hero is None:
        raise SystemExit(f"{name}: the map has no hero start '@'")
    for col, yb, ctype, field, value in overrides:
        if (col, yb) not in placed:
            raise SystemExit(f"{name}: set: nothing placed at column {col}, row {yb}")
        merge_fields(placed[(col, yb)], ctype, field, value)
    placed = list(placed.values())
    if "boss" in header:
        t, x, y = header["boss"].split()
        if template_exists(t):
            boss = {"template": t, "name": t, "position": [float(x), float(y)]}
            for ctype, fields in BOSS_FIELDS.get(t, {}).items():
                for field, value in fields.items():
                    merge_fields(boss, ctype, field, value)
            placed.append(boss)
        else:
            WARNINGS.append(f"boss template '{t}' is missing")

    x_min, x_max = ox + VIEW_HALF_W, max(ox + VIEW_HALF_W, ox + width - VIEW_HALF_W)
    y_min, y_max = oy + 4.5, max(oy + 4.5, oy + height - VIEW_HALF_H)
    camera = {
        "template": "level_camera",
        "position": [min(max(hero[0], x_min), x_max), min(max(hero[1] + 2, y_min), y_max), -10],
        "components": [
            {"type": "Camera", "fields": {"background": SKY[zone]}},
            {"type": "cam_follow2", "fields": {
                "target": "player", "speed": 0.15, "maxMin": True,
                "xMin": x_min, "xMax": x_max, "yMin": y_min, "yMax": y_max}}],
        "children": [
            {"template": f"backdrop_zone0{zone}", "children": [
                {"name": "scenery", "components": [{"type": "parallax_bkg", "fields": {"player": "player"}}]},
                {"name": "clouds", "components": [{"type": "nuvem_auto", "fields": {"player": "player"}}]}]},
            # Shots and drifting things go once they pass a marker and are below it:
            # the markers stand just beyond the view's sides and far above it, so
            # that a shot fired high (off a spring, at a flier) goes too.
            {"name": "destroy_marker", "tag": "destroy", "position": [9.5, MARKER_HEIGHT]},
            {"name": "destroyl_marker", "tag": "destroyl", "position": [-9.5, MARKER_HEIGHT]}]}
    kill_plane = {"name": "pit", "tag": "life0", "position": [ox + width / 2.0, oy - 2.5],
                  "components": [{"type": "BoxCollider", "fields": {"size": [width + 40, 2], "overlap_only": True}}]}

    triggers, panels = [], []
    for i, (col, text) in enumerate(messages):
        trig, panel = f"message_{i}", f"message_{i}_panel"
        triggers.append({"name": trig, "position": [ox + col + 0.5, oy + height / 2.0],
                         "components": [{"type": "BoxCollider", "fields": {"size": [1, height + 10],
                                                                           "overlap_only": True}},
                                        {"type": "open_messages", "fields": {"message": panel}}]})
        panels.append(ui_panel(panel, "Tip", text, f"message_{i}_ok", trig, "exit_message", False))
    if "history" in header:
        story = ui_panel("history_panel", "Story", header["history"], "history_ok", "history_panel",
                         "close_history", True)
        story["components"].append({"type": "history", "fields": {"historyy": "history_panel"}})
        panels.insert(0, story)  # under the messages: a message freezes the game and is answered first

    music = header.get("music", f"zone0{zone}")
    ui_fields = {"music": "level_music", "music_ui": "level_jingle", "reward_msg": "reward_msg"}
    if "boss" in header:
        ui_fields["jingle_complete"] = "mission_complete"
    objects = [
        {"name": "actual_scene", "components": [{"type": "actual_scene"}]},
        {"name": "game_manager", "components": [{"type": "game_manager", "fields": {"game_start": True}}]},
        {"template": "sfx"},
        camera,
        {"template": "level_player", "position": list(hero),
         "components": [{"type": "hpbar", "fields": {"lifebar": "lifebar"}}]},
        kill_plane,
    ] + terrain(rows, zone, ox, oy) + placed + triggers + [
        {"template": "touch_controls"},
    ] + panels + [
        {"template": "level_ui", "children": [
            {"name": "level_music", "components": [{"type": "AudioSource", "fields": {"clip": music}}]}]},
        {"template": "ui_gerenciador", "components": [{"type": "ui_management", "fields": ui_fields}]},
    ]
    return {"comment": f"Generated by tools/levels/make_levels.py from tools/levels/maps/{name}.txt: "
                       "edit the map, not this file.",
            "objects": objects}


def build(name):
    del WARNINGS[:]
    header, messages, overrides, rows = parse_map(os.path.join(MAPS, name + ".txt"))
    scene = level_scene(name, header, messages, overrides, rows)
    with open(os.path.join(SCENES, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    for w in sorted(set(WARNINGS)):
        print(f"{name}: warning: {w}")


def main(argv):
    names = argv or sorted(n[:-4] for n in os.listdir(MAPS) if n.endswith(".txt"))
    for n in names:
        build(n)
    print(f"built {len(names)} level scene(s)")


if __name__ == "__main__":
    main(sys.argv[1:])
