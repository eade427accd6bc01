// The core, compiled to WebAssembly, as the page calls it.

import { CoreModule, LoadCore } from "./coreLoad";

// What the commands leave running and on screen.
export interface CommandState {
  clockRunning: boolean;
  runStarted: boolean;
  dialogShown: boolean;
  diagramShown: boolean;
}

// One run of the diagram: its points (seconds shown, mole fraction) and its label.
export interface Run {
  number: number;
  current: boolean;
  label: string;
  colour: string; // CSS
  width: number; // px
  times: number[];
  fractions: number[];
}

// An axis: its range and its ticks with the texts they show.
export interface Axis {
  low: number;
  high: number;
  values: number[];
  texts: string[];
}

// One gas of a series' result: its half-lives (s), their mean and its standard error (NaN
// where there is none) and the cells of its table row.
export interface SeriesRow {
  gas: number;
  halfLives: number[];
  mean: number;
  error: number;
  cells: string[];
}

// The roles of the core's fixed texts, by the names the core knows them by.
export type MsgName =
  | "MainTitle"
  | "IndataButton"
  | "StartButton"
  | "PauseButton"
  | "ContinueButton"
  | "TrajectoryButton"
  | "ExitButton"
  | "OutputsCaption"
  | "OutputsTip"
  | "TimeCaption"
  | "SecondsUnit"
  | "FractionCaption"
  | "WeightCaption"
  | "GramsUnit"
  | "StartLabel"
  | "IndataTitle"
  | "OkButton"
  | "GasCaption"
  | "VolumeCaption"
  | "DiameterCaption"
  | "LengthCaption"
  | "AboutTitle"
  | "AboutHeading"
  | "AboutText"
  | "AboutKeyF1"
  | "AboutKeyF2"
  | "DiagramTitle"
  | "RunsTab"
  | "SeriesTab"
  | "RunsChartTitle"
  | "TimeAxisTitle"
  | "FractionAxisTitle"
  | "FitNote"
  | "ClearButton"
  | "ClearTip"
  | "CopyButton"
  | "CopyTip"
  | "SeriesButton"
  | "SeriesTip"
  | "TableCopied"
  | "SeriesTableCopied"
  | "NoValue"
  | "SeriesTitle"
  | "GasesCaption"
  | "RunsCaption"
  | "SeedCaption"
  | "RunButton"
  | "CancelButton"
  | "CloseButton"
  | "Cancelling"
  | "NoSeriesYet"
  | "SeriesChartTitle"
  | "HalfLifeAxisTitle"
  | "ProgramEnded"
  | "StartAgainButton";

// A control of a window as the core lays it out: its box in pixels of the window's client
// area, its font in pixels, and its place in the keyboard order (0: takes no focus).
export interface Control {
  name: string;
  kind: "Button" | "Label" | "TextBox" | "Surface" | "Line" | "Chooser" | "Picture";
  caption: string; // empty for text boxes, the surface and lines
  left: number;
  top: number;
  width: number;
  height: number;
  fontPixels: number;
  bold: boolean;
  centred: boolean;
  tabIndex: number;
}

// A window: its name, title, client area in pixels, background colour and controls.
export interface Screen {
  name: string;
  title: string;
  width: number;
  height: number;
  background: string; // "#rrggbb"
  controls: Control[];
}

// "Om Vindeka": heading, text, and each key with what it does.
export interface AboutContent {
  heading: string;
  text: string;
  keys: { key: string; does: string }[];
}

export const enum ScreenId {
  MainWindow = 0,
  Indata = 1,
}

export const kSeriesTableColumns = 8;

export class Core {
  // The compiled module this core is an instance of, for the workers of a series.
  readonly module: WebAssembly.Module;
  private readonly m: CoreModule;
  private readonly p: number;
  private readonly fn: Record<string, (...a: unknown[]) => unknown> = {};

  private constructor(
    module: WebAssembly.Module,
    m: CoreModule,
    separator: string,
    seed: number | null,
  ) {
    this.module = module;
    this.m = m;
    const sig: [string, string | null, string[]][] = [
      ["vk_create", "number", ["string", "number", "number"]],
      ["vk_start", null, ["number"]],
      ["vk_pause", null, ["number"]],
      ["vk_continue", null, ["number"]],
      ["vk_trajectory", null, ["number"]],
      ["vk_open_dialog", null, ["number"]],
      ["vk_cancel_dialog", null, ["number"]],
      ["vk_toggle_diagram", null, ["number"]],
      ["vk_exit", null, ["number"]],
      ["vk_clear_earlier", null, ["number"]],
      ["vk_series_cancelling", null, ["number"]],
      ["vk_clock_running", "number", ["number"]],
      ["vk_run_started", "number", ["number"]],
      ["vk_dialog_shown", "number", ["number"]],
      ["vk_diagram_shown", "number", ["number"]],
      ["vk_tick", "number", ["number"]],
      ["vk_pixels", "number", ["number"]],
      ["vk_revision", "number", ["number"]],
      ["vk_label_visible", "number", ["number"]],
      ["vk_label_left", "number", ["number"]],
      ["vk_label_top", "number", ["number"]],
      ["vk_gas", "number", ["number"]],
      ["vk_curve_count", "number", ["number"]],
      ["vk_point_seconds", "number", ["number"]],
      ["vk_point_fractions", "number", ["number"]],
      ["vk_series_running", "number", ["number"]],
      ["vk_series_total", "number", ["number"]],
      ["vk_series_done", "number", ["number"]],
      ["vk_series_rows", "number", ["number"]],
      ["vk_surface_width", "number", []],
      ["vk_surface_height", "number", []],
      ["vk_series_most_runs", "number", []],
      ["vk_time_text", "string", ["number"]],
      ["vk_fraction_text", "string", ["number"]],
      ["vk_weight_text", "string", ["number"]],
      ["vk_message", "string", ["number"]],
      ["vk_table_text", "string", ["number"]],
      ["vk_series_runs_text", "string", ["number"]],
      ["vk_series_seed_text", "string", ["number"]],
      ["vk_series_tube_text", "string", ["number"]],
      ["vk_series_status", "string", ["number"]],
      ["vk_series_stop_caption", "string", ["number"]],
      ["vk_series_heading", "string", ["number"]],
      ["vk_series_sentence", "string", ["number"]],
      ["vk_series_table_text", "string", ["number"]],
      ["vk_field_text", "string", ["number", "number"]],
      ["vk_gas_name", "string", ["number"]],
      ["vk_confirm", "number", ["number", "number", "string", "string", "string"]],
      ["vk_curve_number", "number", ["number", "number"]],
      ["vk_curve_current", "number", ["number", "number"]],
      ["vk_points", "number", ["number", "number"]],
      ["vk_series_ticked", "number", ["number", "number"]],
      ["vk_series_job", "number", ["number", "number"]],
      ["vk_series_row_gas", "number", ["number", "number"]],
      ["vk_series_half_life_count", "number", ["number", "number"]],
      ["vk_series_half_lives", "number", ["number", "number"]],
      ["vk_series_mean", "number", ["number", "number"]],
      ["vk_series_error", "number", ["number", "number"]],
      ["vk_curve_label", "string", ["number", "number"]],
      ["vk_curve_colour", "string", ["number", "number"]],
      ["vk_curve_width", "number", ["number", "number"]],
      ["vk_axis_ticks", "number", ["number", "number"]],
      ["vk_axis_low", "number", ["number"]],
      ["vk_axis_high", "number", ["number"]],
      ["vk_axis_tick_value", "number", ["number", "number"]],
      ["vk_axis_tick_text", "string", ["number", "number"]],
      ["vk_fixed_text", "string", ["number", "number", "number"]],
      ["vk_series_open", null, ["number", "number"]],
      ["vk_series_set_ticked", null, ["number", "number", "number"]],
      ["vk_series_start", "number", ["number", "string", "string", "number"]],
      ["vk_series_finish", null, ["number", "number", ...Array(5).fill("number")]],
      ["vk_series_end", null, ["number", "number"]],
      ["vk_series_fail", null, ["number", "string"]],
      ["vk_series_cell", "string", ["number", "number", "number"]],
      ["vk_msg", "number", ["string"]],
      ["vk_text", "string", ["number", "number"]],
      ["vk_format", "string", ["number", "number", "string", "string"]],
      ["vk_fit_note", "string", ["number"]],
      ["vk_about_heading", "string", ["number"]],
      ["vk_about_text", "string", ["number"]],
      ["vk_about_key_count", "number", []],
      ["vk_about_key", "string", ["number", "number"]],
      ["vk_about_key_does", "string", ["number", "number"]],
      ["vk_twips_per_pixel", "number", []],
      ["vk_screen_name", "string", ["number"]],
      ["vk_screen_title", "string", ["number"]],
      ["vk_screen_width", "number", ["number"]],
      ["vk_screen_height", "number", ["number"]],
      ["vk_screen_background", "number", ["number"]],
      ["vk_control_count", "number", ["number"]],
      ["vk_control_name", "string", ["number", "number"]],
      ["vk_control_kind", "string", ["number", "number"]],
      ["vk_control_caption", "string", ["number", "number"]],
      ["vk_control_left", "number", ["number", "number"]],
      ["vk_control_top", "number", ["number", "number"]],
      ["vk_control_width", "number", ["number", "number"]],
      ["vk_control_height", "number", ["number", "number"]],
      ["vk_control_font_pixels", "number", ["number", "number"]],
      ["vk_control_bold", "number", ["number", "number"]],
      ["vk_control_centred", "number", ["number", "number"]],
      ["vk_control_tab_index", "number", ["number", "number"]],
    ];
    for (const [name, ret, args] of sig) {
      this.fn[name] = m.cwrap(name, ret, args);
    }
    this.p = this.fn.vk_create(separator, seed ?? 0, seed === null ? 0 : 1) as number;
  }

  // The page's core, once the module that the page's first script compiles is ready.
  static async Load(
    compiled: Promise<WebAssembly.Module>,
    separator: string,
    seed: number | null,
  ): Promise<Core> {
    const module = await compiled;
    return new Core(module, await LoadCore(module), separator, seed);
  }

  // The commands of the main window and the dialog; Commands() tells what they left running
  // and shown.
  Start(): void {
    this.fn.vk_start(this.p);
  }
  Pause(): void {
    this.fn.vk_pause(this.p);
  }
  Continue(): void {
    this.fn.vk_continue(this.p);
  }
  Trajectory(): void {
    this.fn.vk_trajectory(this.p);
  }
  OpenDialog(): void {
    this.fn.vk_open_dialog(this.p);
  }
  CancelDialog(): void {
    this.fn.vk_cancel_dialog(this.p);
  }
  ToggleDiagram(): void {
    this.fn.vk_toggle_diagram(this.p);
  }
  Exit(): void {
    this.fn.vk_exit(this.p);
  }
  Commands(): CommandState {
    return {
      clockRunning: (this.fn.vk_clock_running(this.p) as number) === 1,
      runStarted: (this.fn.vk_run_started(this.p) as number) === 1,
      dialogShown: (this.fn.vk_dialog_shown(this.p) as number) === 1,
      diagramShown: (this.fn.vk_diagram_shown(this.p) as number) === 1,
    };
  }
  Tick(): boolean {
    return (this.fn.vk_tick(this.p) as number) === 1;
  }
  TimeText(): string {
    return this.fn.vk_time_text(this.p) as string;
  }
  FractionText(): string {
    return this.fn.vk_fraction_text(this.p) as string;
  }
  WeightText(): string {
    return this.fn.vk_weight_text(this.p) as string;
  }
  // The drawing surface's size in pixels.
  SurfaceWidth(): number {
    return this.fn.vk_surface_width() as number;
  }
  SurfaceHeight(): number {
    return this.fn.vk_surface_height() as number;
  }
  // The surface's pixels brought up to date, as the bytes of an ImageData (red, green, blue,
  // alpha), a view into the core's memory: used at once, since the memory may move.
  Pixels(): Uint8ClampedArray<ArrayBuffer> {
    const at = this.fn.vk_pixels(this.p) as number;
    const bytes = 4 * this.SurfaceWidth() * this.SurfaceHeight();
    // The core's memory is a plain ArrayBuffer: it is built without threads.
    return new Uint8ClampedArray(this.m.HEAPU8.buffer as ArrayBuffer, at, bytes);
  }
  // Counts the changes of the pixels and the label.
  Revision(): number {
    return this.fn.vk_revision(this.p) as number;
  }
  Label(): { visible: boolean; left: number; top: number } {
    return {
      visible: (this.fn.vk_label_visible(this.p) as number) === 1,
      left: this.fn.vk_label_left(this.p) as number,
      top: this.fn.vk_label_top(this.p) as number,
    };
  }
  FieldText(field: number): string {
    return this.fn.vk_field_text(this.p, field) as string;
  }
  Gas(): number {
    return this.fn.vk_gas(this.p) as number;
  }
  GasName(gas: number): string {
    return this.fn.vk_gas_name(gas) as string;
  }
  // "OK": -1 when confirmed (the main window returns); otherwise the field to put right
  // (0 gas, 1..3 the number fields) and nothing changes.
  Confirm(gas: number, volume: string, diameter: string, length: string): number {
    return this.fn.vk_confirm(this.p, gas, volume, diameter, length) as number;
  }
  Message(): string {
    return this.fn.vk_message(this.p) as string;
  }

  // The diagram's runs, oldest first, the one going on last, with their points as the
  // program thins them.
  Runs(): Run[] {
    const runs: Run[] = [];
    const count = this.fn.vk_curve_count(this.p) as number;
    for (let i = 0; i < count; ++i) {
      const number = this.fn.vk_curve_number(this.p, i) as number;
      const n = this.fn.vk_points(this.p, number) as number;
      const seconds = (this.fn.vk_point_seconds(this.p) as number) / 8;
      const fractions = (this.fn.vk_point_fractions(this.p) as number) / 8;
      runs.push({
        number,
        current: (this.fn.vk_curve_current(this.p, i) as number) === 1,
        label: this.fn.vk_curve_label(this.p, i) as string,
        colour: this.fn.vk_curve_colour(this.p, i) as string,
        width: this.fn.vk_curve_width(this.p, i) as number,
        times: Array.from(this.m.HEAPF64.subarray(seconds, seconds + n)),
        fractions: Array.from(this.m.HEAPF64.subarray(fractions, fractions + n)),
      });
    }
    return runs;
  }
  // An axis of the runs' plot, the time's or the mole fraction's, as the core has it.
  Axis(which: "time" | "fraction"): Axis {
    const count = this.fn.vk_axis_ticks(this.p, which === "time" ? 0 : 1) as number;
    const axis: Axis = {
      low: this.fn.vk_axis_low(this.p) as number,
      high: this.fn.vk_axis_high(this.p) as number,
      values: [],
      texts: [],
    };
    for (let i = 0; i < count; ++i) {
      axis.values.push(this.fn.vk_axis_tick_value(this.p, i) as number);
      axis.texts.push(this.fn.vk_axis_tick_text(this.p, i) as string);
    }
    return axis;
  }
  TableText(): string {
    return this.fn.vk_table_text(this.p) as string;
  }
  ClearEarlier(): void {
    this.fn.vk_clear_earlier(this.p);
  }
  FixedText(value: number, decimals: number): string {
    return this.fn.vk_fixed_text(this.p, value, decimals) as string;
  }

  // The series dialog, filled afresh for Indata's apparatus unless a series runs: the gases
  // ticked, the runs per gas, the seed and the tube.
  SeriesOpen(freshSeed: number): void {
    this.fn.vk_series_open(this.p, freshSeed);
  }
  SeriesTicked(gas: number): boolean {
    return (this.fn.vk_series_ticked(this.p, gas) as number) === 1;
  }
  SeriesRunsText(): string {
    return this.fn.vk_series_runs_text(this.p) as string;
  }
  SeriesSeedText(): string {
    return this.fn.vk_series_seed_text(this.p) as string;
  }
  SeriesMostRuns(): number {
    return this.fn.vk_series_most_runs() as number;
  }
  SeriesTubeText(): string {
    return this.fn.vk_series_tube_text(this.p) as string;
  }
  // "Kör" with the entries: -1 when the series starts; otherwise the entry to put right
  // (0 gases, 1 runs, 2 seed) and nothing starts.
  SeriesStart(ticked: boolean[], runs: string, seed: string, workers: number): number {
    ticked.forEach((on, gas) => this.fn.vk_series_set_ticked(this.p, gas, on ? 1 : 0));
    return this.fn.vk_series_start(this.p, runs, seed, workers) as number;
  }
  SeriesRunning(): boolean {
    return (this.fn.vk_series_running(this.p) as number) === 1;
  }
  SeriesTotal(): number {
    return this.fn.vk_series_total(this.p) as number;
  }
  SeriesDone(): number {
    return this.fn.vk_series_done(this.p) as number;
  }
  SeriesStatus(): string {
    return this.fn.vk_series_status(this.p) as string;
  }
  SeriesStopCaption(): string {
    return this.fn.vk_series_stop_caption(this.p) as string;
  }
  // What a worker needs for run `index`: gas, volume, diameter, length, seed, most ticks.
  SeriesJob(index: number): number[] {
    const at = (this.fn.vk_series_job(this.p, index) as number) / 8;
    return Array.from(this.m.HEAPF64.subarray(at, at + 6));
  }
  // A worker's five numbers for run `index`: ticks, reached the end, half-life, its error,
  // points used.
  SeriesFinish(index: number, result: number[]): void {
    this.fn.vk_series_finish(this.p, index, ...result);
  }
  SeriesCancelling(): void {
    this.fn.vk_series_cancelling(this.p);
  }
  SeriesEnd(cancelled: boolean): void {
    this.fn.vk_series_end(this.p, cancelled ? 1 : 0);
  }
  SeriesFail(message: string): void {
    this.fn.vk_series_fail(this.p, message);
  }
  SeriesHeading(): string {
    return this.fn.vk_series_heading(this.p) as string;
  }
  SeriesTableHeading(): string[] {
    const cells: string[] = [];
    for (let c = 0; c < kSeriesTableColumns; ++c) {
      cells.push(this.fn.vk_series_cell(this.p, -1, c) as string);
    }
    return cells;
  }
  SeriesRows(): SeriesRow[] {
    const rows: SeriesRow[] = [];
    const count = this.fn.vk_series_rows(this.p) as number;
    for (let r = 0; r < count; ++r) {
      const n = this.fn.vk_series_half_life_count(this.p, r) as number;
      const at = (this.fn.vk_series_half_lives(this.p, r) as number) / 8;
      const cells: string[] = [];
      for (let c = 0; c < kSeriesTableColumns; ++c) {
        cells.push(this.fn.vk_series_cell(this.p, r, c) as string);
      }
      rows.push({
        gas: this.fn.vk_series_row_gas(this.p, r) as number,
        halfLives: Array.from(this.m.HEAPF64.subarray(at, at + n)),
        mean: this.fn.vk_series_mean(this.p, r) as number,
        error: this.fn.vk_series_error(this.p, r) as number,
        cells,
      });
    }
    return rows;
  }
  SeriesSentence(): string {
    return this.fn.vk_series_sentence(this.p) as string;
  }
  SeriesTableText(): string {
    return this.fn.vk_series_table_text(this.p) as string;
  }
  // A fixed text by its role, with its places {1}, {2} filled in by `values`.
  Text(name: MsgName, ...values: string[]): string {
    const msg = this.fn.vk_msg(name) as number;
    if (msg < 0) throw new Error(`The core has no text "${name}"`);
    if (values.length === 0) return this.fn.vk_text(this.p, msg) as string;
    return this.fn.vk_format(this.p, msg, values[0] ?? "", values[1] ?? "") as string;
  }
  // The note under the runs' plot on the fit and Graham's law.
  FitNote(): string {
    return this.fn.vk_fit_note(this.p) as string;
  }
  About(): AboutContent {
    const keys: { key: string; does: string }[] = [];
    const count = this.fn.vk_about_key_count() as number;
    for (let k = 0; k < count; ++k) {
      keys.push({
        key: this.fn.vk_about_key(this.p, k) as string,
        does: this.fn.vk_about_key_does(this.p, k) as string,
      });
    }
    return {
      heading: this.fn.vk_about_heading(this.p) as string,
      text: this.fn.vk_about_text(this.p) as string,
      keys,
    };
  }
  // A window as the core lays it out, its twips turned into pixels.
  Screen(screen: ScreenId): Screen {
    const twips = this.fn.vk_twips_per_pixel() as number;
    const px = (f: string, c: number) => (this.fn[f](screen, c) as number) / twips;
    const controls: Control[] = [];
    const count = this.fn.vk_control_count(screen) as number;
    for (let c = 0; c < count; ++c) {
      controls.push({
        name: this.fn.vk_control_name(screen, c) as string,
        kind: this.fn.vk_control_kind(screen, c) as Control["kind"],
        caption: this.fn.vk_control_caption(screen, c) as string,
        left: px("vk_control_left", c),
        top: px("vk_control_top", c),
        width: px("vk_control_width", c),
        height: px("vk_control_height", c),
        fontPixels: this.fn.vk_control_font_pixels(screen, c) as number,
        bold: (this.fn.vk_control_bold(screen, c) as number) === 1,
        centred: (this.fn.vk_control_centred(screen, c) as number) === 1,
        tabIndex: this.fn.vk_control_tab_index(screen, c) as number,
      });
    }
    const rgb = this.fn.vk_screen_background(screen) as number;
    return {
      name: this.fn.vk_screen_name(screen) as string,
      title: this.fn.vk_screen_title(screen) as string,
      width: (this.fn.vk_screen_width(screen) as number) / twips,
      height: (this.fn.vk_screen_height(screen) as number) / twips,
      background: `#${rgb.toString(16).padStart(6, "0")}`,
      controls,
    };
  }
}
