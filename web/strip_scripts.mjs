// The page's classic scripts (the service worker, and those written in
// index.html) as they are shipped: without their comments and the
// blanks that only lay them out, token by token with acorn's tokenizer (the
// one emscripten uses, found as it finds it: NODE_PATH). A blank stays where
// the two tokens would otherwise read as others, and a line break where a
// statement may end on it (automatic semicolons); a stripped script that
// does not parse to the same program as its source is an error. A page
// (kind page, an HTML file) has the scripts written in it stripped: each
// <script> without attributes. (The modules are bundled by esbuild.)
//   node strip_scripts.mjs script|page OUT_FOLDER FILE...
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { basename, join } from "node:path";

const acorn = createRequire(import.meta.url)("acorn");

// After these a line break never ends a statement.
const kGoesOn = new Set([";", "{", ",", "(", "["]);
const kLineBreak = /[\n\r\u2028\u2029]/;

// Whether two tokens, one after the other with nothing between, still read
// as themselves (after an expression, where "/" divides).
function joins(options, a, b) {
  const snippet = "x " + a.text + b.text;
  const same = (token, was) => token.type === was.type && snippet.slice(token.start, token.end) === was.text;
  try {
    const tokens = [...acorn.tokenizer(snippet, options)];
    return tokens.length === 3 && same(tokens[1], a) && same(tokens[2], b);
  } catch {
    return false;
  }
}

function strip(source, options) {
  let out = "";
  let last = null;
  for (const token of acorn.tokenizer(source, options)) {
    const next = { type: token.type, text: source.slice(token.start, token.end) };
    if (last) {
      const between = source.slice(last.end, token.start);
      if (kLineBreak.test(between) && !kGoesOn.has(last.type.label)) out += "\n";
      else if (between !== "" && !joins(options, last, next)) out += " ";
    }
    out += next.text;
    last = { ...next, end: token.end };
  }
  return out + "\n";
}

// The program a script is, without where its parts stand.
function program(source, options) {
  return JSON.stringify(acorn.parse(source, options), (key, value) =>
    key === "start" || key === "end" ? undefined : value,
  );
}

// The script stripped, checked to be the same program.
function stripped(file, source, options) {
  const out = strip(source, options);
  if (program(out, options) !== program(source, options)) throw new Error(`${file}: stripped, it is another program`);
  return out;
}

const [kind, folder, ...files] = process.argv.slice(2);
if (kind !== "script" && kind !== "page") throw new Error("usage: strip_scripts.mjs script|page OUT_FOLDER FILE...");
const options = { ecmaVersion: "latest", sourceType: "script" };
for (const file of files) {
  const source = readFileSync(file, "utf8");
  const out =
    kind === "page"
      ? source.replace(/<script>([\s\S]*?)<\/script>/g, (_, script) => `<script>\n${stripped(file, script, options)}</script>`)
      : stripped(file, source, options);
  writeFileSync(join(folder, basename(file)), out);
}
