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

function Spoken(word) {
  for (const [from, to] of replacements) word = word.replace(from, to);
  return word;
}

// The text espeak-ng reads, and where each word starts in it: code points from the start,
// counted from 1, as the synthesizer's word events count them.
function SpeechWords(verses) {
  let text = "";
  const starts = [];
  verses.forEach((words, v) => {
    if (v > 0) text += ". ";
    words.forEach((word, i) => {
      if (i > 0) text += " ";
      starts.push(Array.from(text).length + 1);
      text += Spoken(word);
    });
  });
  return { text: text + ".", starts };
}

function SpeechText(verses) {
  return SpeechWords(verses).text;
}

module.exports = { SpeechText, SpeechWords };
