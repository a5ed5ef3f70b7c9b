// Derives the Cyrillic transcription of a supplication from its vowelled Uthmani text.
// The scheme is written out in content/SOURCES.md; this file is its one implementation.
"use strict";

const FATHA = "\u064E", KASRA = "\u0650", DAMMA = "\u064F";
const TANWIN = { "\u064B": "a", "\u0657": "a", "\u064D": "i", "\u0656": "i", "\u064C": "u", "\u065E": "u" };
const SHADDA = "\u0651", SUKUNS = ["\u0652", "\u06E1"], DAGGER = "\u0670", MADDA = "\u0653";
const HAMZA_ABOVE = "\u0654", SMALL_MEEM = "\u06E2";
const SMALL_WAW = "\u06E5", SMALL_YA = "\u06E6"; // modifier letters, not marks: they lengthen
const WASL = "\u0671", TATWEEL = "\u0640", ALIF = "\u0627", ALIF_MAQSURA = "\u0649";
const WAW = "\u0648", YA = "\u064A", TA_MARBUTA = "\u0629", NUN = "\u0646";
const HAMZAS = ["\u0621", "\u0623", "\u0625", "\u0624", "\u0626"];
const IGNORED = ["\u06D6", "\u06D7", "\u06D8", "\u06D9", "\u06DA", "\u06DB", "\u06DC", "\u06DE"];

// Consonants: plain Cyrillic letters where one exists; the caron marks the heavy consonants,
// the ring the sounds of the throat and those between the teeth.
const CONSONANTS = {
  "\u0628": "б", "\u062A": "т", "\u062B": "с\u030A", "\u062C": "дж", "\u062D": "х\u030A",
  "\u062E": "х", "\u062F": "д", "\u0630": "з\u030A", "\u0631": "р", "\u0632": "з",
  "\u0633": "с", "\u0634": "ш", "\u0635": "с\u030C", "\u0636": "д\u030C", "\u0637": "т\u030C",
  "\u0638": "з\u030C", "\u0639": "ъ\u030A", "\u063A": "г\u030C", "\u0641": "ф", "\u0642": "к\u030C",
  "\u0643": "к", "\u0644": "л", "\u0645": "м", "\u0646": "н", "\u0647": "һ", "\u0648": "в",
  "\u064A": "й", "\u0629": "т", "'": "ъ",
};
const VOWELS = { a: "а", i: "и", u: "у" };

function IsBase(ch) {
  const c = ch.codePointAt(0);
  return (c >= 0x0621 && c <= 0x064A) || ch === WASL || ch === TATWEEL || ch === SMALL_WAW || ch === SMALL_YA;
}

// Splits a word into letters, each with the marks written on it.
function Letters(word) {
  const letters = [];
  for (const ch of word) {
    if (IGNORED.includes(ch)) continue;
    if (IsBase(ch)) letters.push({ ch, marks: [] });
    else if (letters.length) letters[letters.length - 1].marks.push(ch);
    else throw new Error(`mark U+${ch.codePointAt(0).toString(16)} without a letter in "${word}"`);
  }
  return letters;
}

// Sound units: { c: letter, double, unmarked, tanwin } for consonants, { v, long } for vowels.
function LastVowel(units) {
  const last = units[units.length - 1];
  return last && last.v ? last : null;
}

function Lengthen(units) {
  const vowel = LastVowel(units);
  if (vowel) vowel.long = true;
}

function PushMarks(units, letter, consonant) {
  const m = letter.marks;
  consonant.double = m.includes(SHADDA);
  units.push(consonant);
  let vowel = null;
  if (m.includes(FATHA)) vowel = "a";
  if (m.includes(KASRA)) vowel = "i";
  if (m.includes(DAMMA)) vowel = "u";
  const tanwin = m.map((x) => TANWIN[x]).find(Boolean);
  if (vowel && m.includes(SMALL_MEEM)) {
    units.push({ v: vowel, long: false }, { c: "\u0645", tanwin: true });
  } else if (tanwin) {
    units.push({ v: tanwin, long: false }, { c: NUN, tanwin: true });
  } else if (vowel) {
    units.push({ v: vowel, long: m.includes(DAGGER) });
  } else if (m.includes(DAGGER)) {
    units.push({ v: "a", long: true });
  } else if (m.includes(MADDA) && HAMZAS.includes(letter.ch)) {
    units.push({ v: "a", long: true });
  } else if (!m.some((x) => SUKUNS.includes(x))) {
    consonant.unmarked = true;
  }
}

// The sound units of one word, and whether it starts with a connecting alif.
function WordUnits(word) {
  const letters = Letters(word);
  const units = [];
  let wasl = false;
  letters.forEach((letter, i) => {
    const afterArticle = i >= 2 && letters[i - 1].ch === "\u0644" &&
      (letters[i - 2].ch === WASL || (i === 2 && letters[0].ch === "\u0644"));
    const m = letter.marks;
    const hasVowel = m.includes(FATHA) || m.includes(KASRA) || m.includes(DAMMA) ||
      m.some((x) => TANWIN[x]);
    const silent = m.some((x) => SUKUNS.includes(x)) && letter.ch === ALIF;
    const last = units[units.length - 1];
    switch (letter.ch) {
      case WASL:
        if (i === 0) wasl = true;
        return;
      case TATWEEL:
        if (m.includes(HAMZA_ABOVE)) PushMarks(units, letter, { c: "'" });
        else if (m.includes(DAGGER)) Lengthen(units);
        return;
      case SMALL_WAW:
      case SMALL_YA:
        Lengthen(units);
        return;
      case ALIF:
        // An alif with a sukun is silent; after an -an ending it only carries the ending.
        if (silent || (last && last.tanwin)) return;
        Lengthen(units);
        return;
      case ALIF_MAQSURA:
        if (hasVowel) PushMarks(units, letter, { c: YA });
        else Lengthen(units);
        return;
      case WAW:
      case YA: {
        const vowel = LastVowel(units);
        const carrier = !hasVowel && !m.includes(SHADDA) && !m.some((x) => SUKUNS.includes(x));
        if (carrier && m.includes(DAGGER)) { Lengthen(units); return; }
        if (carrier && vowel && vowel.v === (letter.ch === WAW ? "u" : "i")) { vowel.long = true; return; }
        PushMarks(units, letter, { c: letter.ch });
        return;
      }
      default:
        if (HAMZAS.includes(letter.ch)) {
          // After the article the glottal stop is not written: "al-ard", not "al'ard".
          PushMarks(units, letter, { c: "'", skip: afterArticle });
          return;
        }
        if (!CONSONANTS[letter.ch]) throw new Error(`letter U+${letter.ch.codePointAt(0).toString(16)} in "${word}"`);
        PushMarks(units, letter, { c: letter.ch });
    }
  });
  // A glottal stop that opens a word is not written: the word starts with its vowel.
  if (units[0] && units[0].c === "'" && !units[0].double) units[0].skip = true;
  // The name of God is said with a long a.
  const name = letters.map((l) => l.ch).join("");
  if (/^\u0671\u0644\u0644\u0647/.test(name) && units[2] && units[2].v === "a") units[2].long = true;
  // A letter left without any mark before a doubled one is absorbed by it (the article's
  // lam before a sun letter, a nun merged into the next consonant).
  for (let i = 0; i + 1 < units.length; ++i)
    if (units[i].c && units[i].unmarked && units[i + 1].c && units[i + 1].double) units[i].absorbed = true;
  return { units, wasl, article: letters.length > 1 && letters[0].ch === WASL && letters[1].ch === "\u0644" };
}

// Reading at a pause: the last short vowel falls silent, an -an ending becomes a long a,
// a ta marbuta is said as h.
function Pause(units) {
  const last = units[units.length - 1];
  if (last && last.tanwin) {
    units.pop();
    const vowel = units[units.length - 1];
    if (vowel.v === "a") vowel.long = true;
    else units.pop();
  } else if (last && last.v && !last.long) {
    units.pop();
  }
  const end = units[units.length - 1];
  if (end && end.c === TA_MARBUTA) end.c = "\u0647";
}

function Render(units, longVowel) {
  let out = "";
  for (const u of units) {
    if (u.skip || u.absorbed) continue;
    if (u.v) out += u.long ? longVowel(VOWELS[u.v]) : VOWELS[u.v];
    else if (u.text !== undefined) out += u.text;
    else {
      const letter = CONSONANTS[u.c];
      out += u.double && !u.single ? letter + letter : letter;
    }
  }
  return out;
}

// Builds the reading of one verse as a list of written words (each a list of units).
function VerseWords(words) {
  const parsed = words.map(WordUnits);
  const written = [];
  parsed.forEach((word, index) => {
    const units = word.units.map((u) => ({ ...u }));
    const prev = written[written.length - 1];
    if (index === 0) {
      if (word.wasl) units.unshift({ v: word.article ? "a" : StartVowel(units), long: false });
      const first = units.find((u) => !u.absorbed);
      if (first && first.c) first.single = true;
    } else if (word.wasl) {
      // The connecting alif is not said: the word runs on from the one before, which
      // loses the length of its last vowel, and the first consonant closes that word.
      const end = prev[prev.length - 1];
      if (end.v) end.long = false;
      else prev.push({ v: "i", long: false });
      const firstIndex = units.findIndex((u) => !u.absorbed);
      const first = units[firstIndex];
      prev.push({ text: CONSONANTS[first.c] + "-" });
      if (first.double) first.single = true;
      else first.skip = true;
      units.attached = true;
    } else if (units[0].c && units[0].double) {
      // A doubled first consonant takes the place of the consonant that ended the word before.
      const end = prev[prev.length - 1];
      if (end.c && (end.unmarked || end.tanwin)) end.absorbed = true;
      prev.push({ text: CONSONANTS[units[0].c] });
      units[0].single = true;
    } else if (units[0].c === WAW || units[0].c === YA) {
      // A tanwin or an unmarked nun merges, nasalised, into a و or ي that opens the next word;
      // the Uthmani text writes no shadda there, so the doubling is not seen above. Inside a
      // word the nun keeps its sound (ٱلدُّنۡيَا: its sukun says so).
      const end = prev[prev.length - 1];
      if (end.c === NUN && (end.unmarked || end.tanwin)) {
        end.absorbed = true;
        prev.push({ text: CONSONANTS[units[0].c] });
      }
    }
    written.push(units);
  });
  return written;
}

function StartVowel(units) {
  const second = units.find((u, i) => i > 0 && u.v);
  return second && second.v === "u" ? "u" : "i";
}

// Two renderings of the same reading: `long` writes a long vowel as a doubled letter with
// the acute on the first, `short` as one letter with the acute.
const LongVowel = { long: (v) => v + "\u0301" + v, short: (v) => v + "\u0301" };

function Transcribe(verses, style) {
  const parts = verses.map((words) => {
    const written = VerseWords(words);
    Pause(written[written.length - 1]);
    return written.map((units) => (units.attached ? "" : " ") + Render(units, LongVowel[style])).join("").trim();
  });
  const text = parts.join(", ").normalize("NFC");
  return "«" + text.charAt(0).toUpperCase() + text.slice(1) + "»";
}

const CodePoints = (text) => Array.from(text).length;

// The same reading with, for each Arabic word, the code points of the final text that write
// it ([first, end), end exclusive). A word run on to the next one ("фид-") ends before the hyphen.
function TranscribeWords(verses, style) {
  let raw = "";
  const spans = [];
  verses.forEach((words, v) => {
    if (v > 0) raw += ", ";
    const written = VerseWords(words);
    Pause(written[written.length - 1]);
    written.forEach((units, i) => {
      if (i > 0 && !units.attached) raw += " ";
      const piece = Render(units, LongVowel[style]).replace(/-$/, "");
      spans.push([raw.length, raw.length + piece.length]);
      raw += Render(units, LongVowel[style]);
    });
  });
  const text = Transcribe(verses, style);
  const whole = raw.normalize("NFC");
  const at = (offset) => {
    const prefix = raw.slice(0, offset).normalize("NFC");
    if (!whole.startsWith(prefix)) throw new Error(`transcription: a word boundary splits a character in "${whole}"`);
    return CodePoints(prefix) + 1; // after the opening «
  };
  const ranges = spans.map(([from, to]) => [at(from), at(to)]);
  if ("«" + whole.charAt(0).toUpperCase() + whole.slice(1) + "»" !== text)
    throw new Error(`transcription: the word pieces do not make "${text}"`);
  return { text, ranges };
}

module.exports = { Transcribe, TranscribeWords };
