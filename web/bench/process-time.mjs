// Processor time of the processes a harness started (its browsers, their drivers and X servers),
// read from /proc: each process's user plus system time, so that a share of one core over a
// spell of wall time can be worked out for a browser's whole tree of processes.
import { readdirSync, readFileSync } from "node:fs";

const kTicksPerSecond = 100; // the kernel's clock ticks (USER_HZ) for utime and stime

// Every process now: its parent, its command's name and its user plus system time so far, s.
function Processes() {
  const all = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, "utf8");
    } catch {
      continue; // ended while being read
    }
    // The name is in parentheses and may hold blanks; after it: state (field 3), the parent
    // (field 4), ... utime (field 14) and stime (field 15).
    const close = stat.lastIndexOf(")");
    const name = stat.slice(stat.indexOf("(") + 1, close);
    const fields = stat.slice(close + 2).split(" ");
    const seconds = (Number(fields[11]) + Number(fields[12])) / kTicksPerSecond;
    all.set(Number(entry), { parent: Number(fields[1]), name, seconds });
  }
  return all;
}

// The processes descended from `root` (not `root` itself), by id.
function Descendants(root, all) {
  const found = new Map();
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, p] of all) {
      if (!found.has(pid) && (p.parent === root || found.has(p.parent))) {
        found.set(pid, p);
        grew = true;
      }
    }
  }
  return found;
}

// Starts measuring the processes this one started, and their children. `Stop()` gives the share
// of one core each group took meanwhile (processor seconds over wall seconds), the X servers
// (Xvfb) apart from the rest, and how many processes each held. A process that started
// meanwhile counts from nothing; one that ended meanwhile loses what it took after the start.
export function MeasureChildren() {
  const before = Descendants(process.pid, Processes());
  const begun = performance.now();
  return {
    Stop() {
      const wall = (performance.now() - begun) / 1000;
      const groups = { browser: { seconds: 0, count: 0 }, xserver: { seconds: 0, count: 0 } };
      for (const [pid, p] of Descendants(process.pid, Processes())) {
        const group = p.name === "Xvfb" ? groups.xserver : groups.browser;
        const was = before.get(pid);
        group.seconds += p.seconds - (was?.name === p.name ? was.seconds : 0);
        group.count += 1;
      }
      return {
        wall,
        browser: groups.browser.seconds / wall,
        browserProcesses: groups.browser.count,
        xserver: groups.xserver.count > 0 ? groups.xserver.seconds / wall : null,
      };
    },
  };
}
