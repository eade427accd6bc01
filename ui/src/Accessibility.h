#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/program/PlacedScreen.h"

namespace vindeka::ui {

// What a screen reader is told beyond what Qt's own widgets tell it: the roles of the windows'
// own widgets, the controls' names and the sentences the program has to say.

// Gives the program's own widgets their roles for assistive technology: the picture Bild is an
// image, the main window and the windows of their own are windows (not blank fillers), a
// message box is an alert, an Announcer is a notification. Installed once, before the first window
// is made; later calls do nothing.
void InstallAccessibleRoles();

// Names every control of a window for a screen reader as the core placed it (by control name;
// the hidden pictures may be missing), with the description the core gives, and ties each
// field to the label that names it (AT-SPI's "labelled by"). A plot's description is its own
// to give (PlotView).
void NameControls(const PlacedWindow& placed, const std::map<std::string_view, QWidget*>& made);

// Says sentences through a screen reader. Qt 6.4 has no announcement event, and its AT-SPI
// bridge drops QAccessible::Alert. What AT-SPI clients get and a screen reader acts on is an
// object of the notification role becoming showing ("object:state-changed:showing"): Orca speaks
// its name then, as it does for a desktop notification. So this widget, of no size and painting
// nothing, holds the sentences as its accessible name and is shown anew for each batch; its name
// change also reaches clients as "object:property-change:accessible-name". While its window is
// hidden nothing is said; the window on screen speaks (see WindowPainter::Narrate). When its window
// hides, it hides for good: a window shown again shows its children again, and a screen reader
// would say the last sentence once more.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget* parent);

    // The sentences, oldest first, as one notification; nothing for none.
    void Say(const std::vector<std::string>& sentences);
    // What was said last, empty before the first.
    const QString& LastSaid() const { return said_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString said_;
};

} // namespace vindeka::ui
