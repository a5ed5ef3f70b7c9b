// Writes content/recitations/<ID>.words.json: for each Arabic word of the picture, when the
// clip says it, where the picture draws it and which code points of the transcription write it.
//
//   node timing.js WORK ID LEAD_IN CROP_TOP HEIGHT OUT
//
// WORK holds what the build made for the page: <ID>.words.json (generate.js: where each word
// starts in the synthesizer's text, the transcription ranges), <ID>.spoken.tsv (speak-words:
// the synthesizer's word events with their sound) and <ID>.boxes.json (arabic-picture.py: the
// word boxes of the uncut picture). LEAD_IN is the silence put before the voice (seconds),
// CROP_TOP the rows cut from the top of the picture and HEIGHT the rows kept.
"use strict";
const fs = require("fs");
const path = require("path");

const [work, id, leadIn, cropTop, height, out] = process.argv.slice(2);
if (!out) throw new Error("usage: node timing.js WORK ID LEAD_IN CROP_TOP HEIGHT OUT");

const page = JSON.parse(fs.readFileSync(path.join(work, `${id}.words.json`), "utf8"));
const boxes = JSON.parse(fs.readFileSync(path.join(work, `${id}.boxes.json`), "utf8"));
const events = fs
  .readFileSync(path.join(work, `${id}.spoken.tsv`), "utf8")
  .split("\n")
  .filter(Boolean)
  .map((line) => line.split("\t").map(Number));

const words = page.speechStarts.length;
if (boxes.length !== words) throw new Error(`page ${id}: the picture has ${boxes.length} words, the text ${words}`);

const seconds = (s) => Math.round((s + Number(leadIn)) * 1000) / 1000;
const top = Number(cropTop);
const bottom = top + Number(height);

const entries = page.speechStarts.map((first, w) => {
  const next = w + 1 < words ? page.speechStarts[w + 1] : Infinity;
  // The synthesizer may say a written word in more than one piece; the word spans them all.
  const said = events.filter(([position]) => position >= first && position < next);
  if (said.length === 0) throw new Error(`page ${id}: espeak-ng gave no word event for word ${w}`);
  const [x, y, width, rowHeight] = boxes[w];
  const y0 = Math.max(y - top, 0);
  const y1 = Math.min(y + rowHeight, bottom) - top;
  return {
    start: seconds(said[0][1]),
    end: seconds(said[said.length - 1][2]),
    box: [x, y0, width, Math.round((y1 - y0) * 10) / 10],
    transcription: page.transcription[w],
  };
});
entries.forEach((entry, w) => {
  if (entry.end < entry.start || (w > 0 && entry.start < entries[w - 1].end))
    throw new Error(`page ${id}: word ${w} is said out of order`);
});

// One word a line: short enough to read, and a change shows as the words it touches.
const lines = entries.map((entry) => "  " + JSON.stringify(entry));
fs.writeFileSync(out, `{"words": [\n${lines.join(",\n")}\n]}\n`);
