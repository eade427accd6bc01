// Firefox ESR over WebDriver BiDi, through puppeteer-core: a browser for each language (the
// language is a preference read at start), seeing console messages and errors from before the
// page's script runs.
import puppeteer from "puppeteer-core";

export const Firefox = {
  name: "firefox",
  notes: [
    "console messages, page errors and workers seen over WebDriver BiDi from before the page's script runs",
    "requests seen over WebDriver BiDi for http, https and data: (file: and blob: loads are not reported); the page's resource timing is read as well",
  ],
  async Start(locale) {
    const browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
      headless: true,
      extraPrefsFirefox: { "intl.accept_languages": locale },
    });
    return {
      Open: (url, watch) => Open(browser, url, watch),
      Close: () => browser.close(),
    };
  },
};

async function Open(browser, url, watch) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 700 });
  const complaints = [];
  const requests = [];
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warn") complaints.push(m.text());
  });
  page.on("pageerror", (e) => complaints.push(String(e)));
  page.on("request", (r) => requests.push(r.url()));
  await page.evaluateOnNewDocument(watch);
  await page.goto(url);
  return {
    complaints,
    requests,
    evaluate: (f, arg) => page.evaluate(f, arg),
    // Locators wait until the element is there, shown and still.
    click: (selector) => page.locator(selector).click(),
    fill: (selector, text) => page.locator(selector).fill(text),
    select: async (selector, value) => {
      await page.waitForSelector(selector);
      await page.select(selector, value);
    },
    press: (key) => page.keyboard.press(key),
    screenshot: async (path) => {
      await page.screenshot({ path });
    },
    workers: async () => page.workers().length,
    close: () => page.close(),
  };
}
