// The app's icon, drawn by the build: a jeep on a dirt road under a hill and a sky, as a PNG.
import { deflateSync } from "node:zlib";

const SKY = [108, 182, 232], HILL = [62, 128, 58], ROAD = [150, 112, 70];
const BODY = [255, 210, 63], DARK = [32, 36, 32], GLASS = [170, 220, 245];

// The colour at (x, y) in a unit square, y down.
function colourAt(x, y) {
  const wheel = (cx) => Math.hypot(x - cx, y - 0.68) < 0.085;
  if (wheel(0.33) || wheel(0.67)) return Math.hypot(x - 0.33, y - 0.68) < 0.04 ||
    Math.hypot(x - 0.67, y - 0.68) < 0.04 ? [120, 120, 120] : DARK;
  if (x > 0.22 && x < 0.78 && y > 0.50 && y < 0.66) return BODY;      // body
  if (x > 0.36 && x < 0.62 && y > 0.38 && y < 0.50)                   // cabin
    return x > 0.40 && x < 0.58 && y > 0.41 ? GLASS : BODY;
  if (y > 0.72) return ROAD;
  const hill = 0.55 - 0.12 * Math.sin(x * Math.PI);
  return y > hill ? HILL : SKY;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, "ascii");
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// A square RGBA PNG. A maskable icon keeps the drawing inside the middle 80 %, as launchers
// crop the rest; the plain one has rounded corners.
export function drawIcon(size, maskable) {
  const rows = Buffer.alloc(size * (size * 4 + 1));
  const inset = maskable ? 0.1 : 0.0;
  for (let py = 0; py < size; py++) {
    rows[py * (size * 4 + 1)] = 0;  // no filter
    for (let px = 0; px < size; px++) {
      const u = (px + 0.5) / size, v = (py + 0.5) / size;
      const x = (u - inset) / (1 - 2 * inset), y = (v - inset) / (1 - 2 * inset);
      let rgb = x < 0 || x > 1 || y < 0 || y > 1 ? HILL : colourAt(x, y);
      const r = 0.18, dx = Math.max(r - u, u - (1 - r), 0), dy = Math.max(r - v, v - (1 - r), 0);
      const alpha = !maskable && Math.hypot(dx, dy) > r ? 0 : 255;
      rows.set([...rgb, alpha], py * (size * 4 + 1) + 1 + px * 4);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows)), chunk("IEND", Buffer.alloc(0))]);
}
