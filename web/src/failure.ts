// What the page shows when something fails that nothing else catches (the core that cannot
// load, a fault in a handler): a message and a way to start again, instead of a blank or a
// frozen page. The core itself may be what failed, so its texts come with the page: the build
// puts the catalogue's (po/) message and button of every language into the page, and the box
// speaks the page's language (the core's once it runs), else the browser's, else Swedish.

interface FailureWords {
  rtl: boolean;
  PageFailed: string;
  RestartPageButton: string;
}

// The id of the page element that holds the texts, by language code.
const kTextsId = "vindeka-failure-texts";

// The words in the first of the page's and the browser's languages that the page has.
function Words(): [string, FailureWords] {
  const texts = JSON.parse(document.getElementById(kTextsId)?.textContent ?? "{}") as Record<
    string,
    FailureWords
  >;
  // The page's language is the core's once the program has built its stage; until then it
  // is only the language the page was written in.
  const page = document.getElementById("stage") !== null ? [document.documentElement.lang] : [];
  const wanted = [...page, ...(navigator.languages ?? [navigator.language])];
  for (const tag of wanted) {
    const code = (tag ?? "").toLowerCase().split("-")[0];
    if (code in texts) return [code, texts[code]];
  }
  return ["sv", texts.sv];
}

function ShowFailure(detail: string): void {
  if (document.getElementById("Fel") !== null) return; // the first failure is the one to show
  const [code, words] = Words();
  const box = document.createElement("div");
  box.id = "Fel";
  box.lang = code;
  box.dir = words.rtl ? "rtl" : "ltr";
  box.setAttribute("role", "alertdialog");
  box.setAttribute("aria-modal", "true");
  const message = document.createElement("p");
  message.textContent = words.PageFailed;
  const what = document.createElement("p");
  what.textContent = detail;
  const restart = document.createElement("button");
  restart.textContent = words.RestartPageButton;
  restart.addEventListener("click", () => location.reload());
  box.append(message, what, restart);
  box.setAttribute("aria-labelledby", "FelRubrik");
  message.id = "FelRubrik";
  document.body.appendChild(box);
  restart.focus();
}

// Every error and rejected promise that reaches the page's top level.
export function ShowFailures(): void {
  window.addEventListener("error", (event) => ShowFailure(String(event.message)));
  window.addEventListener("unhandledrejection", (event) => ShowFailure(String(event.reason)));
}
