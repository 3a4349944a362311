"""Sprite sheets: named strips of equal-size frames, one strip per row.

The renderer reads <name>.png and <name>.json with the layout
{"frame_w", "frame_h", "ppu", "pivot", "strips": {strip: {row, frames, fps, loop}}}.
"""
import json
import os

import png
from canvas import Canvas


class Sheet:
    def __init__(self, name, fw, fh, desc, group, ppu=32, pivot=(0.5, 0.5)):
        self.name, self.fw, self.fh = name, fw, fh
        self.desc, self.group = desc, group
        self.ppu, self.pivot = ppu, pivot
        self.strips = []  # (strip name, frames, fps, loop)

    def add(self, strip, frames, fps=8, loop=True):
        for f in frames:
            if (f.w, f.h) != (self.fw, self.fh):
                raise ValueError(f"{self.name}/{strip}: frame {f.w}x{f.h} is not {self.fw}x{self.fh}")
        self.strips.append((strip, list(frames), fps, loop))
        return self

    def image(self):
        cols = max(len(s[1]) for s in self.strips)
        img = Canvas(cols * self.fw, len(self.strips) * self.fh)
        for row, (_, frames, _, _) in enumerate(self.strips):
            for col, f in enumerate(frames):
                img.blit(f, col * self.fw, row * self.fh)
        return img

    def meta(self):
        return {
            "frame_w": self.fw,
            "frame_h": self.fh,
            "ppu": self.ppu,
            "pivot": list(self.pivot),
            "strips": {
                name: {"row": row, "frames": len(frames), "fps": fps, "loop": loop}
                for row, (name, frames, fps, loop) in enumerate(self.strips)
            },
        }

    def write(self, out_dir):
        img = self.image()
        data = png.encode(img.w, img.h, img.rows())
        with open(os.path.join(out_dir, self.name + ".png"), "wb") as f:
            f.write(data)
        with open(os.path.join(out_dir, self.name + ".json"), "w", encoding="utf-8") as f:
            json.dump(self.meta(), f, indent=2)
            f.write("\n")
        return len(data)


def single(name, canvas, desc, group, strip="idle", ppu=32, pivot=(0.5, 0.5)):
    """A one-image sprite, still described by a json so every sheet reads alike."""
    return Sheet(name, canvas.w, canvas.h, desc, group, ppu, pivot).add(strip, [canvas], fps=1, loop=True)
