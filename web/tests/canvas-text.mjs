// Reads the text off the picture in the canvas, cell by cell, with the
// program's own 8x8 glyphs: what a child sees, not what the program holds.
// A cell of one colour reads as a blank; a cell of two colours as the
// printable ASCII character whose glyph the one colour draws on the other;
// "¤" otherwise.

export async function canvasText(page) {
  return page.evaluate(canvasRows, await page.evaluate(() => alirPage.font()));
}

// The same, run in the page with the font's 256 glyphs of 8 bytes, in any
// engine.
export function canvasRows(font) {
  const canvas = document.getElementById("canvas");
  const { width, height } = canvas;
  // Read through a copy made for reading, so that the page's own canvas is
  // not slowed (nor warned about) by the reads.
  const copy = document.createElement("canvas");
  Object.assign(copy, { width, height });
  const context = copy.getContext("2d", { willReadFrequently: true });
  context.drawImage(canvas, 0, 0);
  const pixels = context.getImageData(0, 0, width, height).data;
  const glyphs = new Map();
  for (let code = 32; code < 127; ++code) {
    glyphs.set(font.slice(code * 8, code * 8 + 8).join(","), String.fromCharCode(code));
  }
  const colour = (x, y) => {
    const i = (y * width + x) * 4;
    return (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
  };
  const readCell = (x0, y0) => {
    const colours = new Set();
    for (let y = 0; y < 8; ++y) for (let x = 0; x < 8; ++x) colours.add(colour(x0 + x, y0 + y));
    if (colours.size === 1) return " ";
    if (colours.size > 2) return "¤";
    for (const ink of colours) {
      const rows = [];
      for (let y = 0; y < 8; ++y) {
        let bits = 0;
        for (let x = 0; x < 8; ++x) if (colour(x0 + x, y0 + y) === ink) bits |= 0x80 >> x;
        rows.push(bits);
      }
      const ch = glyphs.get(rows.join(","));
      if (ch) return ch;
    }
    return "¤";
  };
  const text = [];
  for (let row = 0; row < height / 8; ++row) {
    let line = "";
    for (let col = 0; col < width / 8; ++col) line += readCell(col * 8, row * 8);
    text.push(line);
  }
  return text;
}
