// SPDX-License-Identifier: GPL-2.0-or-later
// The page side of the browser backend (linked with --js-library): the canvas
// fitted to whole device pixels, the picture put on it, the pointer mapped to
// screen pixels, the square-wave speaker on Web Audio, and waits that end at
// the first input event. State lives in Module.velmora.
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
    // The largest whole number of device pixels per screen pixel that fits
    // (a fraction only when even one does not), placed on whole device pixels
    // so that every screen pixel is the same square block.
    var fit = function() {
      var dpr = window.devicePixelRatio || 1;
      var vw = Math.floor(window.innerWidth * dpr), vh = Math.floor(window.innerHeight * dpr);
      var k = Math.min(vw / 640, vh / 480);
      if (k >= 1) k = Math.floor(k);
      var w = Math.round(640 * k), h = Math.round(480 * k);
      canvas.style.width = (w / dpr) + 'px';
      canvas.style.height = (h / dpr) + 'px';
      canvas.style.left = (Math.max(0, Math.floor((vw - w) / 2)) / dpr) + 'px';
      canvas.style.top = (Math.max(0, Math.floor((vh - h) / 2)) / dpr) + 'px';
      if (v.dprQuery) v.dprQuery.removeEventListener('change', fit);
      v.dprQuery = window.matchMedia('(resolution: ' + dpr + 'dppx)');
      v.dprQuery.addEventListener('change', fit);
    };
    window.addEventListener('resize', fit);
    fit();
    v.fit = fit;
    return 1;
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
