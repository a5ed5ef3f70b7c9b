#!/usr/bin/python3
"""Draws one Arabic picture with PangoCairo and writes where each word of it lies.

    arabic-picture.py TEXT OUT.png BOXES.json [PERCENT]

The text is laid out as the book shows it: Amiri Quran at 64 px (PERCENT of it for the
reader's other text sizes, 100 unless given), right to left, wrapped at word boundaries to
940 px whatever the size, since the column is as wide at every size, with margins of 24 px above and below and 30 px at the sides,
dark brown on transparent, unhinted. BOXES.json lists, for each word of the text (the pieces
between ASCII spaces; a no-break space keeps the end-of-ayah sign with its verse, and the
sign is no word), its box [x, y, w, h] in the pixels of OUT.png: across the word's glyph
clusters, as wide as their ink and advances, as tall as the word's line.
"""
import json
import sys

import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
import cairo  # noqa: E402
from gi.repository import Pango, PangoCairo  # noqa: E402

FONT_PIXELS = 64
WIDTH = 940
MARGIN_Y, MARGIN_X = 24, 30
INK = (0x3B / 255, 0x2A / 255, 0x1A / 255)
AYAH_SIGN = "\u06DD"


def Layout(context, text, percent):
    layout = Pango.Layout.new(context)
    pixels = FONT_PIXELS * percent / 100
    layout.set_font_description(Pango.FontDescription.from_string(f"Amiri Quran {pixels:g}px"))
    # A right-to-left paragraph aligned to its own start: Pango swaps the alignment of a
    # right-to-left layout, so "left" puts the lines against the right edge.
    layout.set_alignment(Pango.Alignment.LEFT)
    layout.set_wrap(Pango.WrapMode.WORD)
    layout.set_width(WIDTH * Pango.SCALE)
    layout.set_text(text, -1)
    return layout


def FontOptions():
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    return options


def WordSpans(text):
    """Byte ranges (UTF-8) of the words, in reading order."""
    spans, at = [], 0
    for piece in text.split(" "):
        size = len(piece.encode("utf-8"))
        word = piece.split("\u00A0")[0]
        if word and not word.startswith(AYAH_SIGN):
            spans.append((at, at + len(word.encode("utf-8"))))
        at += size + 1
    return spans


def Boxes(layout, spans):
    found = [None] * len(spans)
    it = layout.get_iter()
    while True:
        index = it.get_index()
        for w, (begin, end) in enumerate(spans):
            if begin <= index < end:
                ink, logical = it.get_cluster_extents()
                line_top, line_bottom = it.get_line_yrange()
                left = min(ink.x, logical.x) if ink.width else logical.x
                right = max(ink.x + ink.width, logical.x + logical.width)
                box = [left, line_top, right, line_bottom]
                old = found[w]
                if old:
                    box = [min(old[0], box[0]), min(old[1], box[1]), max(old[2], box[2]), max(old[3], box[3])]
                found[w] = box
        if not it.next_cluster():
            break
    result = []
    for w, box in enumerate(found):
        if box is None:
            raise SystemExit(f"arabic-picture: word {w} has no glyphs")
        x0, y0, x1, y1 = (v / Pango.SCALE for v in box)
        result.append([x0 + MARGIN_X, y0 + MARGIN_Y, x1 - x0, y1 - y0])
    return result


def main():
    if len(sys.argv) not in (4, 5):
        raise SystemExit("usage: arabic-picture.py TEXT OUT.png BOXES.json [PERCENT]")
    percent = int(sys.argv[4]) if len(sys.argv) == 5 else 100
    text = open(sys.argv[1], encoding="utf-8").read()
    # Measure on a scratch surface, then draw on one of the measured size.
    scratch = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    PangoCairo.context_set_font_options(PangoCairo.create_context(scratch), FontOptions())
    probe_context = PangoCairo.create_context(scratch)
    PangoCairo.context_set_font_options(probe_context, FontOptions())
    probe = Layout(probe_context, text, percent)
    _, logical = probe.get_pixel_extents()
    width = WIDTH + 2 * MARGIN_X
    height = logical.height + 2 * MARGIN_Y

    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    cr = cairo.Context(surface)
    context = PangoCairo.create_context(cr)
    PangoCairo.context_set_font_options(context, FontOptions())
    layout = Layout(context, text, percent)
    cr.set_source_rgb(*INK)
    cr.move_to(MARGIN_X, MARGIN_Y)
    PangoCairo.show_layout(cr, layout)
    surface.write_to_png(sys.argv[2])
    boxes = Boxes(layout, WordSpans(text))
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        json.dump([[round(v, 1) for v in box] for box in boxes], out)


main()
