// The class view in a teacher's browser, the page opened with ?enseignant
// (never on the children's page): results files chosen ("Voir la
// classe…": those the tablets' "Parties" buttons downloaded, or the class
// folder's parties/), read by the program (web/page_class_view.cpp), each
// session once, into the class's report, which a link over the page opens
// in a tab of its own.
import { program } from "./bridge.js";
import { backToGame } from "./picture.js";
import { isReady } from "./program.js";

const byId = (id) => document.getElementById(id);
const input = byId("class-view");
const box = byId("class-view-box");
const link = byId("class-view-link");
const teacher = new URLSearchParams(location.search).has("enseignant");
byId("class-view-button").hidden = !teacher;

const two = (n) => String(n).padStart(2, "0");
function localNow() {
  const d = new Date();
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}`;
}

function said(name, added) {
  if (added < 0) return `${name} : refusé, ce n'est pas un fichier de parties entier`;
  return `${name} : ${added} ${added === 1 ? "partie nouvelle" : "parties nouvelles"}`;
}

input.addEventListener("change", async () => {
  const files = [...input.files];
  input.value = "";
  if (!teacher || !files.length || !isReady()) return;
  const lines = [];
  for (const file of files) lines.push(said(file.name, program.classViewAdd(new Uint8Array(await file.arrayBuffer()))));
  if (link.href) URL.revokeObjectURL(link.href);
  link.href = URL.createObjectURL(new Blob([program.classViewHtml(localNow())], { type: "text/html;charset=utf-8" }));
  byId("class-view-report").textContent = lines.join("\n");
  box.hidden = false;
  link.focus();
});

byId("close-class-view").addEventListener("click", () => {
  box.hidden = true;
  backToGame();
});
