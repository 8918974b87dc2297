// The word list in use: the class's (web/class.js), else a teacher's own
// (kept in this browser until removed), else the school's (MOTLST or
// motlst.txt beside the page on the server), else the shipped one. The line
// under the picture says which, and so does the menu at once; a box under
// the picture and the keyboard gives the French report of a list chosen.
import { program } from "./bridge.js";
import { useClassWords } from "./class.js";
import { backToGame } from "./picture.js";
import { isReady, redrawMenu } from "./program.js";
import { askToKeepForGood, stored } from "./storage.js";

const kMaxListBytes = 64 * 1024; // 5,000 words and more: any real list
const kFineReportMs = 4000; // a list taken is said for a moment; a refusal stays until read
const byId = (id) => document.getElementById(id);
const listLine = byId("list-in-use");
const removeListButton = byId("remove-list");
const removeAsk = byId("remove-ask");
const reportBox = byId("word-list-box");
const report = byId("word-list-report");
export let wordList = { kind: "shipped", name: "", words: 0 };
export let listChosen = null; // a promise, once the program runs

function showList(kind, name, words) {
  wordList = { kind, name, words };
  const count = words + (words === 1 ? " mot" : " mots");
  listLine.textContent =
    kind === "own"
      ? `Liste : ${name} (gardée dans ce navigateur), ${count}`
      : kind === "class"
        ? `Liste de la classe (${name}), ${count}`
        : kind === "school"
        ? `Liste de l'école (${name}), ${count}`
        : `Liste livrée avec alir, ${count}`;
  removeListButton.hidden = kind !== "own";
  removeAsk.hidden = true;
  redrawMenu(); // its list line, at once
}

let reportTimer = null;
function showReport(message, fine) {
  report.textContent = message;
  reportBox.classList.toggle("fine", fine);
  reportBox.hidden = false;
  clearTimeout(reportTimer);
  if (fine) reportTimer = setTimeout(() => (reportBox.hidden = true), kFineReportMs);
}
byId("close-report").addEventListener("click", () => {
  reportBox.hidden = true;
  backToGame();
});

// Makes bytes the list in use: the number of its words (0: refused, the
// list in use stays) and the French report.
function loadWordList(name, bytes, school = false) {
  if (bytes.length > kMaxListBytes) return { words: 0, report: tooLarge(name, bytes.length) };
  return program.loadWordList(name, bytes, school);
}
function tooLarge(name, size) {
  return `${name} : ${Math.round(size / 1024)} Ko, trop grand pour une liste de mots (au plus ${kMaxListBytes / 1024} Ko). Il n'est pas lu.\n`;
}
const kStayName = { class: "la liste de la classe", own: "votre liste", school: "la liste de l'école", shipped: "la liste livrée" };
function refused(result) {
  showReport(result.report + `La liste en place reste : ${kStayName[wordList.kind] ?? kStayName.shipped}.`, false);
}

function toBase64(bytes) {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}
const fromBase64 = (data) => Uint8Array.from(atob(data), (c) => c.charCodeAt(0));

async function useFile(file) {
  if (file.size > kMaxListBytes) {
    refused({ report: tooLarge(file.name, file.size) });
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  const result = loadWordList(file.name, bytes);
  if (!result.words) {
    refused(result);
    return;
  }
  const kept = stored.set("wordList", JSON.stringify({ name: file.name, data: toBase64(bytes) }));
  if (kept) askToKeepForGood();
  showList("own", file.name, result.words);
  showReport(result.report + (kept ? "Elle est gardée dans ce navigateur." : "Ce navigateur ne peut pas la garder."), true);
}
let pendingFile = null; // chosen before the program was ready
const wordListInput = byId("word-list");
wordListInput.addEventListener("cancel", backToGame);
wordListInput.addEventListener("change", () => {
  const file = wordListInput.files[0];
  wordListInput.value = "";
  backToGame();
  if (!file) return;
  if (isReady()) useFile(file);
  else pendingFile = file;
});

// The school's list, asked of the server each time (the service worker
// keeps the last one for use with no network, and answers 204 for none).
let inControl = Promise.resolve(null);
async function schoolList() {
  await inControl;
  for (const name of ["MOTLST", "motlst.txt"]) {
    let response;
    try {
      response = await fetch(name, { cache: "no-cache" });
    } catch {
      continue;
    }
    if (!response.ok || response.status === 204) continue;
    const bytes = new Uint8Array(await response.arrayBuffer());
    return { name, bytes };
  }
  return null;
}

async function chooseList() {
  const fromClass = await useClassWords();
  if (fromClass && fromClass.words) {
    showList("class", fromClass.name, fromClass.words);
    return;
  }
  if (fromClass) showReport("La liste de la classe n'est pas utilisée.\n" + fromClass.report, false);
  const own = stored.get("wordList");
  if (own) {
    try {
      const { name, data } = JSON.parse(own);
      const result = loadWordList(name, fromBase64(data));
      if (result.words) {
        showList("own", name, result.words);
        askToKeepForGood();
        return;
      }
    } catch {}
    stored.set("wordList", null);
  }
  const school = await schoolList();
  if (school && wordList.kind !== "own") {
    const result = loadWordList(school.name, school.bytes, true);
    if (result.words) {
      showList("school", school.name, result.words);
      return;
    }
    showReport("La liste de l'école n'est pas utilisée.\n" + result.report, false);
  }
  if (wordList.kind !== "own") showList("shipped", "", program.useShippedWordList());
}
// Removing asks first: a stray tap keeps the teacher's list.
removeListButton.addEventListener("click", () => {
  removeListButton.hidden = true;
  removeAsk.hidden = false;
});
byId("remove-no").addEventListener("click", () => {
  removeAsk.hidden = true;
  removeListButton.hidden = false;
  backToGame();
});
byId("remove-yes").addEventListener("click", () => {
  stored.set("wordList", null);
  wordList = { kind: "removed", name: "", words: 0 };
  reportBox.hidden = true;
  backToGame();
  listChosen = chooseList();
});

// Once the program runs: the list to use, then a file chosen meanwhile.
// serviceWorker: settled once the service worker has the page, or cannot.
export function startLists(serviceWorker) {
  inControl = serviceWorker;
  listChosen = chooseList().then(() => {
    if (pendingFile) return useFile(pendingFile);
  });
}
