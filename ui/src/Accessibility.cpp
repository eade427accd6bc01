#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>

#include "Bild.h"
#include "LocaleText.h"
#include "WindowFrames.h"
#include "frmMain.h"

namespace vindeka::ui {

namespace {

// Qt asks the factories newest first, for the object's class and then for each base class, and
// keeps the answer for the object's life; Qt's own widget factory is installed with the
// application, so this one is asked first. The main window and the windows of their own are
// windows (not blank fillers); other dialogs keep the toolkit's dialog role.
QAccessibleInterface* OwnWidgetRoles(const QString& /*className*/, QObject* object) {
    if (auto* bild = dynamic_cast<Bild*>(object)) {
        return new QAccessibleWidget(bild, QAccessible::Graphic);
    }
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    if (auto* window = qobject_cast<frmMain*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    if (auto* window = dynamic_cast<FramedWindow*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    // A message box is read out as it opens, as the toolkit's own message boxes are.
    if (auto* box = dynamic_cast<FramedDialog*>(object); box && box->Alerts()) {
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(OwnWidgetRoles);
        return true;
    }();
    (void)installed;
}

void NameControls(const PlacedWindow& placed, const std::map<std::string_view, QWidget*>& made) {
    auto widgetOf = [&made](std::string_view name) -> QWidget* {
        const auto found = made.find(name);
        return found == made.end() ? nullptr : found->second;
    };
    for (const PlacedControl& c : placed.controls) {
        QWidget* widget = widgetOf(c.name);
        if (widget == nullptr) {
            continue;
        }
        widget->setAccessibleName(FromUtf8(c.accessibleName));
        if (c.kind != ControlKind::Plot) {
            widget->setAccessibleDescription(FromUtf8(c.description));
        }
        if (auto* label = qobject_cast<QLabel*>(widgetOf(c.labelledBy))) {
            label->setBuddy(widget);
        }
    }
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Utrop")); // the page names its live region alike
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    window()->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Hide) {
        hide();
    }
    return false;
}

void Announcer::Say(const std::vector<std::string>& sentences) {
    if (sentences.empty()) {
        return;
    }
    QString text;
    for (const std::string& sentence : sentences) {
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + FromUtf8(sentence);
    }
    said_ = text;
    // Hidden and shown again, so that a sentence said twice is heard twice.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace vindeka::ui
