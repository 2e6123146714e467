// Completes build/web/dist after the game is linked: copies the page's files, draws the app's
// icons and writes the service worker with the list of files to keep offline and a version
// that changes with any of them.
//   node finish-dist.mjs <page sources> <dist folder>
import { createHash } from "node:crypto";
import { copyFileSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { drawIcon } from "./icon.mjs";

const [pageDir, distDir] = process.argv.slice(2);
const copied = ["index.html", "page.css", "page.js", "manifest.webmanifest"];
for (const name of copied) copyFileSync(join(pageDir, name), join(distDir, name));

const icons = { "icon-192.png": [192, false], "icon-512.png": [512, false],
                "icon-maskable-512.png": [512, true] };
for (const [name, [size, maskable]] of Object.entries(icons))
  writeFileSync(join(distDir, name), drawIcon(size, maskable));

const files = [...copied, ...Object.keys(icons), "game.js", "game.wasm", "game.data"];
const hash = createHash("sha256");
for (const name of files) hash.update(readFileSync(join(distDir, name)));
const worker = readFileSync(join(pageDir, "sw.js"), "utf8")
  .replace("@VERSION@", hash.digest("hex").slice(0, 16))
  .replace("@FILES@", JSON.stringify(["./", ...files]));
writeFileSync(join(distDir, "sw.js"), worker);
