// The Arabic text as espeak-ng reads it: Uthmani spellings mapped to the common ones,
// since espeak spells out characters it does not know (the Quranic sukun, open tanwin).
"use strict";

const replacements = [
  [/\u0648\u0670/g, "\u0627"], // waw carrying a dagger alif reads as a long a
  [/\u0649\u0670/g, "\u0649"],
  [/\u0640\u0670/g, "\u0627"],
  [/\u0670/g, "\u0627"],
  [/\u0671/g, "\u0627"],
  [/\u0627\u0652/g, ""], // silent alif
  [/\u06E1/g, "\u0652"],
  [/\u0657/g, "\u064B"],
  [/\u0656/g, "\u064D"],
  [/\u065E/g, "\u064C"],
  [/\u06E5/g, "\u0648"],
  [/\u06E6/g, "\u064A"],
  [/\u0640\u064E\u0654/g, "\u0626\u064E"],
  [/\u0640/g, ""],
  [/[\u0653\u06D6-\u06DC\u06DE\u06E2]/g, ""],
];

function SpeechText(verses) {
  let text = verses.map((words) => words.join(" ")).join(". ");
  for (const [from, to] of replacements) text = text.replace(from, to);
  return text + ".";
}

module.exports = { SpeechText };
