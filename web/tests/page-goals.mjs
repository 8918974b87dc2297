// The page's goals, shared by its benchmarks, and its weight: the files a
// first visit fetches, as they are and as served gzipped (their .gz copies);
// not the teacher's program (alir-enseignant.*), which only ?enseignant loads.
import { existsSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { pageFolder } from "./browser.mjs";

export const kWeightGoalKb = 250; // gzipped
export const kFirstFrameGoalMs = 100;

export function pageWeight() {
  const files = readdirSync(pageFolder).filter((f) => /^(index\.html|sw\.js|manifest\.webmanifest|icon-48\.png|[a-z_]+\.[0-9a-f]{12}\.(js|css|wasm))$/.test(f));
  const size = (f) => statSync(join(pageFolder, f)).size;
  const plain = files.reduce((sum, f) => sum + size(f), 0);
  const gzipped = files.reduce((sum, f) => sum + (existsSync(join(pageFolder, f + ".gz")) ? size(f + ".gz") : size(f)), 0);
  return { files, plain, gzipped };
}
