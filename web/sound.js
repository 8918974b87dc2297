// The speaker: a square wave, started by the first key (browsers let a page
// make sound only after the user did something). The mute button is
// remembered. A running audio context renders all the time, silence too, at
// a cost of about 2 % of a core: it sleeps after a while silent.
import { kSpeaker } from "./bridge.js";
import { backToGame } from "./picture.js";
import { stored } from "./storage.js";

const sound = { context: null, oscillator: null, gain: null, hz: 0, beepUntil: 0, timer: 0, sleepTimer: 0, asleep: false };
const kVolume = 0.06;
const kSleepAfterMs = 2000;
const muteButton = document.getElementById("mute");
let muted = stored.get("mute") === "1";

function showMute() {
  muteButton.setAttribute("aria-pressed", String(muted));
  muteButton.textContent = muted ? "Son coupé" : "Son";
}
showMute();
muteButton.addEventListener("click", () => {
  muted = !muted;
  stored.set("mute", muted ? "1" : "0");
  showMute();
  applySound();
  backToGame();
});

function applySound() {
  if (!sound.context) return;
  const at = sound.context.currentTime;
  const hz = performance.now() < sound.beepUntil ? 800 : sound.hz;
  if (hz > 0 && !muted) {
    clearTimeout(sound.sleepTimer);
    sound.sleepTimer = 0;
    wakeSound();
    sound.oscillator.frequency.setValueAtTime(hz, at);
    sound.gain.gain.setValueAtTime(kVolume, at);
  } else {
    sound.gain.gain.setValueAtTime(0, at);
    if (!sound.sleepTimer && !sound.asleep) {
      sound.sleepTimer = setTimeout(() => {
        sound.sleepTimer = 0;
        sound.asleep = true;
        sound.context.suspend().catch(() => {});
      }, kSleepAfterMs);
    }
  }
}

function wakeSound() {
  sound.asleep = false;
  if (sound.context.state === "suspended") sound.context.resume().catch(() => {});
}

// Called on every key and tap: the first makes the audio context.
export function startSound() {
  if (sound.context) {
    // Asleep by its own choice, it wakes for the next sound, not a key.
    if (!sound.asleep) wakeSound();
    return;
  }
  sound.context = new AudioContext();
  sound.oscillator = sound.context.createOscillator();
  sound.oscillator.type = "square";
  sound.gain = sound.context.createGain();
  sound.gain.gain.value = 0;
  sound.oscillator.connect(sound.gain).connect(sound.context.destination);
  sound.oscillator.start();
  applySound();
}

// A tone of hz, silence, or a beep: 800 Hz for a quarter second.
export function speaker(kind, hz) {
  if (kind === kSpeaker.tone) sound.hz = hz;
  if (kind === kSpeaker.silence) {
    sound.hz = 0;
    sound.beepUntil = 0;
  }
  if (kind === kSpeaker.beep) {
    sound.beepUntil = performance.now() + 250;
    clearTimeout(sound.timer);
    sound.timer = setTimeout(applySound, 251);
  }
  applySound();
}

// What is playing: null before the first key.
export const soundState = () =>
  sound.context && {
    state: sound.context.state,
    type: sound.oscillator.type,
    hz: sound.oscillator.frequency.value,
    volume: sound.gain.gain.value,
    muted,
  };
