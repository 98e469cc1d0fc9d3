// SPDX-License-Identifier: GPL-2.0-or-later
// PNG decoding for the browser tests: velmora-script's 8-bit paletted
// snapshots and chromium's RGB(A) screenshots. Node's zlib only.
import zlib from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// {width, height, channels, data (unfiltered bytes, channels per pixel), palette}
export function decodePng(buf) {
  let at = 8, width = 0, height = 0, depth = 0, type = 0, palette = null;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), kind = buf.toString('ascii', at + 4, at + 8);
    const body = buf.subarray(at + 8, at + 8 + len);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      depth = body[8]; type = body[9];
      if (body[12] !== 0) throw new Error('interlaced PNG');
    } else if (kind === 'PLTE') {
      palette = [];
      for (let i = 0; i + 2 < body.length; i += 3) palette.push([body[i], body[i + 1], body[i + 2]]);
    } else if (kind === 'IDAT') {
      idat.push(body);
    }
    at += 12 + len;
  }
  const channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[type];
  if (depth !== 8 || !channels) throw new Error(`PNG type ${type} depth ${depth} not read`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, data = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = y * (stride + 1) + 1, row = y * stride;
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? data[row + x - channels] : 0, b = y > 0 ? data[row + x - stride] : 0;
      const c = x >= channels && y > 0 ? data[row + x - stride - channels] : 0;
      const v = raw[line + x];
      data[row + x] = (filter === 0 ? v : filter === 1 ? v + a : filter === 2 ? v + b
          : filter === 3 ? v + ((a + b) >> 1) : v + paeth(a, b, c)) & 255;
    }
  }
  return {width, height, channels, data, palette};
}
