// The main thread's script and paint time per animation frame, ms, from a Chromium trace of the
// "devtools.timeline" category: each animation frame's script and the paint work after it on
// the same thread, until the next frame. Sorted, shortest first.
const kWork = new Set([
  "FireAnimationFrame",
  "Paint",
  "PrePaint",
  "Layout",
  "UpdateLayoutTree",
  "Layerize",
  "Commit",
]);

export function WorkPerFrame(trace) {
  const events = trace.traceEvents.filter((e) => e.ph === "X");
  const frames = events.filter((e) => e.name === "FireAnimationFrame").sort((a, b) => a.ts - b.ts);
  const perFrame = [];
  for (let i = 0; i + 1 < frames.length; ++i) {
    const { tid, ts } = frames[i];
    const end = frames[i + 1].ts;
    let sum = 0; // µs
    for (const e of events) {
      if (e.tid === tid && e.ts >= ts && e.ts < end && kWork.has(e.name)) sum += e.dur;
    }
    perFrame.push(sum / 1000);
  }
  return perFrame.sort((a, b) => a - b);
}
