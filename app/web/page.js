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

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('service-worker.js').catch(function(error) {
        console.log('frillora: no offline copy: ' + error);
      });
    });
  }
})();
