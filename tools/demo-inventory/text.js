'use strict';
// Searches of the service fold their texts as the terminal's searches do: marks removed after
// canonical decomposition, the Latin letters that have no decomposition written in ASCII
// (Vietnamese đ and Đ among them), then lower case. "sua dac", "SỮA ĐẶC" and "Sữa đặc" are one.

const latinAscii = {
  đ: 'd', Đ: 'D', ð: 'd', Ð: 'D', ø: 'o', Ø: 'O', ł: 'l', Ł: 'L', ħ: 'h', Ħ: 'H', ı: 'i', ŧ: 't', Ŧ: 'T',
  ß: 'ss', æ: 'ae', Æ: 'AE', œ: 'oe', Œ: 'OE', þ: 'th', Þ: 'TH',
};
const undecomposed = new RegExp(`[${Object.keys(latinAscii).join('')}]`, 'g');

function folded(text) {
  return String(text == null ? '' : text)
    .normalize('NFD')
    .replace(/\p{M}/gu, '')
    .replace(undecomposed, (c) => latinAscii[c])
    .normalize('NFC')
    .toLowerCase();
}

// Whether `text` holds `query`, both folded; an empty query matches everything.
function holds(text, query) {
  return folded(text).includes(folded(query).trim());
}

module.exports = { folded, holds };
