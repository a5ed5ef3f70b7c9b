// Writes the transcription's key (content/find/TranscriptionKey.json) from what
// transcription-key.json says of each sign, checked against the scheme in content/SOURCES.md
// and the book's transcriptions (content/texts/Transcription.json):
//   - every letter and mark the scheme names is a sign of the key, or part of one;
//   - every word of the book reads as signs of the key, so nothing in a transcription goes
//     unexplained;
//   - every example is a word of the book, in the row it is shown for.
// A sign's example is the book's shortest word of four to eight letters that holds it, unless
// the source gives one. Fails with the first fault; `--check` writes nothing.
"use strict";
const fs = require("fs");
const path = require("path");

const root = path.resolve(__dirname, "..", "..");
const ROWS = ["Ingush", "Chechen", "Russian"];
const COMBINING = /[\u0300-\u036f]/u;
const LETTER_OR_MARK = /[\u0400-\u04ff\u0300-\u036f]/u;

function Check(condition, message) {
  if (!condition) throw new Error(`transcription-key: ${message}`);
}

function Read(file) {
  return fs.readFileSync(path.join(root, file), "utf8");
}

// The scheme: the part of SOURCES.md between its heading and the next one.
function Scheme(sources) {
  const start = sources.indexOf("## The transcription scheme");
  Check(start >= 0, "content/SOURCES.md has no section \"## The transcription scheme\"");
  const end = sources.indexOf("\n## ", start + 1);
  return sources.slice(start, end < 0 ? undefined : end);
}

// The book's words of one row: what stands between spaces, without the quotes and commas.
function Words(texts) {
  const words = [];
  for (const text of texts)
    for (const piece of text.split(/\s+/u)) {
      const word = piece.replace(/^[«(]+|[»),.;:!?]+$/gu, "").toLowerCase();
      if (word) words.push(word);
    }
  return words;
}

// A word as the signs of the key that write it, longest first at each place; a mark never
// parts from its letter. Null when some part of it is no sign.
function Signs(word, signs) {
  const out = [];
  for (let at = 0; at < word.length; ) {
    const sign = signs.find((s) => word.startsWith(s, at) && !COMBINING.test(word[at + s.length] || ""));
    if (!sign) return null;
    out.push(sign);
    at += sign.length;
  }
  return out;
}

function BaseLetters(word) {
  return [...word.replace(/[\u0300-\u036f-]/gu, "")].length;
}

// The Ingush and Chechen rows write a long vowel twice (а́а), the Russian row once (а́).
function SingleLongVowels(word) {
  return word.replace(/([аиу]\u0301)[аиу]/gu, "$1");
}

function Holds(word, sign, signsOfRow, tokenized) {
  return tokenized ? Signs(word, signsOfRow).includes(sign) : word.includes(sign);
}

function PickExample(sign, words, signsOfRow, tokenized) {
  const holding = words.filter((w) => Holds(w, sign, signsOfRow, tokenized));
  Check(holding.length > 0, `no word of the book holds "${sign}"`);
  const fitting = holding.filter((w) => BaseLetters(w) >= 4 && BaseLetters(w) <= 8);
  const pool = fitting.length ? fitting : holding;
  return pool.reduce((best, w) => (BaseLetters(w) < BaseLetters(best) ? w : best));
}

function Build() {
  const source = JSON.parse(Read("tools/content/transcription-key.json"));
  const scheme = Scheme(Read("content/SOURCES.md"));
  const table = JSON.parse(Read("content/texts/Transcription.json"));
  const rowSign = (s, row) => (row === "Russian" && s.russian ? s.russian : s.sign);
  const all = source.groups.flatMap((g) => g.signs);

  // Every letter and mark the scheme writes.
  const known = new Set(all.flatMap((s) => [...s.sign, ...(s.russian || "")]));
  const named = new Set([...scheme].filter((c) => LETTER_OR_MARK.test(c)).map((c) => c.toLowerCase()));
  for (const code of scheme.matchAll(/U\+(03[0-6][0-9A-F])/gu)) named.add(String.fromCodePoint(parseInt(code[1], 16)));
  for (const c of named)
    Check(known.has(c), `the scheme uses "${c}" (U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")}), which no sign of the key explains`);

  const key = { note: "Written by tools/content/transcription-key.js from tools/content/transcription-key.json, checked against the scheme in SOURCES.md and the book's transcriptions. Do not edit.", intro: source.intro, groups: [] };
  const examples = {};
  for (const row of ROWS) {
    Check(Array.isArray(table[row]) && table[row].length > 0, `content/texts/Transcription.json has no row ${row}`);
    const words = Words(table[row]);
    const signs = all.filter((s) => s.tokenize !== false).map((s) => rowSign(s, row)).sort((a, b) => b.length - a.length);
    for (const word of words) Check(Signs(word, signs), `the book's word "${word}" (${row}) holds a letter or mark the key does not explain`);
    const set = new Set(words);
    for (const s of all) {
      const sign = rowSign(s, row);
      // The Russian row shows the same word where it has it, written with its single long vowels.
      const given = s.example || (row === "Russian" ? examples[s.sign].Ingush.example : null);
      let example = given && row === "Russian" ? SingleLongVowels(given) : given;
      if (!s.example && example && !(set.has(example) && Holds(example, sign, signs, s.tokenize !== false)))
        example = null;
      if (example) Check(set.has(example), `the example "${example}" of "${sign}" is no word of the book's ${row} row`);
      else example = PickExample(sign, words, signs, s.tokenize !== false);
      (examples[s.sign] ||= {})[row] = { sign, example };
    }
  }
  for (const group of source.groups) {
    for (const row of ROWS) Check(group.title[row] && group.text[row], `group "${group.title.Russian}" lacks its ${row} words`);
    key.groups.push({
      title: group.title,
      text: group.text,
      signs: group.signs.map((s) => ({
        name: s.name,
        sign: Object.fromEntries(ROWS.map((row) => [row, examples[s.sign][row].sign])),
        example: Object.fromEntries(ROWS.map((row) => [row, examples[s.sign][row].example])),
      })),
    });
  }
  return key;
}

const key = Build();
if (process.argv[2] !== "--check") {
  fs.writeFileSync(path.join(root, "content/find/TranscriptionKey.json"), JSON.stringify(key, null, 2) + "\n");
  console.log(`transcription-key: ${key.groups.reduce((n, g) => n + g.signs.length, 0)} signs written`);
}
