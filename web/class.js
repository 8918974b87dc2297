// The class the page is opened for, ?classe=<nom> (remembered): its files
// fetched from classes/<nom>/ beside the page (the service worker keeps
// them for use with no network), read by the program (web/page_class.cpp); this device's id,
// made once, and label, asked of the teacher once, both kept in IndexedDB
// with the class sessions played here; "Parties", the device's results file
// for the class, and the reminder to send it after 7 days without one.
import { program } from "./bridge.js";
import { journalForget } from "./journal.js";
import { backToGame } from "./picture.js";
import { isReady } from "./program.js";
import { askToKeepForGood, stored } from "./storage.js";

const kFiles = ["classe.txt", "eleves.txt", "mots.txt", "phrases.txt", "oublis.txt"];
const kRemindAfterMs = 7 * 24 * 3600 * 1000;
const byId = (id) => document.getElementById(id);
// The class of the address, else the one this browser was last opened for:
// a page added to the home screen opens without it. "?classe=" alone
// forgets it.
const askedClass = new URLSearchParams(location.search).get("classe");
if (askedClass === "") stored.set("classe", null);
const className = askedClass || stored.get("classe");

async function fetchFile(name) {
  try {
    const response = await fetch(`classes/${encodeURIComponent(className)}/${name}`, { cache: "no-cache" });
    // 204: the service worker's answer for a file that is not there.
    return response.status === 200 ? { name, bytes: new Uint8Array(await response.arrayBuffer()) } : null;
  } catch {
    return null;
  }
}

// The class's files that are there; none when classe.txt is not (then the
// others are not asked for).
async function fetchClass() {
  // A name is a folder of classes/, never one above it.
  const identity = /^\.*$/.test(className) ? null : await fetchFile(kFiles[0]);
  if (!identity) {
    showClassLine(`La classe « ${className} » n'est pas sur ce serveur : les jeux sont ceux de tous.`);
    return [];
  }
  stored.set("classe", className);
  return [identity, ...(await Promise.all(kFiles.slice(1).map(fetchFile))).filter((f) => f)];
}
let classFetched = null;
const classFiles = new Promise((done) => (classFetched = done));
// Asked for under the service worker (web/page.js says when it has the
// page), which answers for a file that is not there: no failed request.
// With no class there is nothing to ask for, and the program does not wait
// for the worker.
export function startClass(inControl) {
  classFetched(className ? inControl.then(fetchClass) : []);
}

function showClassLine(text) {
  const line = byId("class-line");
  line.textContent = text;
  line.hidden = !text;
}

let store = null;
function openStore() {
  store ??= new Promise((done, failed) => {
    const request = indexedDB.open("alir-class", 1);
    request.onupgradeneeded = () => {
      request.result.createObjectStore("device", { keyPath: "key" });
      request.result.createObjectStore("sessions", { keyPath: "id" });
    };
    request.onsuccess = () => done(request.result);
    request.onerror = () => failed(request.error);
  });
  return store;
}
async function withStore(name, mode, use) {
  const request = use((await openStore()).transaction(name, mode).objectStore(name));
  return new Promise((done, failed) => {
    request.onsuccess = () => done(request.result);
    request.onerror = () => failed(request.error);
  });
}

function randomId() {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
}

// This device: its id, its label, since when, the last results file.
let device = { key: "device", id: randomId(), label: "", since: Date.now(), lastResults: null };
async function readDevice() {
  try {
    const kept = await withStore("device", "readonly", (s) => s.get("device"));
    if (kept) device = kept;
    else await keepDevice();
  } catch (e) {
    console.warn("this device's id cannot be kept: " + e);
  }
}
const keepDevice = () =>
  withStore("device", "readwrite", (s) => s.put(device)).catch((e) => console.warn("this device cannot be kept: " + e));
const deviceRead = readDevice();

async function storedSessions() {
  try {
    return (await withStore("sessions", "readonly", (s) => s.getAll())).map((s) => s.line + "\n").join("");
  } catch {
    return "";
  }
}

// The program's calls (web/bridge.js's kPageCalls).
export async function classRead() {
  return { files: await classFiles, sessions: await storedSessions() };
}
export function classSessionAdd(line) {
  withStore("sessions", "readwrite", (s) => s.put({ id: line.split("\t")[0], line }))
    .then(askToKeepForGood)
    .catch((e) => console.warn("the class session cannot be kept: " + e));
}
export function classSessionForget(id, fields) {
  withStore("sessions", "readwrite", (s) => s.delete(id)).catch((e) => console.warn("the class session cannot be forgotten: " + e));
  journalForget(fields);
}
export const deviceLabel = () => device.label;

// The program read the class: in use, or not (closed, or classe.txt bad),
// and then the page says why and offers no results.
let classInUse = null;
const classChecked = new Promise((done) => (classInUse = done));
export function classOpened(problem) {
  classInUse(!problem);
  if (problem) showClassLine(problem);
}

// The class's words as the list in use: { words, report }, or null when the
// class has none.
export async function useClassWords() {
  const files = await classFiles;
  if (!files.length || !(await classChecked)) return null;
  const file = files.find((f) => f.name === "mots.txt");
  return file ? { name: className, ...program.loadClassWordList(file.bytes) } : null;
}

const dayOf = (ms) => {
  const d = new Date(ms);
  const two = (n) => String(n).padStart(2, "0");
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
};

function remind() {
  const late = Date.now() - (device.lastResults ?? device.since) >= kRemindAfterMs;
  showClassLine(late ? "Pensez à envoyer les parties : le bouton « Parties », puis le fichier dans parties/ de la classe." : "");
}

function downloadResults() {
  const text = program.classResults();
  if (!text) return;
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type: "text/plain;charset=utf-8" }));
  const label = device.label.replace(/[^\p{L}\p{N}_-]+/gu, "-") || "appareil";
  link.download = `${label}-${dayOf(Date.now())}.txt`;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  device.lastResults = Date.now();
  keepDevice();
  remind();
}

// With a class in use: the label asked once, the results button, the
// reminder.
classFiles.then(async (files) => {
  if (!files.length || !(await classChecked)) return;
  await deviceRead;
  const box = byId("device-box");
  const input = byId("device-label");
  if (!device.label) {
    box.hidden = false;
    input.focus();
  }
  byId("device-form").addEventListener("submit", (e) => {
    e.preventDefault();
    const label = input.value.replace(/\s+/g, " ").trim();
    if (!label) return;
    device.label = label;
    keepDevice();
    box.hidden = true;
    backToGame();
  });
  const button = byId("class-results");
  button.hidden = false;
  button.addEventListener("click", () => {
    if (isReady()) downloadResults();
    backToGame();
  });
  remind();
});
