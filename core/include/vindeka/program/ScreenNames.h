/*
 * Gives each window a namespace of compile-time string views, its own name under Window and its
 * controls' names beside it. A table entry carries such a view as its name, the front-ends build
 * the control under that string, and what the user entered comes back under the same string for
 * HeldBy to match. Some strings recur between windows, so a control is identified by its window
 * and its name together. The order of the declarations decides nothing: the keyboard order comes
 * from Control::tabIndex.
 */
#pragma once

#include <string_view>

// Every window's name and the names of its controls, declared once: the tables in Screens.cpp,
// the program's parts and the tests use these constants, so that a misspelt name does not
// compile. A name is the window's or control's name in both editions (the Qt object name, the
// page's element id). tools/lint fails when one is written as a string literal elsewhere.

namespace vindeka::names {

// The main window.
namespace Main {
// These views point at string literals, which live as long as the program, so Screen::name,
// Control::name and WindowShown::name can keep them without a copy. A view of a temporary
// std::string in the same fields would dangle.
inline constexpr std::string_view Window = "frmMain";
inline constexpr std::string_view Bild = "Bild";
inline constexpr std::string_view Ind = "Ind";
// Names are matched letter for letter, case included: HeldBy compares with ==, so "cmdrita" would
// find nothing and give nullptr.
inline constexpr std::string_view cmdRita = "cmdRita";
inline constexpr std::string_view cmdPaus = "cmdPaus";
inline constexpr std::string_view Command1 = "Command1";
inline constexpr std::string_view Command3 = "Command3";
inline constexpr std::string_view Label5 = "Label5";
// The same string also names a control of Indata and of Series, which is why FindControl takes the
// screen as well as the name. Using directives for two of these namespaces at once would make a
// bare Label1 ambiguous.
inline constexpr std::string_view Label1 = "Label1";
inline constexpr std::string_view Tidruta = "Tidruta";
inline constexpr std::string_view Label6 = "Label6";
inline constexpr std::string_view Label2 = "Label2";
inline constexpr std::string_view NB = "NB";
inline constexpr std::string_view Label3 = "Label3";
inline constexpr std::string_view NT = "NT";
inline constexpr std::string_view Label7 = "Label7";
inline constexpr std::string_view Command2 = "Command2";
inline constexpr std::string_view Line1 = "Line1";
inline constexpr std::string_view Line2 = "Line2";
inline constexpr std::string_view Line3 = "Line3";
inline constexpr std::string_view Line4 = "Line4";
inline constexpr std::string_view Label4 = "Label4";
inline constexpr std::string_view Bild2 = "Bild2";
inline constexpr std::string_view Bild3 = "Bild3";
} // namespace Main

// The input dialog.
namespace Indata {
// ControlOf(InputField) answers with a control's name alone, so its caller has to pair it with
// this window before looking the control up.
inline constexpr std::string_view Window = "Indata";
inline constexpr std::string_view OK = "OK";
inline constexpr std::string_view Combo1 = "Combo1";
inline constexpr std::string_view Label1 = "Label1";
inline constexpr std::string_view Label2 = "Label2";
inline constexpr std::string_view Label3 = "Label3";
inline constexpr std::string_view Label4 = "Label4";
inline constexpr std::string_view Text1 = "Text1";
inline constexpr std::string_view Text2 = "Text2";
inline constexpr std::string_view Text3 = "Text3";
} // namespace Indata

// The window "Diagram".
namespace Diagram {
inline constexpr std::string_view Window = "Diagram";
// A control that lies in tabs, a page or a frame gives its holder's name in Control::within, so a
// holder's string must be the same in both entries. An empty within means the window itself.
inline constexpr std::string_view Flikar = "Flikar";
inline constexpr std::string_view Korningar = "Korningar";
// Comparison covers the whole string, so "Serie" does not match "SerieView" or "SerieTabell",
// though they begin alike.
inline constexpr std::string_view Serie = "Serie";
inline constexpr std::string_view KorningarBild = "KorningarBild";
inline constexpr std::string_view Tabell = "Tabell";
inline constexpr std::string_view Anmarkning = "Anmarkning";
inline constexpr std::string_view SerieRubrik = "SerieRubrik";
inline constexpr std::string_view SerieView = "SerieView";
inline constexpr std::string_view SerieTabell = "SerieTabell";
inline constexpr std::string_view Slutsats = "Slutsats";
inline constexpr std::string_view Rensa = "Rensa";
inline constexpr std::string_view Kopiera = "Kopiera";
inline constexpr std::string_view cmdSpara = "cmdSpara";
inline constexpr std::string_view KorSerieKnapp = "KorSerieKnapp";
inline constexpr std::string_view JamforKnapp = "JamforKnapp";
inline constexpr std::string_view Status = "Status";
inline constexpr std::string_view Stang = "Stang";
} // namespace Diagram

// "Jämför gaser".
namespace Compare {
inline constexpr std::string_view Window = "frmJamfor";
// A label's name can become a page's aria-labelledby, which is a list of ids separated by spaces.
// A name with a space in it would be read as two ids, so names stay single words.
inline constexpr std::string_view LabelA = "LabelA";
inline constexpr std::string_view ComboA = "ComboA";
inline constexpr std::string_view LabelB = "LabelB";
inline constexpr std::string_view ComboB = "ComboB";
// Names that differ only in a final A or B form a pair, one for each of the two gases shown side
// by side; a change to one usually needs its twin changed too.
inline constexpr std::string_view BildA = "BildA";
inline constexpr std::string_view BildB = "BildB";
inline constexpr std::string_view LabelNBA = "LabelNBA";
inline constexpr std::string_view NBA = "NBA";
inline constexpr std::string_view HalvA = "HalvA";
inline constexpr std::string_view LabelNBB = "LabelNBB";
inline constexpr std::string_view NBB = "NBB";
inline constexpr std::string_view HalvB = "HalvB";
inline constexpr std::string_view Forklaring = "Forklaring";
inline constexpr std::string_view LabelTid = "LabelTid";
inline constexpr std::string_view TidJamfor = "TidJamfor";
inline constexpr std::string_view OlikaSlump = "OlikaSlump";
inline constexpr std::string_view Starta = "Starta";
inline constexpr std::string_view Paus = "Paus";
inline constexpr std::string_view Fortsatt = "Fortsatt";
inline constexpr std::string_view Lage = "Lage";
inline constexpr std::string_view Stang = "Stang";
inline constexpr std::string_view LinjeJamfor = "LinjeJamfor";
inline constexpr std::string_view LabelEgen = "LabelEgen";
inline constexpr std::string_view EgenJamfor = "EgenJamfor";
inline constexpr std::string_view LabelSvar = "LabelSvar";
inline constexpr std::string_view SvarX = "SvarX";
inline constexpr std::string_view Kontrollera = "Kontrollera";
inline constexpr std::string_view VisaGasen = "VisaGasen";
inline constexpr std::string_view Utlatande = "Utlatande";
} // namespace Compare

// The series dialog "Kör serie".
namespace Series {
// FindScreen looks for this string, not for the namespace's name: "KorSerie" finds the dialog,
// "Series" does not.
inline constexpr std::string_view Window = "KorSerie";
// The names run from 0 to 17, eighteen in all. The gas a tick box stands for is given by
// Control::gas, where 0 is a valid choice and -1 means none, so the digits in the name need not be
// parsed.
inline constexpr std::string_view Gas0 = "Gas0";
inline constexpr std::string_view Gas1 = "Gas1";
inline constexpr std::string_view Gas2 = "Gas2";
inline constexpr std::string_view Gas3 = "Gas3";
inline constexpr std::string_view Gas4 = "Gas4";
inline constexpr std::string_view Gas5 = "Gas5";
inline constexpr std::string_view Gas6 = "Gas6";
inline constexpr std::string_view Gas7 = "Gas7";
inline constexpr std::string_view Gas8 = "Gas8";
inline constexpr std::string_view Gas9 = "Gas9";
inline constexpr std::string_view Gas10 = "Gas10";
inline constexpr std::string_view Gas11 = "Gas11";
inline constexpr std::string_view Gas12 = "Gas12";
inline constexpr std::string_view Gas13 = "Gas13";
inline constexpr std::string_view Gas14 = "Gas14";
inline constexpr std::string_view Gas15 = "Gas15";
inline constexpr std::string_view Gas16 = "Gas16";
inline constexpr std::string_view Gas17 = "Gas17";
inline constexpr std::string_view LabelMassa = "LabelMassa";
inline constexpr std::string_view EgenMassa = "EgenMassa";
inline constexpr std::string_view Gaser = "Gaser";
inline constexpr std::string_view Label1 = "Label1";
inline constexpr std::string_view Antal = "Antal";
inline constexpr std::string_view Label2 = "Label2";
inline constexpr std::string_view Fro = "Fro";
inline constexpr std::string_view Ror = "Ror";
inline constexpr std::string_view Forlopp = "Forlopp";
inline constexpr std::string_view SerieStatus = "SerieStatus";
inline constexpr std::string_view Kor = "Kor";
inline constexpr std::string_view Avbryt = "Avbryt";
} // namespace Series

// "Om Vindeka".
namespace About {
inline constexpr std::string_view Window = "OmVindeka";
inline constexpr std::string_view OmVindekaRubrik = "OmVindekaRubrik";
inline constexpr std::string_view OmVindekaText = "OmVindekaText";
inline constexpr std::string_view SprakRubrik = "SprakRubrik";
inline constexpr std::string_view OK = "OK";
} // namespace About

// The strip of commands over the main window.
namespace Strip {
inline constexpr std::string_view Window = "Kommandon";
// Here the constant and its string differ: the prefix keeps "StripDiagram" apart from the window
// "Diagram", as it keeps "StripSerie" apart from the diagram's "Serie".
inline constexpr std::string_view Diagram = "StripDiagram";
inline constexpr std::string_view Jamfor = "StripJamfor";
inline constexpr std::string_view Serie = "StripSerie";
inline constexpr std::string_view Om = "StripOm";
} // namespace Strip

// The message box.
namespace Message {
// While the box stands over another window, this string goes in WindowShown::name and the other
// window's name in WindowShown::over.
inline constexpr std::string_view Window = "Meddelande";
inline constexpr std::string_view MeddelandeText = "MeddelandeText";
inline constexpr std::string_view OK = "OK";
} // namespace Message

} // namespace vindeka::names
