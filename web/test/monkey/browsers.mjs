// The browsers the page's monkey runs in, each through its own driver, all giving it the same
// few calls: open the page, evaluate an expression in it (a promise it gives is waited for),
// set the browser window's size where the driver can, count workers where it can see them,
// close. Everything else the monkey does inside the page (inPage.mjs), the same in each.
import puppeteer from "puppeteer-core";
import { WebKit as WebKitDriver } from "../engines/webkit.mjs";
import { LaunchChromium } from "../support.mjs";

const kViewport = { width: 1024, height: 700 };

// Chromium through playwright-core, a context for each page.
async function Chromium() {
  const browser = await LaunchChromium(["--disable-smooth-scrolling"]);
  return {
    async Open(url, locale) {
      const context = await browser.newContext({ locale, viewport: kViewport });
      const page = await context.newPage();
      await page.goto(url);
      return {
        evaluate: (expression) => page.evaluate(expression),
        resize: (width, height) => page.setViewportSize({ width, height }),
        workers: () => page.workers().length,
        close: () => context.close(),
      };
    },
    Close: () => browser.close(),
  };
}

// Firefox ESR over WebDriver BiDi through puppeteer-core; its language is a preference read at
// start, so each language gets a browser of its own.
async function Firefox() {
  const browsers = [];
  return {
    async Open(url, locale) {
      const browser = await puppeteer.launch({
        browser: "firefox",
        executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
        headless: true,
        extraPrefsFirefox: { "intl.accept_languages": locale, "general.smoothScroll": false },
      });
      browsers.push(browser);
      const page = await browser.newPage();
      await page.setViewport(kViewport);
      await page.goto(url);
      return {
        evaluate: (expression) => page.evaluate(expression),
        resize: (width, height) => page.setViewport({ width, height }),
        workers: () => page.workers().length,
        close: () => browser.close(),
      };
    },
    Close: () => Promise.all(browsers.map((b) => b.close().catch(() => {}))),
  };
}

// WebKit's MiniBrowser through WebKitWebDriver (engines/webkit.mjs), a driver for each
// language. Its classic WebDriver gives the page's test no call for the window's size, and no
// sight of workers.
async function WebKit() {
  const sessions = [];
  return {
    async Open(url, locale) {
      const session = await WebKitDriver.Start(locale);
      sessions.push(session);
      const page = await session.Open(url, "() => {}");
      return {
        // The answer crosses as JSON text: the driver cannot read some values itself (what a
        // promise gave, undefined).
        evaluate: async (expression) => {
          const script = `() => Promise.resolve(${expression}).then((v) => JSON.stringify(v ?? null))`;
          try {
            return JSON.parse(await page.evaluate(script));
          } catch (error) {
            error.message = `${expression.slice(0, 60)}: ${error.message}`;
            throw error;
          }
        },
        resize: null,
        workers: null,
        close: () => session.Close(),
      };
    },
    Close: () => Promise.all(sessions.map((s) => s.Close().catch(() => {}))),
  };
}

export const kBrowsers = { chromium: Chromium, firefox: Firefox, webkit: WebKit };
