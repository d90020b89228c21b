// One game per browser, as on the desktop one game per data folder: every tab of the site shares
// one IndexedDB save, and a tab writes its whole copy of the save back after each of its saves,
// so two running games would undo each other's progress. A tab claims the game before it starts
// it; a tab that finds the game already running in another says so and waits, and takes over
// once that tab has closed.
//
// The claim is a Web Lock, which the browser releases however the holding tab ends. Where locks
// are missing, the tabs ask each other over a BroadcastChannel: a newcomer asks whether anyone
// plays, the player answers, and says when it leaves. That handshake cannot tell apart two tabs
// started in the same instant, nor a player busy past the answer's time; locks can, and every
// current browser has them.
window.vellmoorClaim = (function () {
  'use strict';
  const NAME = 'vellmoor-game';
  // How long a newcomer waits for a playing tab to answer before it takes the game: the player
  // answers between its frames, and a frame that sets up a level can take a good part of this.
  const ANSWER_MS = 1000;
  const forever = () => new Promise(() => {});

  function byLock(waiting) {
    return new Promise((granted) => {
      navigator.locks.request(NAME, { ifAvailable: true }, (lock) => {
        if (lock) {
          granted();
          return forever();
        }
        waiting();
        navigator.locks.request(NAME, () => {
          granted();
          return forever();
        });
        return undefined;
      });
    });
  }

  function byChannel(waiting) {
    const channel = new BroadcastChannel(NAME);
    return new Promise((granted) => {
      let playing = false;
      let answered = false;
      const ask = () => {
        answered = false;
        channel.postMessage('who');
        setTimeout(() => {
          if (answered) return;
          playing = true;
          // A leaving tab answers no more, so the tab it hands over to cannot hear it again.
          addEventListener('pagehide', () => {
            playing = false;
            channel.postMessage('gone');
            channel.close();
          });
          // Back from the browser's page cache, it has given the game away: it claims it again.
          addEventListener('pageshow', (event) => { if (event.persisted) location.reload(); });
          granted();
        }, ANSWER_MS);
      };
      channel.onmessage = (event) => {
        if (event.data === 'who' && playing) channel.postMessage('here');
        if (event.data === 'here' && !playing && !answered) {
          answered = true;
          waiting();
        }
        if (event.data === 'gone' && !playing) ask();
      };
      ask();
    });
  }

  // Resolves once this tab holds the game; calls waiting() first when another tab holds it.
  return (waiting) => (navigator.locks ? byLock(waiting) : byChannel(waiting));
})();
