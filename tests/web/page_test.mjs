// The game's page on a phone, in headless Chromium (Debian's, driven by puppeteer-core): a
// landscape phone viewport with touch at a pixel ratio of 3. Through real taps and the page's
// console it goes main menu -> garage -> buys and picks a jeep -> level 1, drives with the touch
// pedals, pauses and resumes; the autopilot finishes level 1; a reload keeps the opened level and
// the points; with the server stopped a reload still plays (the service worker); a portrait
// viewport shows the "turn your phone" card; and the quit prompt's Yes ends in the thank-you
// card. Every step's screenshot is checked by sampling the colours of its controls, and saved.
//
//   node page_test.mjs <dist folder> <screenshot folder>
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, PHONE, USER_AGENT } from "./browser.mjs";
import { decodePng } from "./png.mjs";
import { serveFolder } from "./static_server.mjs";

const [distDir, shotDir] = process.argv.slice(2);
const PORTRAIT = { ...PHONE, width: 390, height: 844, isLandscape: false };
const SMALL = { ...PHONE, width: 320, height: 148, deviceScaleFactor: 1 };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One page of the game and what the test does with it.
class GamePage {
  constructor(page) {
    this.page = page;
    this.step = 0;
  }

  async open(url, viewport = PHONE) {
    await this.page.emulate({ viewport, userAgent: USER_AGENT });
    await this.page.goto(url);
    return this.page.evaluate(() => jeep.ready());
  }

  async console(command) {
    const line = JSON.stringify(command);
    const reply = JSON.parse(await this.page.evaluate((l) => jeep.console(l), line));
    assert.equal(reply.ok, true, `${line}: ${reply.error}`);
    return reply;
  }
  get(path) { return this.console({ cmd: "get", path }).then((r) => r.value); }
  state() { return this.console({ cmd: "state" }); }

  // Waits in real time, the game running at its own pace, until `check` holds.
  async until(what, check, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < end) {
      last = await check();
      if (last) return last;
      await sleep(100);
    }
    throw new Error(`${what}: not within ${seconds} s (last ${JSON.stringify(last)})`);
  }
  untilState(mainstate, seconds) {
    return this.until(`mainstate ${mainstate}`,
      async () => (await this.state()).mainstate === mainstate, seconds);
  }

  controls() { return this.page.evaluate(() => jeep.controls()); }
  async control(text) {
    return this.until(`a control "${text}"`, async () =>
      (await this.controls()).find((c) => c.text === text && c.interactable));
  }
  // A finger on the control's centre, as a player's.
  async tap(text) {
    const c = await this.control(text);
    await this.page.touchscreen.tap(c.rect[0] + c.rect[2] / 2, c.rect[1] + c.rect[3] / 2);
    return c;
  }
  async hold(text, ms) {
    const c = await this.control(text);
    await this.page.touchscreen.touchStart(c.rect[0] + c.rect[2] / 2, c.rect[1] + c.rect[3] / 2);
    await sleep(ms);
    await this.page.touchscreen.touchEnd();
  }

  // Saves the screenshot and checks that each named control shows its own colour where it is
  // drawn, near its left and right ends below the middle (clear of centred captions), as the
  // desktop window's test does.
  async shot(name, texts = []) {
    await this.waitOutAdverts();
    const file = join(shotDir, `${String(++this.step).padStart(2, "0")}-${name}.png`);
    const picture = decodePng(await this.page.screenshot({ path: file }));
    assert.ok(picture.distinctColours() > 200, `${name}: the screen looks blank`);
    const ratio = picture.width / (await this.page.evaluate(() => innerWidth));
    const controls = await this.controls();
    for (const text of texts) {
      const c = controls.find((k) => k.text === text);
      assert.ok(c, `${name}: no control "${text}" among ${controls.map((k) => k.text)}`);
      const colour = await this.get(`#${c.object}.Button.color`);
      const tolerance = (1 - colour[3]) * 255 + 26;
      for (const u of [0.07, 0.93]) {
        const x = Math.floor((c.rect[0] + c.rect[2] * u) * ratio);
        const y = Math.floor((c.rect[1] + c.rect[3] * 0.6) * ratio);
        const seen = picture.at(x, y);
        const off = Math.max(...seen.map((v, i) => Math.abs(v - colour[i] * 255)));
        assert.ok(off <= tolerance, `${name}: "${text}" at (${x}, ${y}) shows ${seen}, ` +
                                    `its colour is ${colour.slice(0, 3).map((v) => v * 255)}`);
      }
    }
    return picture;
  }

  // A full-screen advert takes the taps until it closes by itself, three seconds after it shows.
  async waitOutAdverts() {
    const reply = JSON.parse(await this.page.evaluate(() => jeep.console('{"cmd":"events"}')));
    if (reply.ok && reply.events.some((e) => e.kind === "advert" && e.what !== "show_banner" && e.what !== "hide_banner"))
      await sleep(3500);
  }

  async card(id) {
    return this.page.evaluate((i) => {
      const card = document.getElementById(i);
      return !card.hidden && getComputedStyle(card).display !== "none";
    }, id);
  }
}

async function main() {
  mkdirSync(shotDir, { recursive: true });
  const profile = mkdtempSync(join(tmpdir(), "jeep-page-profile-"));
  const server = await serveFolder(distDir);
  const url = `http://127.0.0.1:${server.port}/`;
  const browser = await launchChromium(profile, ["--autoplay-policy=user-gesture-required"]);
  try {
    const game = new GamePage(await browser.newPage());
    game.page.on("pageerror", (e) => console.error("page error:", e.message));
    const startMs = await game.open(url);
    const menuStart = Date.now();
    await game.untilState("MENU", 20);
    console.log(`first frame ${startMs.toFixed(0)} ms after the page started; ` +
                `the main menu after the loading bar, ${Date.now() - menuStart} ms later`);
    // Points to buy a jeep with, written as an outside writer would, then a fresh start.
    await game.console({ cmd: "prefs_set", key: "totalscore", value: 5000 });
    await game.console({ cmd: "relaunch" });
    await game.untilState("MENU", 20);
    await game.until("the jeep on its turntable", async () => (await game.controls()).length > 0);
    await game.shot("main-menu", ["PLAY", "Picture: full"]);
    // The picture setting by a finger: the rest of the test draws the 3D picture on "auto".
    await game.tap("Picture: full");
    await game.control("Picture: auto");
    assert.equal((await game.console({ cmd: "prefs" })).values.renderscale, 0);

    await game.tap("PLAY");
    await game.control(">");
    await game.shot("garage", [">", "RACE"]);
    await game.tap(">");
    await game.tap("BUY");
    await game.until("jeep 2 bought", async () => (await game.console({ cmd: "prefs" })).values.totalscore < 5000);
    console.log(JSON.stringify((await game.console({ cmd: "prefs" })).values));
    await game.shot("jeep-bought", ["RACE"]);
    await game.tap("RACE");
    await game.control("1");
    await game.waitOutAdverts();
    await game.shot("level-panel", ["1"]);
    await game.tap("1");
    // The loading screen: its backdrop hides the race being set up; the bar and captions show.
    await sleep(1000);
    const loading = decodePng(await game.page.screenshot({ path: join(shotDir, "loading.png") }));
    const backdrop = (await game.get("#Canvas/Loading.Image.color")).slice(0, 3).map((v) => v * 255);
    const corner = loading.at(4, 4);
    assert.ok(corner.every((v, i) => Math.abs(v - backdrop[i]) <= 2),
              `the loading screen's corner shows ${corner}, its backdrop is ${backdrop}`);
    assert.ok(loading.distinctColours() > 20, "the loading screen shows nothing over its backdrop");
    await game.untilState("GAME", 30);
    await game.control("GAS");
    await game.waitOutAdverts();
    const start = await game.get("tag:Player.position");
    await game.hold("GAS", 3000);
    const moved = Math.hypot(...(await game.get("tag:Player.position")).map((v, i) => v - start[i]));
    console.log(`the touch pedal drove the car ${moved.toFixed(1)} m`);
    assert.ok(moved > 3, `the car moved only ${moved} m on the pedal`);
    await game.shot("driving", ["II"]);
    await game.tap("II");
    await game.untilState("PAUSE", 10);
    await game.shot("paused", ["Resume", "Main menu"]);
    // The console's own tap presses it as a touch at its centre would.
    const resume = await game.console({ cmd: "tap", text: "Resume" });
    assert.equal(resume.object, "Canvas/Pause/Resume");
    await game.untilState("GAME", 10);

    // The autopilot drives the rest of level 1 in console frames of 1/60 s, as the end-to-end
    // tests do (a slow machine's long frames would change its driving), on a small canvas so
    // that software WebGL draws them quickly.
    await game.page.setViewport(SMALL);
    await sleep(300);
    await game.console({ cmd: "autopilot", on: true });
    const finish = await game.console({ cmd: "frame", count: 305 * 60, dt: 1 / 60,
                                        until: { path: "GUIManager.iscompletetest", equals: true } });
    assert.ok(finish.reached, `the autopilot did not finish level 1: ${JSON.stringify(finish)}`);
    await game.console({ cmd: "autopilot", on: false });
    await game.page.setViewport(PHONE);
    const saved = await game.until("the completion saved to IndexedDB", async () => {
      const { saved } = await game.console({ cmd: "prefs" });
      return saved.LevelLOcked === 2 && saved;
    }, 60);
    await game.shot("level-complete", ["Next", "Main menu"]);
    console.log(`level 1 completed: ${JSON.stringify(saved)}`);

    // A reload starts from the browser's storage.
    await game.open(url);
    await game.untilState("MENU", 20);
    const { values } = await game.console({ cmd: "prefs" });
    assert.equal(values.LevelLOcked, 2, "the opened level is kept");
    assert.equal(values.totalscore, saved.totalscore, "the points are kept");
    assert.equal(values.SelectedPlayerCar, 2, "the jeep bought and picked is kept");
    assert.equal(values.renderscale, 0, "the picture setting is kept");

    // With the server gone, the service worker's cache plays the game.
    await server.close();
    await game.open(url);
    await game.untilState("MENU", 20);
    assert.equal((await game.console({ cmd: "prefs" })).values.LevelLOcked, 2);
    await game.shot("offline", ["PLAY"]);

    // Upright, the game waits behind the card that asks to turn the phone.
    await game.page.setViewport(PORTRAIT);
    await sleep(500);
    assert.ok(await game.card("turn"), "the portrait card shows");
    await game.shot("portrait");
    await game.page.setViewport(PHONE);
    await sleep(500);
    assert.ok(!(await game.card("turn")), "the card goes in landscape");

    // The back key on the main menu asks to quit; Yes ends the game with the thank-you card.
    // A second tab does not play (nor save) while the first one does.
    const second = await browser.newPage();
    await second.emulate({ viewport: PHONE, userAgent: USER_AGENT });
    await second.goto(url);
    await new GamePage(second).until("the other-tab card", () => new GamePage(second).card("elsewhere"), 20);
    assert.match(await second.evaluate(() => jeep.console('{"cmd":"state"}')), /not running/);
    await second.close();

    // The browser's back button on the main menu asks to quit; Yes ends with the thank-you card.
    await game.page.goBack();
    await game.untilState("QUIT", 10);
    await game.shot("quit-prompt", ["Yes", "No"]);
    await game.tap("Yes");
    await game.until("the thank-you card", () => game.card("thanks"), 20);
    assert.match(await game.page.evaluate(() => jeep.console('{"cmd":"state"}')), /not running/);
    await game.shot("thanks");
  } finally {
    await browser.close();
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

await main();
