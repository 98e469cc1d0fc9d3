// SPDX-License-Identifier: GPL-2.0-or-later
// The page side of the browser backend (linked with --js-library): the canvas
// fitted to the window, the picture put on it, the pointer mapped to screen
// pixels, the keys typed while loading, the screen's text for screen readers,
// the square-wave speaker on Web Audio, and waits that end at the first input
// event. State lives in Module.velmora.
mergeInto(LibraryManager.library, {
  // 1 when the page has its canvas and a 2D context for it.
  velmora_page_open: function() {
    var canvas = document.getElementById('canvas');
    var ctx = canvas && canvas.getContext('2d', {alpha: false});
    if (!ctx) return 0;
    var v = Module.velmora = Module.velmora || {};
    v.canvas = canvas;
    v.ctx = ctx;
    v.image = null;
    canvas.width = 640;
    canvas.height = 480;
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    // The program's mouse handler keeps the browser from selecting text, and
    // so from moving the focus: a press on the picture focuses the page
    // itself, in a frame as at the top level, so that keys reach it at once.
    var focus = function() {
      window.focus();
      canvas.focus({preventScroll: true});
    };
    canvas.addEventListener('mousedown', focus);
    canvas.addEventListener('touchstart', focus, {passive: true});
    var turn = document.getElementById('turn');
    var notes = document.getElementById('notes');
    // The largest picture the window holds above the notes: whole device
    // pixels per screen pixel where that keeps at least three quarters of the
    // largest picture's area, else the largest size, sampled nearest-neighbour
    // (blocks then differ by one device pixel at most). The window is the
    // layout viewport, which pinch zoom leaves alone.
    var fit = function() {
      var dpr = window.devicePixelRatio || 1;
      var root = document.documentElement;
      var cw = root.clientWidth, ch = root.clientHeight;
      var phone = window.matchMedia('(pointer: coarse)').matches && Math.min(cw, ch) < 600;
      var text = phone && ch > cw ? 'Turn the device sideways for a larger picture.' : '';
      if (turn && turn.textContent !== text) turn.textContent = text;
      var below = notes ? notes.offsetHeight : 0;
      var vw = Math.floor(cw * dpr), vh = Math.max(1, Math.floor((ch - below) * dpr));
      var best = Math.min(vw / 640, vh / 480);
      var whole = Math.floor(best);
      var k = whole >= 1 && whole * whole >= 0.75 * best * best ? whole : best;
      var w = Math.max(1, Math.floor(640 * k)), h = Math.max(1, Math.floor(480 * k));
      // Sizes and places in whole device pixels, given in CSS pixels: the
      // browser draws the canvas on the device pixels they name.
      canvas.style.width = (w / dpr) + 'px';
      canvas.style.height = (h / dpr) + 'px';
      canvas.style.left = (Math.max(0, Math.floor((vw - w) / 2)) / dpr) + 'px';
      canvas.style.top = (Math.max(0, Math.floor((vh - h) / 2)) / dpr) + 'px';
      v.scale = k;
      if (v.dprQuery) v.dprQuery.removeEventListener('change', fit);
      v.dprQuery = window.matchMedia('(resolution: ' + dpr + 'dppx)');
      v.dprQuery.addEventListener('change', fit);
    };
    window.addEventListener('resize', fit);
    fit();
    v.fit = fit;
    return 1;
  },

  // The program's key handlers are in place: keys go to it from now on, once
  // the keys typed while it loaded are taken.
  velmora_page_listening: function() {
    Module.velmora.listening = true;
  },

  // 1 when the page is shown in a frame of another page.
  velmora_page_embedded: function() {
    return Module.velmoraEmbedded ? 1 : 0;
  },

  // The oldest key typed while the program loaded, taken from the queue: its
  // KeyboardEvent key and code written to key and code (size bytes each), and
  // 1 + 2 ctrl + 4 alt + 8 meta + 16 repeat answered; 0 when none is left.
  velmora_early_key: function(key, code, size) {
    var early = Module.velmoraEarlyKeys;
    if (!early || !early.length) return 0;
    var e = early.shift();
    stringToUTF8(e.key, key, size);
    stringToUTF8(e.code, code, size);
    return 1 | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0) | (e.repeat ? 16 : 0);
  },

  // The screen's text for screen readers: all of it in the element the
  // canvas is described by, and the news (when there is any) in the polite
  // live region, which reads out each text put in it once.
  velmora_page_reader: function(all, news) {
    var screen = document.getElementById('screen-text');
    var reader = document.getElementById('reader');
    if (screen) screen.textContent = UTF8ToString(all);
    var text = UTF8ToString(news);
    if (reader && text) reader.textContent = text;
  },

  // Puts the rectangle (x, y, w, h) of the 640 x 480 RGBA picture at rgba.
  velmora_put_rgba: function(rgba, x, y, w, h) {
    var v = Module.velmora;
    // The view is made again when the memory has grown (its buffer is new).
    if (!v.image || v.image.data.buffer !== HEAPU8.buffer || v.imageAt !== rgba) {
      v.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
      v.imageAt = rgba;
    }
    v.ctx.putImageData(v.image, 0, 0, x, y, w, h);
    if (!v.firstPictureMs) v.firstPictureMs = performance.now();  // for the measurements
  },

  // A point in the page's client coordinates as a screen pixel, clamped.
  velmora_screen_x: function(client_x) {
    var r = Module.velmora.canvas.getBoundingClientRect();
    var x = Math.floor((client_x - r.left) * 640 / Math.max(r.width, 1));
    return Math.min(639, Math.max(0, x));
  },
  velmora_screen_y: function(client_y) {
    var r = Module.velmora.canvas.getBoundingClientRect();
    var y = Math.floor((client_y - r.top) * 480 / Math.max(r.height, 1));
    return Math.min(479, Math.max(0, y));
  },

  velmora_toggle_fullscreen: function() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function() {});
    }
  },

  // Ends a velmora_wait_event early: an input event has arrived.
  velmora_wake: function() {
    var v = Module.velmora;
    if (v && v.wake) v.wake();
  },

  // Called from a key or pointer handler: browsers let a page make sound only
  // after such a gesture.
  velmora_audio_start: function() {
    var v = Module.velmora;
    if (!v) return;
    if (v.audio) {
      if (v.audio.ctx.state === 'suspended') v.audio.ctx.resume();
      return;
    }
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    var ctx = new Context();
    var osc = ctx.createOscillator();
    var gain = ctx.createGain();
    osc.type = 'square';
    gain.gain.value = 0;
    osc.connect(gain);
    gain.connect(ctx.destination);
    osc.start();
    v.audio = {ctx: ctx, osc: osc, gain: gain, offset: null, free: 0, on: false, silentSince: 0};
    if (ctx.state === 'suspended') ctx.resume();
  },

  // A square tone of hz (0: silence) from now. Tones are placed on the audio
  // clock at the distances the program's clock gives them, a little ahead, so
  // a 15 ms beep lasts 15 ms; short gain ramps keep starts and stops clickless.
  velmora_tone: function(hz) {
    var v = Module.velmora;
    var a = v && v.audio;
    if (!a || (hz <= 0 && !a.on)) return;
    var ctx = a.ctx;
    var kLead = 0.02, kRamp = 0.002, kVolume = 0.12, kSuspendMs = 5000;
    if (hz > 0 && ctx.state === 'suspended') ctx.resume();
    var now = performance.now() / 1000;
    var t = a.offset === null ? -1 : now + a.offset;
    if (t < ctx.currentTime || t > ctx.currentTime + 0.25) {
      a.offset = ctx.currentTime + kLead - now;
      t = now + a.offset;
    }
    t = Math.max(t, a.free);
    var g = a.gain.gain;
    g.cancelScheduledValues(t);
    if (hz > 0) {
      a.osc.frequency.setValueAtTime(hz, t);
      g.setValueAtTime(0, t);
      g.linearRampToValueAtTime(kVolume, t + kRamp);
      a.silentSince = 0;
    } else {
      g.setValueAtTime(kVolume, t);
      g.linearRampToValueAtTime(0, t + kRamp);
      var since = a.silentSince = performance.now();
      // A running context wakes the audio thread for every block even when
      // silent: after some quiet seconds it is suspended until the next tone.
      setTimeout(function() {
        if (a.silentSince === since && ctx.state === 'running') ctx.suspend();
      }, kSuspendMs);
    }
    a.free = t + kRamp;
    a.on = hz > 0;
  },
});
