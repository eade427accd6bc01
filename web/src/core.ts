// The core, compiled to WebAssembly, as the page calls it.

import { LoadCore } from "./coreLoad";

export interface CoreModule {
  cwrap(name: string, ret: string | null, args: string[]): (...a: unknown[]) => unknown;
  UTF8ToString(pointer: number): string;
  HEAPU8: Uint8Array;
  HEAPF32: Float32Array;
  HEAPF64: Float64Array;
  _malloc(bytes: number): number;
  _free(pointer: number): void;
}

// The commands of the main window and the dialog, in the core's order.
export enum Command {
  Start,
  Pause,
  Continue,
  Trajectory,
  OpenDialog,
  CloseDialog,
  ToggleDiagram,
  Exit,
}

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
  times: number[];
  fractions: number[];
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

export const kSeriesTableColumns = 8;

export const kPictureWidth = 415;
export const kPictureHeight = 616;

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
      ["vk_command", "number", ["number", "number"]],
      ["vk_hide_label", null, ["number"]],
      ["vk_tick", "number", ["number"]],
      ["vk_time_text", "string", ["number"]],
      ["vk_fraction_text", "string", ["number"]],
      ["vk_weight_text", "string", ["number"]],
      ["vk_trajectory", null, ["number"]],
      ["vk_shape_count", "number", ["number"]],
      ["vk_shapes", "number", ["number"]],
      ["vk_label_visible", "number", ["number"]],
      ["vk_label_x", "number", ["number"]],
      ["vk_label_y", "number", ["number"]],
      ["vk_picture", "number", ["number"]],
      ["vk_inverted", "number", ["number"]],
      ["vk_field_text", "string", ["number", "number"]],
      ["vk_gas", "number", ["number"]],
      ["vk_gas_name", "string", ["number"]],
      ["vk_confirm", "number", ["number", "number", "string", "string", "string"]],
      ["vk_message", "string", ["number"]],
      ["vk_run_count", "number", ["number"]],
      ["vk_run_number", "number", ["number", "number"]],
      ["vk_run_is_current", "number", ["number", "number"]],
      ["vk_run_points", "number", ["number", "number", "number"]],
      ["vk_curve", "number", ["number"]],
      ["vk_run_label", "string", ["number", "number"]],
      ["vk_table_text", "string", ["number"]],
      ["vk_clear_earlier", null, ["number"]],
      ["vk_fixed_text", "string", ["number", "number", "number"]],
      ["vk_series_default_gases", "number", ["number"]],
      ["vk_series_default_runs", "number", []],
      ["vk_series_most_runs", "number", []],
      ["vk_series_tube_text", "string", ["number"]],
      ["vk_series_check", "number", ["number", "number", "string", "string"]],
      ["vk_series_total", "number", ["number"]],
      ["vk_series_job", "number", ["number", "number"]],
      ["vk_series_running_text", "string", ["number", "number"]],
      ["vk_series_record", null, ["number", "number", ...Array(5).fill("number")]],
      ["vk_series_end", null, ["number", "number"]],
      ["vk_series_done", "number", ["number"]],
      ["vk_series_ended_text", "string", ["number"]],
      ["vk_series_heading", "string", ["number"]],
      ["vk_series_rows", "number", ["number"]],
      ["vk_series_row_gas", "number", ["number", "number"]],
      ["vk_series_cell", "string", ["number", "number", "number"]],
      ["vk_series_half_life_count", "number", ["number", "number"]],
      ["vk_series_half_lives", "number", ["number", "number"]],
      ["vk_series_mean", "number", ["number", "number"]],
      ["vk_series_error", "number", ["number", "number"]],
      ["vk_series_sentence", "string", ["number"]],
      ["vk_series_table_text", "string", ["number"]],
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

  Start(): void {
    this.fn.vk_start(this.p);
  }
  // Carries out a command on the core's command state and returns the state.
  Command(command: Command): CommandState {
    const bits = this.fn.vk_command(this.p, command) as number;
    return {
      clockRunning: (bits & 1) !== 0,
      runStarted: (bits & 2) !== 0,
      dialogShown: (bits & 4) !== 0,
      diagramShown: (bits & 8) !== 0,
    };
  }
  HideLabel(): void {
    this.fn.vk_hide_label(this.p);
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
  Trajectory(): void {
    this.fn.vk_trajectory(this.p);
  }
  // What the last tick or trajectory drew: seven numbers a shape (kind 0 circle or 1 segment,
  // x1, y1, x2 or radius, y2, colour 0xRRGGBB, line width), a view into the core's memory.
  ShapeData(): Float32Array {
    const count = this.fn.vk_shape_count(this.p) as number;
    const base = (this.fn.vk_shapes(this.p) as number) / 4;
    return this.m.HEAPF32.subarray(base, base + 7 * count);
  }
  Label(): { visible: boolean; x: number; y: number } {
    return {
      visible: (this.fn.vk_label_visible(this.p) as number) === 1,
      x: this.fn.vk_label_x(this.p) as number,
      y: this.fn.vk_label_y(this.p) as number,
    };
  }
  // The flask picture for the present orientation, row by row, as pixels of an ImageData
  // (RGBA bytes, opaque grey), a view into the core's memory.
  Picture(): Uint32Array {
    const at = this.fn.vk_picture(this.p) as number;
    return new Uint32Array(this.m.HEAPU8.buffer, at, kPictureWidth * kPictureHeight);
  }
  Inverted(): boolean {
    return (this.fn.vk_inverted(this.p) as number) === 1;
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
  // -1 when confirmed; otherwise the field to put right (0 gas, 1..3 the number fields).
  Confirm(gas: number, volume: string, diameter: string, length: string): number {
    return this.fn.vk_confirm(this.p, gas, volume, diameter, length) as number;
  }
  Message(): string {
    return this.fn.vk_message(this.p) as string;
  }

  // The diagram's runs, oldest first, the one going on last.
  Runs(mostPoints: number): Run[] {
    const runs: Run[] = [];
    const count = this.fn.vk_run_count(this.p) as number;
    for (let i = 0; i < count; ++i) {
      const n = this.fn.vk_run_points(this.p, i, mostPoints) as number;
      const at = (this.fn.vk_curve(this.p) as number) / 8;
      const flat = this.m.HEAPF64.subarray(at, at + 2 * n);
      const times: number[] = [];
      const fractions: number[] = [];
      for (let k = 0; k < n; ++k) {
        times.push(flat[2 * k]);
        fractions.push(flat[2 * k + 1]);
      }
      runs.push({
        number: this.fn.vk_run_number(this.p, i) as number,
        current: (this.fn.vk_run_is_current(this.p, i) as number) === 1,
        label: this.fn.vk_run_label(this.p, i) as string,
        times,
        fractions,
      });
    }
    return runs;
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

  // The series dialog: the gases ticked at first (bit 1 << gas) and the tube of Indata.
  SeriesDefaultGases(): number {
    return this.fn.vk_series_default_gases(this.p) as number;
  }
  SeriesDefaultRuns(): number {
    return this.fn.vk_series_default_runs() as number;
  }
  SeriesMostRuns(): number {
    return this.fn.vk_series_most_runs() as number;
  }
  SeriesTubeText(): string {
    return this.fn.vk_series_tube_text(this.p) as string;
  }
  // -1 when the series can run; otherwise the entry to put right (0 gases, 1 runs, 2 seed).
  SeriesCheck(tickedBits: number, runs: string, seed: string): number {
    return this.fn.vk_series_check(this.p, tickedBits, runs, seed) as number;
  }
  SeriesTotal(): number {
    return this.fn.vk_series_total(this.p) as number;
  }
  // What a worker needs for run `index`: gas, volume, diameter, length, seed, most ticks.
  SeriesJob(index: number): number[] {
    const at = (this.fn.vk_series_job(this.p, index) as number) / 8;
    return Array.from(this.m.HEAPF64.subarray(at, at + 6));
  }
  SeriesRunningText(workers: number): string {
    return this.fn.vk_series_running_text(this.p, workers) as string;
  }
  // A worker's five numbers for run `index`: ticks, reached the end, half-life, its error,
  // points used.
  SeriesRecord(index: number, result: number[]): void {
    this.fn.vk_series_record(this.p, index, ...result);
  }
  SeriesEnd(cancelled: boolean): void {
    this.fn.vk_series_end(this.p, cancelled ? 1 : 0);
  }
  SeriesDone(): number {
    return this.fn.vk_series_done(this.p) as number;
  }
  SeriesEndedText(): string {
    return this.fn.vk_series_ended_text(this.p) as string;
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
}
