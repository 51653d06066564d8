// The game's page around the WebAssembly: the Module Emscripten reads, the full-screen
// button, sound after the first touch, an automation script named in the address, the
// service worker, and the text field that opens the phone's keyboard over a bubble.
'use strict';
(function() {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const params = new URLSearchParams(location.search);
  // ?script=FILE: an automation script served beside the page, played as on the desktop
  // (--script); its results go to the console.
  // A test may hand the script over instead (window.frilloraScriptText, set before the
  // page's scripts run), for a visit with the network off.
  const script = params.get('script');
  const handed = typeof window.frilloraScriptText === 'string' ? window.frilloraScriptText : null;
  const args = [];
  if (script || handed !== null) args.push('--script', '/script.txt');

  window.Module = {
    canvas : canvas,
    arguments : args,
    print : function(text) { console.log(text); },
    printErr : function(text) { console.log(text); },
    setStatus : function(text) {
      if (text) status.textContent = text.replace(/\(\d+\/\d+\)/, '');
    },
    preRun : [],
    frilloraFirstFrame : function() {
      status.hidden = true;
      window.frilloraPage.firstFrameAt = performance.now();
      document.title = 'Frillora';
    },
    frilloraEnded : function(code) {
      window.frilloraPage.ended = code;
      status.hidden = false;
      status.textContent = code === 0 ? 'Thanks for playing!' : 'The game has stopped (' + code + ').';
    },
    frilloraPictures : [],
  };
  window.frilloraPage = {firstFrameAt : null, ended : null};

  if (handed !== null) {
    Module.preRun.push(function() { FS.writeFile('/script.txt', handed); });
  } else if (script) {
    Module.preRun.push(function() {
      addRunDependency('frillora-script');
      fetch(script, {cache : 'no-store'})
          .then(function(response) {
            if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
            return response.text();
          })
          .then(function(text) { FS.writeFile('/script.txt', text); })
          .catch(function(error) { console.log('frillora: the script ' + script + ' cannot be fetched: ' + error); })
          .finally(function() { removeRunDependency('frillora-script'); });
    });
  }

  // The bubble's text field. While the game edits a text it is placed over the text and
  // focused, so a phone opens its keyboard and an input method composes; committed text
  // goes to the game (frillora_text_typed) and the field empties again. Keys that edit
  // (Backspace, Enter, the arrows) go on to SDL's listeners as they are; the characters of
  // a key press do not, or the game would get them twice.
  const field = document.getElementById('textfield');
  let composing = false;
  function Commit(text) {
    if (text && Module._frillora_text_typed) {
      const size = lengthBytesUTF8(text) + 1;
      const buffer = _malloc(size);
      stringToUTF8(text, buffer, size);
      Module._frillora_text_typed(buffer);
      _free(buffer);
      Module.frilloraWake();
    }
    field.value = '';
  }
  field.addEventListener('keypress', function(event) { event.stopPropagation(); });
  field.addEventListener('compositionstart', function() { composing = true; });
  field.addEventListener('compositionend', function(event) {
    composing = false;
    Commit(event.data || field.value);
  });
  field.addEventListener('input', function(event) {
    if (composing || event.isComposing) return;
    Commit(field.value);
  });
  Module.frilloraTextField = {
    active : false,
    open : function() {
      this.active = true;
      field.value = '';
      field.focus({preventScroll : true});
    },
    close : function() {
      this.active = false;
      field.blur();
      field.style.left = '-1000px';
    },
    place : function(x, y, width, height) {
      const box = canvas.getBoundingClientRect();
      field.style.left = (box.left + x) + 'px';
      field.style.top = (box.top + y) + 'px';
      field.style.width = Math.max(width, 10) + 'px';
      field.style.height = Math.max(height, 10) + 'px';
    },
  };
  // A phone opens its keyboard only for a focus inside a touch: the touch that started the
  // editing ends here, and focuses the field again if the game's frame took the focus.
  window.addEventListener('touchend', function() {
    if (Module.frilloraTextField.active && document.activeElement !== field) field.focus({preventScroll : true});
  }, {passive : true});

  // The game pauses its loop at rest; anything the player does on the page resumes it
  // (SDL's own listeners have queued the event by then).
  Module.frilloraWake = function() {
    if (Module._frillora_wake) Module._frillora_wake();
  };
  for (const type of ['pointerdown', 'pointerup', 'pointermove', 'pointercancel', 'mousedown', 'mouseup', 'mousemove',
                      'wheel', 'touchstart', 'touchmove', 'touchend', 'touchcancel', 'keydown', 'keyup', 'keypress',
                      'input', 'compositionend', 'resize', 'orientationchange', 'focus', 'blur', 'visibilitychange',
                      'fullscreenchange', 'online', 'offline'])
    window.addEventListener(type, function() { setTimeout(Module.frilloraWake, 0); }, {capture : true, passive : true});

  // Sound: browsers start an audio context only after a gesture; SDL's starts suspended.
  function ResumeSound() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown', 'mousedown'])
    window.addEventListener(type, ResumeSound, {capture : true, passive : true});

  // Full screen from the button, with the browser's own call; hidden where there is none.
  const button = document.getElementById('fullscreen');
  const root = document.documentElement;
  if (!root.requestFullscreen && !root.webkitRequestFullscreen) button.hidden = true;
  button.addEventListener('click', function() {
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      (root.requestFullscreen || root.webkitRequestFullscreen).call(root).catch(function() {});
    }
    canvas.focus();
  });

  // The offline copy: the service worker keeps every file of the game as the page loads
  // it, so a first visit transfers each file once. The game's own files load once the
  // worker controls the page (a moment on the first visit, at once afterwards); without
  // a worker (an old browser, file://, a refusal) they load straight away.
  function LoadGame() {
    if (LoadGame.done) return;
    LoadGame.done = true;
    const script = document.createElement('script');
    script.src = 'frillora.js';
    document.body.appendChild(script);
  }
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    if (navigator.serviceWorker.controller) {
      LoadGame();
    } else {
      navigator.serviceWorker.addEventListener('controllerchange', LoadGame);
      navigator.serviceWorker.register('service-worker.js').catch(function(error) {
        console.log('frillora: no offline copy: ' + error);
        LoadGame();
      });
      setTimeout(LoadGame, 4000);
    }
  } else {
    LoadGame();
  }
})();
