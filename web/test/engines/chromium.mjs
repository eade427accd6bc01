// Chromium through playwright-core: the browser the page tests launch (support.mjs), one
// context for each language, seeing everything the page does from before its script runs.

// `browser` gives the launched Chromium.
export function Chromium(browser) {
  return {
    name: "chromium",
    notes: [
      "console messages, page errors, requests and workers seen by playwright from before the page's script runs",
    ],
    async Start(locale) {
      const context = await browser().newContext({
        locale,
        viewport: { width: 1024, height: 700 },
      });
      return {
        Open: (url, watch) => Open(context, url, watch),
        Close: () => context.close(),
      };
    },
  };
}

async function Open(context, url, watch) {
  const page = await context.newPage();
  const complaints = [];
  const requests = [];
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") complaints.push(m.text());
  });
  page.on("pageerror", (e) => complaints.push(e.message));
  page.on("request", (r) => requests.push(r.url()));
  await page.addInitScript(watch);
  await page.goto(url);
  return {
    complaints,
    requests,
    evaluate: (f, arg) => page.evaluate(f, arg),
    click: (selector) => page.click(selector),
    fill: (selector, text) => page.fill(selector, text),
    select: async (selector, value) => {
      await page.selectOption(selector, value);
    },
    press: (key) => page.keyboard.press(key),
    screenshot: async (path) => {
      await page.screenshot({ path });
    },
    workers: async () => page.workers().length,
    close: () => page.close(),
  };
}
