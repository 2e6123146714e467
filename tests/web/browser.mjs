// Debian's chromium under puppeteer-core, as the page's test and benchmark start it: software
// WebGL 2 (SwiftShader), nothing fetched by the browser itself, a profile of its own.
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

export const PHONE = { width: 844, height: 390, isMobile: true, hasTouch: true,
                       deviceScaleFactor: 3, isLandscape: true };
export const USER_AGENT = "Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 " +
                          "(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36";

function chromium() {
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

export function launchChromium(profile, extraArgs = []) {
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", ...extraArgs];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid() === 0) args.push("--no-sandbox");
  // One console line may run thousands of frames.
  return puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args,
                            protocolTimeout: 600000 });
}
