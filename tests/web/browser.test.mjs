// The web build played in Debian's chromium, driven by puppeteer-core over loopback: the bot in the
// page, a level by touch on a phone's screen, a win surviving a closed page, and the tour against
// the native one. Run by `scripts/web --test` (node --test), after the native and web builds.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { accessSync, constants, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { Serve } from "./serve.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
const webDir = resolve(repo, process.env.BUILD_WEB_DIR || "build-web");
const nativeApp = resolve(repo, process.env.BUILD_DIR || "build", "lexicomb");
const screenshot = join(repo, "docs", "screenshots", "web.png");
// A phone held upright: 412x915 CSS pixels at a pixel ratio of 2.625.
const kPhone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
// The goals for level 1 on a phone: the page's memory and its first download, compressed.
const kMemoryGoal = 80 * 1024 * 1024;
const kDownloadGoal = 12 * 1024 * 1024;
// The tour's pictures: a pixel differs when a channel is this far off; at most this share may.
const kChannelTolerance = 24;
const kDifferingShare = 0.005;
const kTourArgs = ["--seed", "1", "--remote", "is_chapters_available=true", "--remote", "is_achievements_available=true"];

// Debian's chromium: $CHROMIUM, else chromium on the PATH, else /usr/bin/chromium.
function Chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || "").split(delimiter)) {
    try {
      accessSync(join(folder, "chromium"), constants.X_OK);
      return join(folder, "chromium");
    } catch {}
  }
  return "/usr/bin/chromium";
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
let server;
let browser;
let profile;

before(async () => {
  server = await Serve(webDir);
  profile = mkdtempSync(join(tmpdir(), "lexicomb-chromium-"));
  browser = await puppeteer.launch({
    executablePath: Chromium(),
    headless: true,
    userDataDir: profile,
    protocolTimeout: 600_000,
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// The game in a new page of context (a fresh browser profile: its own cache, storage and service
// worker) with the command line args; lines collects its console.
async function Open(context, args, viewport) {
  const page = await context.newPage();
  if (viewport) await page.setViewport(viewport);
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push(`pageerror: ${error.message}`));
  await page.goto(`${server.url}lexicomb.html?args=${encodeURIComponent(args.join(" "))}`);
  return { page, lines };
}

// Polls until found() gives a value, for at most seconds; the value.
async function Until(what, seconds, found) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100)) {
    const value = await found();
    if (value) return value;
  }
  assert.fail(`${what} did not come within ${seconds} s`);
}

const Line = (lines, pattern, seconds) => Until(`a line like ${pattern}`, seconds, () => lines.find((line) => pattern.test(line)));

// The game's probe (PageProbe): the board, the win popup, the stored last level, the next word's path.
const Probe = (page) =>
  page.evaluate(() => (Module._lexicomb_probe && Module.calledRun ? JSON.parse(UTF8ToString(Module._lexicomb_probe())) : null));

// The run's exit code, once main has returned.
const ExitCode = (page, seconds) =>
  Until("the end of the run", seconds, () => page.evaluate(() => (Module.exitCode === undefined ? null : { code: Module.exitCode })));

// A finger down on the path's first tile, across each next one and up on the last, a few frames
// a move, as a player drags.
async function Drag(page, path) {
  const ratio = await page.evaluate(() => Module.canvas.width / Module.canvas.clientWidth);
  const points = path.map(([x, y]) => ({ x: x / ratio, y: y / ratio }));
  await page.touchscreen.touchStart(points[0].x, points[0].y);
  await sleep(50);
  for (let i = 1; i < points.length; i++) {
    const from = points[i - 1];
    const to = points[i];
    await page.touchscreen.touchMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    await sleep(50);
    await page.touchscreen.touchMove(to.x, to.y);
    await sleep(50);
  }
  await page.touchscreen.touchEnd();
}

// Plays the level on the board by touch, word after word, until the win popup shows; the probe then.
async function PlayByTouch(page, onFirstWord = async () => {}) {
  let words = 0;
  for (const end = Date.now() + 120_000; Date.now() < end;) {
    const probe = await Probe(page);
    if (probe?.win) return probe;
    if (probe?.board && probe.path.length > 0) {
      await Drag(page, probe.path);
      if (++words === 1) await onFirstWord();
    }
    await sleep(200);
  }
  assert.fail(`the level was not won by touch (${words} words dragged)`);
}

// The page's memory: its JavaScript heap, the game's WebAssembly memory and the files held for it
// (the package's assets, the data folder).
async function PageMemory(page) {
  const { JSHeapUsedSize } = await page.metrics();
  const [game, files] = await page.evaluate(() => {
    const size = (path) => {
      const node = FS.lookupPath(path).node;
      if (!FS.isDir(node.mode)) return node.usedBytes || 0;
      return FS.readdir(path).filter((name) => name !== "." && name !== "..")
        .reduce((sum, name) => sum + size(`${path}/${name}`.replace("//", "/")), 0);
    };
    return [HEAP8.length, size("/assets") + size("/libsdl")];
  });
  return { heap: JSHeapUsedSize, game, files, total: JSHeapUsedSize + game + files, process: await RendererResident() };
}

// The memory of the browser's page process, for the record: the largest page process's private
// resident memory (shared libraries left out; Blink, V8 and the canvas's buffers in).
async function RendererResident() {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send("SystemInfo.getProcessInfo");
  await session.detach();
  let largest = 0;
  for (const { type, id } of processInfo) {
    if (type !== "renderer") continue;
    try {
      const rollup = readFileSync(`/proc/${id}/smaps_rollup`, "utf8");
      const kb = ["Private_Clean", "Private_Dirty"].reduce((sum, field) => sum + Number(new RegExp(`${field}:\\s+(\\d+)`).exec(rollup)[1]), 0);
      largest = Math.max(largest, kb * 1024);
    } catch {}
  }
  return largest;
}

const MiB = (bytes) => `${(bytes / 1024 / 1024).toFixed(1)} MB`;

// The share of pixels that differ between two PNGs of the same size, decoded by the browser.
async function DifferingShare(page, first, second) {
  return page.evaluate(async (a, b, tolerance) => {
    const decode = async (base64) => {
      const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      for (let c = 0; c < 4; c++) {
        if (Math.abs(x.data[i + c] - y.data[i + c]) > tolerance) {
          differing++;
          break;
        }
      }
    }
    return differing / (x.width * x.height);
  }, first.toString("base64"), second.toString("base64"), kChannelTolerance);
}

const cases = [
  {
    name: "the bot plays three levels in the page (--autoplay 3 --seed 1)",
    async run(context) {
      const { page, lines } = await Open(context, ["--headless", "--autoplay", "3", "--seed", "1"]);
      const last = await Line(lines, /^autoplay: \d+ levels won|autoplay stopped/, 240);
      assert.equal(last, "autoplay: 3 levels won, 0 errors logged");
      assert.deepEqual(await ExitCode(page, 10), { code: 0 });
      await page.close();
    },
  },
  {
    name: "level 1 played by touch drags on a phone's screen",
    async run(context) {
      const sentBefore = server.sent();
      const { page, lines } = await Open(context, ["--seed", "1", "--open", "level"], kPhone);
      await Line(lines, /^open: level$/, 120);
      const download = [...server.sent()].reduce((sum, [path, bytes]) => sum + bytes - (sentBefore.get(path) || 0), 0);
      const memory = await PageMemory(page);
      console.log(`level 1 on a phone: first download ${MiB(download)} compressed; memory ${MiB(memory.total)} ` +
                  `(JavaScript heap ${MiB(memory.heap)}, the game's ${MiB(memory.game)}, its files ${MiB(memory.files)}); ` +
                  `its page process's private memory ${MiB(memory.process)}`);
      assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [1081, 2401]);
      assert.ok(download < kDownloadGoal, `first download ${MiB(download)}`);
      assert.ok(memory.total < kMemoryGoal, `memory on level 1 ${MiB(memory.total)}`);
      const won = await PlayByTouch(page, async () => {
        mkdirSync(dirname(screenshot), { recursive: true });
        await sleep(300);
        await page.screenshot({ path: screenshot });
      });
      assert.ok(won.win);
      assert.deepEqual(lines.filter((line) => /error/i.test(line)), []);
      await page.close();
    },
  },
  {
    name: "a win survives the page closed right after it",
    async run(context) {
      const args = ["--seed", "1"];
      const first = await Open(context, [...args, "--open", "level"], kPhone);
      await Line(first.lines, /^open: level$/, 120);
      const before = await Probe(first.page);
      const won = await PlayByTouch(first.page);
      await first.page.close();
      assert.ok(won.lastLevel > before.lastLevel, `the win moved the last level on (${before.lastLevel} to ${won.lastLevel})`);
      const second = await Open(context, args, kPhone);
      const again = await Until("the game after the reload", 60, async () => {
        const probe = await Probe(second.page);
        return probe && probe.lastLevel > 0 ? probe : null;
      });
      assert.equal(again.lastLevel, won.lastLevel);
      await second.page.close();
    },
  },
  {
    name: "the browser's back gesture is the game's back key",
    async run(context) {
      const { page, lines } = await Open(context, ["--seed", "1", "--open", "level"], kPhone);
      await Line(lines, /^open: level$/, 120);
      const address = page.url();
      await page.evaluate(() => history.back());
      // The game screen goes back to the menu; the page stays.
      await Until("the board's close", 30, async () => !(await Probe(page)).board);
      assert.equal(page.url(), address);
      await page.close();
    },
  },
  {
    name: "after a first visit the game starts offline",
    async run(context) {
      const args = ["--seed", "1", "--open", "level"];
      const { page, lines } = await Open(context, args, kPhone);
      await Line(lines, /^open: level$/, 120);
      // The service worker has taken the game into its cache.
      await Until("the offline copy", 60, () => page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const cache = await caches.open("lexicomb");
        return (await cache.keys()).some((request) => request.url.endsWith("lexicomb.wasm"));
      }));
      await page.setOfflineMode(true);
      lines.length = 0;
      await page.reload();
      await Line(lines, /^open: level$/, 120);
      assert.ok((await Probe(page)).board);
      // The browser serves no synchronous request from the service worker's cache, so offline the
      // game lays out the level's layers itself, as for any missing layout file.
      assert.deepEqual(lines.filter((line) => /error/i.test(line) && !/position file '[^']*' not found/.test(line)), []);
      await page.close();
    },
  },
  {
    name: "the tour in the page matches the native tour at the same seed",
    async run(context) {
      const native = mkdtempSync(join(tmpdir(), "lexicomb-tour-"));
      try {
        execFileSync(nativeApp, ["--headless", "--data-dir", join(native, "data"), "--tour", join(native, "tour"), ...kTourArgs],
                     { stdio: "ignore" });
        const { page } = await Open(context, ["--headless", "--tour", "/tour", ...kTourArgs]);
        assert.deepEqual(await ExitCode(page, 400), { code: 0 });
        const pictures = readdirSync(join(native, "tour")).filter((name) => name.endsWith(".png")).sort();
        assert.deepEqual(await page.evaluate(() => FS.readdir("/tour").filter((name) => name.endsWith(".png")).sort()), pictures);
        const differing = {};
        let largest = 0;
        for (const name of pictures) {
          const web = Buffer.from(await page.evaluate((path) => Array.from(FS.readFile(path)), `/tour/${name}`));
          const share = await DifferingShare(page, web, readFileSync(join(native, "tour", name)));
          if (share > kDifferingShare) differing[name] = share;
          largest = Math.max(largest, share);
        }
        console.log(`the tour: ${pictures.length} pictures, at most ${(100 * largest).toFixed(3)} % of a picture's pixels differing`);
        assert.deepEqual(differing, {});
        await page.close();
      } finally {
        rmSync(native, { recursive: true, force: true });
      }
    },
  },
];

for (const { name, run } of cases) {
  test(name, { timeout: 900_000 }, async () => {
    const context = await browser.createBrowserContext();
    try {
      await run(context);
    } finally {
      await context.close();
    }
  });
}
