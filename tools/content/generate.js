// Writes the per-page catalogue tables, the page counts and the texts that the build
// renders (Arabic pictures, synthesized recitations) into a work folder.
"use strict";
const fs = require("fs");
const path = require("path");
const { PageVerses, Verse, ChapterName: SuraName } = require("./quran.js");
const { Transcribe, TranscribeWords } = require("./transcribe.js");
const { SpeechText, SpeechWords } = require("./speech.js");

const root = path.resolve(__dirname, "..", "..");
const content = path.join(root, "content");
const work = process.argv[2];
if (!work) throw new Error("usage: node generate.js WORK_DIR");

const pages = JSON.parse(fs.readFileSync(path.join(__dirname, "pages.json"), "utf8"));
const overrides = JSON.parse(fs.readFileSync(path.join(__dirname, "transcription-overrides.json"), "utf8"));
const suraNames = JSON.parse(fs.readFileSync(path.join(__dirname, "sura-names.json"), "utf8"));
const SECTIONS = 9;
const PAGES = 58;
const PLACEHOLDER = "этого блока не должно быть";

function Check(condition, message) {
  if (!condition) throw new Error(message);
}

Check(pages.length === PAGES, `pages.json has ${pages.length} pages, the book has ${PAGES}`);
pages.forEach((page, id) => {
  Check(page.id === id, `pages.json: entry ${id} has id ${page.id}`);
  Check(id === 0 || pages[id - 1].section <= page.section, `page ${id}: sections must come in order`);
  for (const key of ["ingush", "chechen", "russian"])
    Check(typeof page[key] === "string" && page[key].length > 0, `page ${id}: no ${key} translation`);
});

function Reference(page) {
  const name = suraNames[String(page.sura)];
  Check(name, `sura-names.json: no name for sura ${page.sura}`);
  const [first, last] = page.ayahs;
  const ayahs = first === last ? `аят ${first}` : `аяты ${first}–${last}`;
  return `(сура «${name}», ${ayahs})`;
}

// Hand corrections: each replaces one piece of the derived text of a page, in the
// rendering it names, and must find that piece.
function Corrected(id, style, text) {
  for (const fix of overrides.corrections.filter((c) => c.page === id && c.style === style)) {
    Check(text.includes(fix.find), `transcription-overrides.json: "${fix.find}" not in page ${id} (${style})`);
    text = text.replace(fix.find, fix.replace);
  }
  return text;
}

function WriteTable(name, rows) {
  const file = path.join(content, "texts", `${name}.json`);
  const table = JSON.parse(fs.readFileSync(file, "utf8"));
  table.Ingush = rows[0];
  table.Chechen = rows[1];
  table.Russian = rows[2];
  fs.writeFileSync(file, JSON.stringify(table, null, 2) + "\n");
}

// The words of each verse, closed by the end-of-ayah sign with the ayah's number where the
// page reaches the verse's end; a no-break space keeps the sign on the line of its verse.
function PictureText(page, verses) {
  const digits = (n) => String(n).replace(/[0-9]/g, (d) => String.fromCharCode(0x0660 + Number(d)));
  return verses
    .map((words, i) => {
      const complete = i < verses.length - 1 || !page.to;
      return words.join(" ") + (complete ? "\u00A0\u06DD" + digits(page.ayahs[0] + i) : "");
    })
    .join(" ");
}

// Where each Arabic word starts in the synthesizer's text, and which code points of each
// transcription row write it; timing.js adds the times and the boxes.
function WordsOfPage(id, verses, long, short) {
  const speech = SpeechWords(verses);
  const longWords = TranscribeWords(verses, "long");
  const shortWords = TranscribeWords(verses, "short");
  Check(
    longWords.text === long && shortWords.text === short,
    `page ${id}: a hand correction changes the transcription, so its word ranges are unknown; give the word ranges with the correction`,
  );
  return {
    speechStarts: speech.starts,
    transcription: speech.starts.map((_, w) => ({
      Ingush: longWords.ranges[w],
      Chechen: longWords.ranges[w],
      Russian: shortWords.ranges[w],
    })),
  };
}

const transcription = [[], [], []];
const foreign = [[], [], []];
const russian = [[], [], []];
pages.forEach((page, id) => {
  const verses = PageVerses(page);
  const long = Corrected(id, "long", Transcribe(verses, "long"));
  const short = Corrected(id, "short", Transcribe(verses, "short"));
  transcription[0].push(long);
  transcription[1].push(long);
  transcription[2].push(short);
  foreign[0].push(page.ingush);
  foreign[1].push(page.chechen);
  foreign[2].push(PLACEHOLDER);
  const ru = `${page.russian} ${Reference(page)}.`;
  for (const row of russian) row.push(ru);
  fs.writeFileSync(path.join(work, `${id}.ar.txt`), PictureText(page, verses));
  fs.writeFileSync(path.join(work, `${id}.speech.txt`), SpeechText(verses));
  fs.writeFileSync(path.join(work, `${id}.words.json`), JSON.stringify(WordsOfPage(id, verses, long, short)));
});
WriteTable("Transcription", transcription);
WriteTable("Foreign", foreign);
WriteTable("Russian", russian);

// The page list of SOURCES.md, between its markers, so that it always matches pages.json.
function WritePageList() {
  const file = path.join(content, "SOURCES.md");
  const text = fs.readFileSync(file, "utf8");
  const begin = "<!-- pages: written by tools/content/build -->\n";
  const end = "<!-- /pages -->";
  const from = text.indexOf(begin);
  const to = text.indexOf(end);
  Check(from >= 0 && to > from, "content/SOURCES.md: page list markers missing");
  const rows = pages.map((page) => {
    const [first, last] = page.ayahs;
    const ref = first === last ? `${page.sura}:${first}` : `${page.sura}:${first}–${last}`;
    const whole = Verse(page.sura, first).replace(/\u06DE/g, "").split(" ").filter(Boolean);
    const at = page.from ? whole.findIndex((w) => w.normalize("NFC") === page.from.normalize("NFC")) : 0;
    let start = "whole verse";
    if (at > 0) start = `from word ${at + 1} of ${whole.length}, ${page.from}`;
    else if (page.to) start = `from word 1 of ${whole.length}, ${whole[0]}`;
    if (page.to) start += `, to ${page.to}`;
    return `| ${page.id} | ${page.section} | ${SuraName(page.sura)} ${ref} | ${start} |`;
  });
  const table = ["| ID | Section | Sura:ayah | Words |", "|---|---|---|---|", ...rows].join("\n") + "\n";
  fs.writeFileSync(file, text.slice(0, from + begin.length) + table + text.slice(to));
}
WritePageList();

const counts = new Array(SECTIONS).fill(0);
for (const page of pages) counts[page.section] += 1;
Check(counts.every((n) => n > 0), `every section needs a page: ${counts}`);
fs.mkdirSync(path.join(content, "book"), { recursive: true });
fs.writeFileSync(path.join(content, "book", "PageCounts.json"), JSON.stringify({ counts }) + "\n");

// What the contents and the search show of each page: its sura's name as the book writes it
// (the spelling of the Russian references, which Ingush and Chechen readers use too) and the
// sura and ayahs, by page text ID.
const references = pages.map((page) => {
  const [first, last] = page.ayahs;
  return { id: page.id, section: page.section, sura: page.sura, ayahs: [first, last], name: suraNames[String(page.sura)] };
});
fs.mkdirSync(path.join(content, "find"), { recursive: true });
fs.writeFileSync(path.join(content, "find", "References.json"), JSON.stringify({ references }, null, 2) + "\n");
