// The core's interface to the page's script, as the core declares it. Made by the core's
// build (web/test/bridge.test.mjs writes it anew); not edited by hand.

export type LanguageCode = string;
export type ScreenName =
  | "frmMain"
  | "Kommandon"
  | "Diagram"
  | "frmJamfor"
  | "Indata"
  | "KorSerie"
  | "OmVindeka"
  | "Meddelande";
export interface PixelBox {
  left: number;
  top: number;
  width: number;
  height: number;
}
export interface Colour {
  r: number;
  g: number;
  b: number;
  alpha: number;
}
export type WindowRole =
  | "Window"
  | "Dialog"
  | "Alert"
  | "Strip";
export type ControlName =
  | "Bild"
  | "Ind"
  | "cmdRita"
  | "cmdPaus"
  | "Command1"
  | "Command3"
  | "Label5"
  | "Label1"
  | "Tidruta"
  | "Label6"
  | "Label2"
  | "NB"
  | "Label3"
  | "NT"
  | "Label7"
  | "Command2"
  | "Line1"
  | "Line2"
  | "Line3"
  | "Line4"
  | "Label4"
  | "Bild2"
  | "Bild3"
  | "StripDiagram"
  | "StripJamfor"
  | "StripSerie"
  | "StripOm"
  | "Flikar"
  | "Korningar"
  | "Serie"
  | "KorningarBild"
  | "Tabell"
  | "Anmarkning"
  | "SerieRubrik"
  | "SerieView"
  | "SerieTabell"
  | "Slutsats"
  | "Rensa"
  | "Kopiera"
  | "cmdSpara"
  | "KorSerieKnapp"
  | "JamforKnapp"
  | "Stang"
  | "Status"
  | "BildA"
  | "BildB"
  | "LabelA"
  | "ComboA"
  | "LabelB"
  | "ComboB"
  | "LabelEgen"
  | "EgenJamfor"
  | "OlikaSlump"
  | "Starta"
  | "Paus"
  | "Fortsatt"
  | "LabelTid"
  | "TidJamfor"
  | "LabelNBA"
  | "NBA"
  | "HalvA"
  | "LabelNBB"
  | "NBB"
  | "HalvB"
  | "Forklaring"
  | "LabelSvar"
  | "SvarX"
  | "Kontrollera"
  | "VisaGasen"
  | "Utlatande"
  | "Lage"
  | "LinjeJamfor"
  | "OK"
  | "Combo1"
  | "Text1"
  | "Text2"
  | "Text3"
  | "Gaser"
  | "Gas0"
  | "Gas1"
  | "Gas2"
  | "Gas3"
  | "Gas4"
  | "Gas5"
  | "Gas6"
  | "Gas7"
  | "Gas8"
  | "Gas9"
  | "Gas10"
  | "Gas11"
  | "Gas12"
  | "Gas13"
  | "Gas14"
  | "Gas15"
  | "Gas16"
  | "Gas17"
  | "LabelMassa"
  | "EgenMassa"
  | "Antal"
  | "Fro"
  | "Ror"
  | "Forlopp"
  | "SerieStatus"
  | "Kor"
  | "Avbryt"
  | "OmVindekaRubrik"
  | "OmVindekaText"
  | "SprakRubrik"
  | "MeddelandeText"
  | `Sprak-${string}`;
export type ControlKind =
  | "Button"
  | "Label"
  | "TextBox"
  | "Surface"
  | "Line"
  | "Chooser"
  | "Picture"
  | "CheckBox"
  | "Frame"
  | "Progress"
  | "Tabs"
  | "TabPage"
  | "Plot"
  | "Table";
export type Alignment =
  | "Left"
  | "Centre"
  | "Right";
export interface PlacedControl {
  name: ControlName;
  kind: ControlKind;
  caption: string | null;
  accessibleName: string;
  labelledBy: ControlName | null;
  description: string;
  tip: string;
  box: PixelBox;
  fontPixels: number;
  bold: boolean;
  alignment: Alignment;
  tabIndex: number;
  within: ControlName | null;
  foreground: Colour | null;
  background: Colour | null;
  borderPixels: number;
  live: boolean;
  language: string;
}
export interface PlacedWindow {
  name: ScreenName;
  title: string;
  box: PixelBox;
  background: Colour;
  fontPixels: number;
  bold: boolean;
  role: WindowRole;
  modal: boolean;
  gapPixels: number;
  language: LanguageCode;
  rightToLeft: boolean;
  controls: PlacedControl[];
}
export type LayoutShape =
  | "PhoneUpright"
  | "PhoneOnSide"
  | "TabletUpright"
  | "Wide";
export interface Layout {
  shape: LayoutShape;
  sideBySide: boolean;
  leastTextPixels: number;
  windows: PlacedWindow[];
}
export type ActionKind =
  | "Click"
  | "Key"
  | "Close"
  | "Copied"
  | "Saved";
export interface ControlHeld {
  name: ControlName;
  text: string;
  checked: boolean;
  chosen: number;
}
export interface FocusedControl {
  window: string;
  control: string;
}
export interface UserAction {
  window: ScreenName;
  control: string;
  kind: ActionKind;
  value: string;
  held: ControlHeld[];
  focused: FocusedControl;
}
export interface ShownTable {
  heading: string[];
  rows: string[][];
  namingColumns: number;
}
export interface ProgressShown {
  value: number;
  maximum: number;
  figure: string;
}
export interface ControlShown {
  name: ControlName;
  text: string | null;
  enabled: boolean;
  visible: boolean;
  checked: boolean | null;
  chosen: number | null;
  table: ShownTable | null;
  progress: ProgressShown | null;
  items: string[] | null;
  place: PixelBox | null;
}
export interface WindowShown {
  name: ScreenName;
  open: boolean;
  title: string;
  focus: string;
  defaultButton: string;
  over: string;
  controls: ControlShown[];
}
export interface FocusRequest {
  window: ScreenName;
  control: ControlName;
  select: boolean;
  onlyFrom: string;
}
export interface DescriptionShown {
  control: ControlName;
  text: string;
}
export interface SurfaceDamage {
  surface: ControlName;
  boxes: Int32Array;
}
export interface SeriesNeeds {
  running: boolean;
  cancelAsked: boolean;
  total: number;
  workers: number;
}
export interface FileToSave {
  name: string;
  bytes: Uint8Array;
  mediaType: string;
}
export interface Update {
  windows: WindowShown[];
  plots: string[];
  focus: FocusRequest | null;
  said: string[];
  descriptions: DescriptionShown[];
  damage: SurfaceDamage[];
  clockRunning: boolean;
  series: SeriesNeeds;
  language: LanguageCode | null;
  ended: boolean;
  fault: string | null;
  clipboard: string | null;
  file: FileToSave | null;
}
export interface LinkParameter {
  name: string;
  value: string;
}
export interface PlotBox {
  left: number;
  top: number;
  right: number;
  bottom: number;
}
export interface PlotPoint {
  x: number;
  y: number;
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
  turnDegrees: number;
  bold: boolean;
}
export interface PlotDrawing {
  width: number;
  height: number;
  fontPixels: number;
  background: Colour;
  ink: Colour;
  clip: PlotBox;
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
export interface DescribedPlot {
  drawing: PlotDrawing;
  description: string;
}
export interface Gas {
  listed: number;
  ownMolarMass: number;
  unknown: boolean;
  shown: boolean;
}
export interface ApparatusInput {
  gas: Gas;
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
  fit: HalfLifeFit | null;
  ticks: number;
  reachedEnd: boolean;
}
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
  | "AboutKeyF3"
  | "AboutKeyEsc"
  | "AboutKeyTab"
  | "LanguageCaption"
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
  | "TubeReferenceRow"
  | "RunsTableDescription"
  | "ClearButton"
  | "ClearTip"
  | "CopyButton"
  | "CopyTip"
  | "SeriesButton"
  | "SeriesTip"
  | "TableCopied"
  | "SeriesTableCopied"
  | "SaveButton"
  | "SaveTip"
  | "FileSaved"
  | "SaveFailed"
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
  | "PageFailed"
  | "RestartPageButton"
  | "SaveDialogTitle"
  | "SaveCsvFilter"
  | "SeriesWorkerFailed"
  | "SeriesNoWorkers"
  | "SeriesOnPage"
  | "CopyRefused"
  | "CliHelp"
  | "CliUnknownArgument"
  | "CliMissingValue"
  | "CliUnknownGas"
  | "CliGasTwice"
  | "CliThreadsNotWhole"
  | "CliNoGases"
  | "CliLanguage"
  | "CliCsvNotWritten"
  | "CliOutputNotWritten"
  | "GasArgon"
  | "GasHelium"
  | "GasCarbonDioxide"
  | "GasNitrogen"
  | "GasOxygen"
  | "GasHydrogen"
  | "GasNeon"
  | "GasMethane"
  | "GasAmmonia"
  | "GasCarbonMonoxide"
  | "GasHydrogenChloride"
  | "GasPropane"
  | "GasChlorine"
  | "GasKrypton"
  | "GasXenon"
  | "GasSulfurHexafluoride"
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
  | "SeriesClockStill"
  | "SeriesClockBackwards"
  | "CompareTitle"
  | "CompareButton"
  | "CompareTip"
  | "CompareGasA"
  | "CompareGasB"
  | "ComparePictureA"
  | "ComparePictureB"
  | "CompareFractionA"
  | "CompareFractionB"
  | "CompareTimeCaption"
  | "CompareSeedsTick"
  | "CompareHalfLife"
  | "CompareHint"
  | "CompareResultShared"
  | "CompareResultOwn"
  | "CompareNoRun"
  | "CompareDescription"
  | "CompareEmptier"
  | "CompareEven"
  | "CompareSaidHalf"
  | "CompareSaidBoth"
  | "CompareClockStill"
  | "CompareClockBackwards"
  | "CsvRunColumn"
  | "CsvCensusColumns"
  | "CsvSeriesRunColumns"
  | "RunColumns"
  | "SeriesColumns"
  | "QtLookIn"
  | "QtComputer"
  | "QtSave"
  | "QtCancel"
  | "QtYes"
  | "QtNo"
  | "ProgressFigure"
  | "LinkParameterRefused"
  | "LinkLanguageUnknown"
  | "LinkSeedRefused"
  | "StripTitle"
  | "StripDiagram"
  | "StripCompare"
  | "StripSeries"
  | "StripAbout"
  | "RunKey"
  | "RunKeyHalfLife"
  | "HalfLifeWithError"
  | "GasArgonInText"
  | "GasHeliumInText"
  | "GasCarbonDioxideInText"
  | "GasNitrogenInText"
  | "GasOxygenInText"
  | "GasHydrogenInText"
  | "GasNeonInText"
  | "GasMethaneInText"
  | "GasAmmoniaInText"
  | "GasCarbonMonoxideInText"
  | "GasHydrogenChlorideInText"
  | "GasPropaneInText"
  | "GasChlorineInText"
  | "GasKryptonInText"
  | "GasXenonInText"
  | "GasSulfurHexafluorideInText"
  | "OwnGasChoice"
  | "OwnGasNamed"
  | "GasXChoice"
  | "GasXName"
  | "GasXShownName"
  | "OwnMassCaption"
  | "OwnMassUnreadable"
  | "GrahamGasX"
  | "SeriesImpliedMass"
  | "AnswerCaption"
  | "CheckAnswerButton"
  | "ShowGasXButton"
  | "CompareHintX"
  | "CompareHintBothX"
  | "CompareResultX"
  | "CompareSaidBothX"
  | "VerdictX"
  | "VerdictXErrors"
  | "GasXIs"
  | "GasXCodeSentence"
  | "NoGasXInRace"
  | "GasXCodeRefused"
  | "CliHelpGasX";
export interface Page {
  LanguageCode(): LanguageCode;
  HoldClock(nowMs: number): void;
  SetProcessors(processors: number): void;
  FontFaces(): string[];
  Screens(): PlacedWindow[];
  Layout(width: number, height: number): Layout;
  Act(action: UserAction, nowMs: number): Update;
  Wake(nowMs: number): Update;
  Refresh(nowMs: number): Update;
  ApplyLink(parameters: LinkParameter[]): void;
  SurfaceWidth(): number;
  SurfaceHeight(): number;
  Pixels(surface: ControlName): Uint8Array;
  Drawing(plot: ControlName, width: number, height: number): DescribedPlot;
  SeriesJob(index: number): SeriesJob;
  SeriesFinish(index: number, result: SeriesRunOutcome): void;
  SeriesOnPage(): void;
  SeriesEnd(cancelled: boolean): void;
  SeriesFail(message: string): void;
  Text(role: TextRole): string;
  Format(role: TextRole, first: string, second: string): string;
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
