// The core's interface to the page's script, as the core declares it. Made by the core's
// build (web/test/bridge.test.mjs writes it anew); not edited by hand.

export type TextRole =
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
  | "AboutKeyEsc"
  | "AboutKeyTab"
  | "LanguageCaption"
  | "SwedishLanguage"
  | "EnglishLanguage"
  | "PictureName"
  | "PictureNoRun"
  | "PictureRun"
  | "FlaskUpright"
  | "FlaskInverted"
  | "ClockGoing"
  | "ClockPaused"
  | "TrajectoryShown"
  | "TimeDescription"
  | "FractionDescription"
  | "WeightDescription"
  | "SaidStart"
  | "SaidPause"
  | "SaidContinue"
  | "SaidTrajectory"
  | "SaidHalfGone"
  | "SaidTenthLeft"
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
  | "StartAgainButton"
  | "SeriesWorkerFailed"
  | "SeriesNoWorkers"
  | "SeriesOnPage"
  | "CopyRefused"
  | "CliHelp"
  | "CliUnknownArgument"
  | "CliMissingValue"
  | "CliUnknownGas"
  | "CliGasTwice"
  | "CliRunsNotWhole"
  | "CliSeedNotWhole"
  | "CliThreadsNotWhole"
  | "CliNotANumber"
  | "CliNoGases"
  | "CliZeroDiameter"
  | "CliTimeScaleTooLarge"
  | "CliWeightTooLarge"
  | "CliGasNotComputable"
  | "CliLanguage"
  | "GasArgon"
  | "GasHelium"
  | "GasCarbonDioxide"
  | "GasNitrogen"
  | "GasOxygen"
  | "GasHydrogen"
  | "VolumeField"
  | "DiameterField"
  | "LengthField"
  | "DecimalComma"
  | "DecimalPoint"
  | "DecimalSign"
  | "FieldEmpty"
  | "FieldUnreadable"
  | "FieldOutOfRange"
  | "ChooseGas"
  | "DiameterZero"
  | "TimeScaleTooLarge"
  | "WeightTooLarge"
  | "SeriesNoGas"
  | "SeriesRunsUnreadable"
  | "SeriesSeedUnreadable"
  | "SeriesTube"
  | "SeriesRunning"
  | "SeriesCancelled"
  | "SeriesDone"
  | "SeriesHeading"
  | "SeriesCancelledHeading"
  | "GrahamNeedsTwoGases"
  | "GrahamTooFewRuns"
  | "GrahamWithin"
  | "GrahamBeyond"
  | "RunColumns"
  | "SeriesColumns";
export interface CommandState {
  clockRunning: boolean;
  runStarted: boolean;
  dialogShown: boolean;
  diagramShown: boolean;
}
export interface WindowRules {
  diagramGapPixels: number;
  diagramRefreshMs: number;
  fontFaces: string[];
}
export interface ShownTable {
  heading: string[];
  rows: string[][];
  namingColumns: number;
}
export interface ControlShown {
  name: string;
  text: string | null;
  enabled: boolean;
  checked: boolean | null;
  chosen: number | null;
  table: ShownTable | null;
}
export interface LabelPlace {
  visible: boolean;
  left: number;
  top: number;
}
export interface ControlHeld {
  name: string;
  text: string;
  checked: boolean;
  chosen: number;
}
export interface EntryRefusal {
  control: string;
  message: string;
}
export interface LinkParameter {
  name: string;
  value: string;
}
export interface PlotPoint {
  x: number;
  y: number;
}
export interface Colour {
  r: number;
  g: number;
  b: number;
  alpha: number;
}
export interface PlotLine {
  points: PlotPoint[];
  colour: Colour;
  width: number;
}
export interface PlotDot {
  centre: PlotPoint;
  diameter: number;
  colour: Colour;
}
export interface PlotText {
  at: PlotPoint;
  text: string;
  align: number;
  upright: boolean;
  bold: boolean;
}
export interface PlotDrawing {
  width: number;
  height: number;
  fontPixels: number;
  left: number;
  top: number;
  right: number;
  bottom: number;
  lines: PlotLine[];
  curves: PlotLine[];
  dots: PlotDot[];
  texts: PlotText[];
  key: string[];
}
export interface ApparatusInput {
  gasIndex: number;
  volumeLitres: number;
  diameterMm: number;
  lengthMm: number;
}
export interface SeriesJob {
  apparatus: ApparatusInput;
  seed: number;
  maxTicks: number;
}
export interface HalfLifeFit {
  halfLifeSeconds: number;
  standardErrorSeconds: number;
  pointsUsed: number;
}
export interface SeriesRunOutcome {
  ticks: number;
  reachedEnd: boolean;
  fit: HalfLifeFit | null;
}
export interface AboutKey {
  key: string;
  does: string;
  command: "None" | "About" | "Diagram";
}
export interface AboutLanguage {
  control: string;
  language: string;
  caption: string;
}
export interface AboutContent {
  heading: string;
  text: string;
  keys: AboutKey[];
  languageCaption: string;
  languages: AboutLanguage[];
}
export interface PageControl {
  name: string;
  kind: string;
  caption: string;
  captionRole: string;
  accessibleName: string;
  labelledBy: string;
  description: string;
  tip: string;
  left: number;
  top: number;
  width: number;
  height: number;
  fontPixels: number;
  bold: boolean;
  centred: boolean;
  tabIndex: number;
  gas: number;
  within: string;
}
export interface PageScreen {
  name: string;
  title: string;
  titleRole: string;
  width: number;
  height: number;
  background: Colour;
  controls: PageControl[];
}
export interface Page {
  SetLanguage(code: string): boolean;
  LanguageCode(): string;
  Click(button: string): boolean;
  Ended(): boolean;
  OpenDialog(): void;
  CancelDialog(): void;
  ToggleDiagram(): void;
  Commands(): CommandState;
  Advance(nowMs: number): number;
  HoldClock(nowMs: number): void;
  OutputsDue(nowMs: number): boolean;
  Rules(): WindowRules;
  PictureDescription(): string;
  DescriptionUpdate(nowMs: number): string;
  TakeAnnouncements(): string[];
  MainWindowShown(): ControlShown[];
  SurfaceWidth(): number;
  SurfaceHeight(): number;
  Pixels(): Uint8Array;
  Revision(): number;
  Label(): LabelPlace;
  IndataShown(): ControlShown[];
  GasNames(): string[];
  Confirm(held: ControlHeld[]): EntryRefusal | null;
  ConfirmLink(parameters: LinkParameter[]): EntryRefusal | null;
  Drawing(plot: string, width: number, height: number): PlotDrawing;
  DiagramFollowsClock(): boolean;
  ClearEarlier(): void;
  ChoosePage(page: number): void;
  CopiedTableText(): string;
  TableCopied(taken: boolean): void;
  DiagramShown(): ControlShown[];
  SeriesOpen(freshSeed: number): void;
  SeriesShown(entries: boolean): ControlShown[];
  SeriesStart(held: ControlHeld[], processors: number): EntryRefusal | null;
  SeriesTotal(): number;
  SeriesWorkers(): number;
  SeriesDone(): number;
  SeriesJob(index: number): SeriesJob;
  SeriesFinish(index: number, result: SeriesRunOutcome): void;
  SeriesOnPage(): void;
  SeriesCancelling(): void;
  SeriesEnd(cancelled: boolean): void;
  SeriesFail(message: string): void;
  Text(role: TextRole): string;
  Format(role: TextRole, first: string, second: string): string;
  FixedText(value: number, decimals: number): string;
  About(): AboutContent;
  MainWindow(): PageScreen;
  Indata(): PageScreen;
  Diagram(): PageScreen;
  SeriesDialog(): PageScreen;
  delete(): void;
}
export interface PageSeriesRun {
  Advance(ticks: number): boolean;
  Result(): SeriesRunOutcome;
  delete(): void;
}
export interface CoreModule {
  Page: new (separator: string, languages: string, lang: string, seed: string) => Page;
  PageSeriesRun: new (job: SeriesJob) => PageSeriesRun;
  RunSeriesJob(job: SeriesJob): SeriesRunOutcome;
}
