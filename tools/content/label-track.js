// Puts the word times of a recorded recitation into its timing file, from a label track.
//
//   node tools/content/label-track.js ID LABELS.txt
//
// LABELS.txt is a label track as audio editors export it (Audacity: File > Export > Export
// Labels): one line per word, "start<TAB>end<TAB>label", seconds from the start of the clip,
// one label per Arabic word of the picture in reading order (the label text is not read).
// The words' boxes and transcription ranges stay as the build wrote them in
// content/recitations/<ID>.words.json; only "start" and "end" are replaced.
"use strict";
const fs = require("fs");
const path = require("path");

const [id, labels] = process.argv.slice(2);
if (!labels) throw new Error("usage: node label-track.js ID LABELS.txt");
const file = path.resolve(__dirname, "..", "..", "content", "recitations", `${id}.words.json`);
const timing = JSON.parse(fs.readFileSync(file, "utf8"));

const spans = fs
  .readFileSync(labels, "utf8")
  .split(/\r?\n/)
  .filter((line) => line.trim() && !line.startsWith("\\")) // "\" lines carry spectral selections
  .map((line, n) => {
    const [start, end] = line.split("\t").map(Number);
    if (!(start >= 0 && end >= start)) throw new Error(`${labels}:${n + 1}: expected "start<TAB>end<TAB>label"`);
    return [start, end];
  });
if (spans.length !== timing.words.length)
  throw new Error(`${labels}: ${spans.length} labels, the picture of page ${id} has ${timing.words.length} words`);
spans.forEach(([start], w) => {
  if (w > 0 && start < spans[w - 1][1]) throw new Error(`${labels}: label ${w + 1} starts before label ${w} ends`);
});

timing.words.forEach((word, w) => {
  [word.start, word.end] = spans[w].map((s) => Math.round(s * 1000) / 1000);
});
const lines = timing.words.map((word) => "  " + JSON.stringify(word));
fs.writeFileSync(file, `{"words": [\n${lines.join(",\n")}\n]}\n`);
console.log(`${file}: ${spans.length} words timed`);
