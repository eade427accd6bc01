// What the page shows when something fails that nothing else catches (the core that cannot
// load, a fault in a handler): a message and a way to start again, instead of a blank or a
// frozen page. The core's texts may be what failed, so the message is the page's own, in the
// program's own language, Swedish, with English beneath.

const kMessage = "Vindeka kunde inte fortsätta. Starta om sidan för att börja om.";
const kEnglish = "Vindeka could not go on. Start the page again to begin anew.";
const kRestart = "Starta om / Start again";

function ShowFailure(detail: string): void {
  if (document.getElementById("Fel") !== null) return; // the first failure is the one to show
  const box = document.createElement("div");
  box.id = "Fel";
  box.setAttribute("role", "alertdialog");
  box.setAttribute("aria-modal", "true");
  const message = document.createElement("p");
  message.textContent = kMessage;
  const english = document.createElement("p");
  english.lang = "en";
  english.textContent = kEnglish;
  const what = document.createElement("p");
  what.textContent = detail;
  const restart = document.createElement("button");
  restart.textContent = kRestart;
  restart.addEventListener("click", () => location.reload());
  box.append(message, english, what, restart);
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
