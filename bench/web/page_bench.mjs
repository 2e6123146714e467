// The page's benchmark: frames per second in headless Chromium (SwiftShader, software WebGL 2)
// at 1280x720 during level 3's race of three cars (median and 99th percentile of 600 frames),
// the time from the page's start to its first frame and to the main menu on localhost, and the
// gzip size of what a browser downloads.
// The frames are paced by the browser's display, as a player's browser paces them, so frame
// times come in whole display intervals. Unpaced (--disable-frame-rate-limit), Chromium queues
// frames faster than SwiftShader draws them, then stalls for a second or more.
//   node bench/web/page_bench.mjs [dist folder, default build/web/dist]
// Pin it as the desktop's render_bench is pinned to compare them: taskset -c 0,1 node ...
import { readFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launchChromium } from "../../tests/web/browser.mjs";
import { serveFolder } from "../../tests/web/static_server.mjs";

const dist = process.argv[2] || "build/web/dist";
const FRAMES = 600;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function run(page, command) {
  const reply = JSON.parse(await page.evaluate((l) => jeep.console(l), JSON.stringify(command)));
  if (!reply.ok) throw new Error(`${JSON.stringify(command)}: ${reply.error}`);
  return reply;
}

async function untilState(page, mainstate, seconds) {
  const end = Date.now() + seconds * 1000;
  while ((await run(page, { cmd: "state" })).mainstate !== mainstate) {
    if (Date.now() > end) throw new Error(`never reached ${mainstate}`);
    await sleep(50);
  }
}

// Milliseconds between successive animation frames, each of which runs one game frame.
function frameTimes(page, count) {
  return page.evaluate((n) => new Promise((resolve) => {
    const stamps = [];
    const tick = (t) => {
      stamps.push(t);
      if (stamps.length > n) resolve(stamps.slice(1).map((s, i) => s - stamps[i]));
      else requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }), count);
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];

const server = await serveFolder(dist);
const profile = mkdtempSync(join(tmpdir(), "jeep-bench-profile-"));
const browser = await launchChromium(profile);
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
  const started = Date.now();
  await page.goto(`http://127.0.0.1:${server.port}/`);
  const firstFrame = await page.evaluate(() => jeep.ready());
  await untilState(page, "MENU", 30);
  const menu = Date.now() - started;
  await run(page, { cmd: "call", path: "GUIManager", op: "level3" });
  await untilState(page, "GAME", 30);
  await run(page, { cmd: "autopilot", on: true });
  await frameTimes(page, 60);  // past the first frames of the race
  const times = (await frameTimes(page, FRAMES)).sort((a, b) => a - b);
  const total = times.reduce((a, b) => a + b, 0);
  const cars = (await run(page, { cmd: "objects", component: "VehicleController" })).objects.length;

  const sizes = Object.fromEntries(["game.wasm", "game.js", "game.data"].map((name) =>
    [name, gzipSync(readFileSync(join(dist, name)), { level: 9 }).length]));
  const gzipTotal = Object.values(sizes).reduce((a, b) => a + b, 0);
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  console.log(`race of ${cars} cars at 1280x720, ${FRAMES} frames: ` +
              `${(FRAMES * 1000 / total).toFixed(1)} fps over the run, ` +
              `median ${percentile(times, 0.5).toFixed(1)} ms (${(1000 / percentile(times, 0.5)).toFixed(1)} fps), ` +
              `99th percentile ${percentile(times, 0.99).toFixed(1)} ms`);
  console.log(`page start to first frame: ${firstFrame.toFixed(0)} ms; to the main menu ` +
              `(after the game's five-second loading bar): ${menu} ms`);
  console.log(`gzip -9: ${Object.entries(sizes).map(([n, b]) => `${n} ${mb(b)} MB`).join(", ")}; ` +
              `total ${mb(gzipTotal)} MB (goal: under 4 MB)`);
} finally {
  await browser.close();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
