// The supplicating words of a page, cut from the pinned Uthmani text of quran-json.
"use strict";
const path = require("path");

const quranFile = path.join(__dirname, "node_modules", "quran-json", "dist", "quran.json");
let quran = null;

// Marks that belong to the page layout of a mushaf, not to the words (rub el hizb).
const layoutMarks = /\u06DE/g;

function Verse(sura, ayah) {
  if (!quran) quran = require(quranFile);
  const chapter = quran[sura - 1];
  if (!chapter || chapter.id !== sura) throw new Error(`no sura ${sura} in quran-json`);
  const verse = chapter.verses[ayah - 1];
  if (!verse || verse.id !== ayah) throw new Error(`no ayah ${sura}:${ayah} in quran-json`);
  return verse.text;
}

// Words are compared in canonical order: the data writes shadda before the vowel, a
// typed word may have them the other way round.
function IndexOfWord(words, word) {
  const wanted = word.normalize("NFC");
  return words.findIndex((w) => w.normalize("NFC") === wanted);
}

// Returns the page's words as a list of verses (each a list of words), starting at the
// word `from` of the first verse and ending after the word `to` of the last one.
function PageVerses(page) {
  const [first, last] = page.ayahs;
  const verses = [];
  for (let ayah = first; ayah <= last; ++ayah)
    verses.push(Verse(page.sura, ayah).replace(layoutMarks, "").split(" ").filter(Boolean));
  if (page.from) {
    const at = IndexOfWord(verses[0], page.from);
    if (at < 0) throw new Error(`page ${page.id}: "${page.from}" not in ${page.sura}:${first}`);
    verses[0] = verses[0].slice(at);
  }
  if (page.to) {
    const lastWords = verses[verses.length - 1];
    const at = IndexOfWord(lastWords, page.to);
    if (at < 0) throw new Error(`page ${page.id}: "${page.to}" not in ${page.sura}:${last}`);
    verses[verses.length - 1] = lastWords.slice(0, at + 1);
  }
  return verses;
}

function ChapterName(sura) {
  if (!quran) quran = require(quranFile);
  return quran[sura - 1].transliteration;
}

module.exports = { PageVerses, Verse, ChapterName };
