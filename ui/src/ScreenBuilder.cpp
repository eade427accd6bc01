#include "ScreenBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "Accessibility.h"
#include "Bild.h"
#include "CaptionButton.h"
#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "PlotView.h"
#include "QtColour.h"
#include "Texts.h"
#include "vindeka/model/GasTable.h"

namespace vindeka::ui {

namespace {

// A label paints no background, only its text, yet a repaint of a neighbour that reaches into
// its box sends it a paint, and painting lays the wrapped text out anew. In the main window
// the text boxes Tidruta, NB and NT overlap the bottom rows of the labels above them and are
// repainted with every frame while the clock runs. This filter drops the paints that cannot
// reach the label's text: what shows there is the parent's background either way.
class PaintOnlyNearText final : public QObject {
public:
    explicit PaintOnlyNearText(QLabel* label) : QObject(label), label_(*label) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &label_ || event->type() != QEvent::Paint || label_.autoFillBackground()) {
            return false;
        }
        return !TextRows().intersects(static_cast<QPaintEvent*>(event)->rect());
    }

private:
    // The label's whole width over the rows its text takes, with a pixel to spare above and
    // below; worked out again when the text, box or font has changed.
    QRect TextRows() {
        const int flags = static_cast<int>(label_.alignment()) |
                          (label_.wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
        if (label_.text() != text_ || label_.contentsRect() != box_ || label_.font() != font_ ||
            flags != flags_) {
            text_ = label_.text();
            box_ = label_.contentsRect();
            font_ = label_.font();
            flags_ = flags;
            const QRect text = QFontMetrics(font_).boundingRect(box_, flags_, text_);
            rows_ = QRect(0, text.top() - 1, label_.width(), text.height() + 2);
        }
        return rows_;
    }

    QLabel& label_;
    QString text_;
    QRect box_;
    QFont font_;
    int flags_ = 0;
    QRect rows_;
};

QRect PlaceOf(const PlacedControl& c) {
    return {c.box.left, c.box.top, c.box.width, c.box.height};
}

// Places a window's controls anew as the window's size changes, as the core places them.
class SizeFollower final : public QObject {
public:
    SizeFollower(QWidget* window, const Screen& screen, Program& program, MadeControls made)
        : QObject(window), screen_(screen), program_(program), made_(std::move(made)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Resize) {
            return false;
        }
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        const PlacedWindow placed =
            Place(screen_, program_.TextLanguage(), size.width(), size.height());
        for (const PlacedControl& c : placed.controls) {
            const auto made = made_.find(c.name);
            if (!c.followsSize || c.kind == ControlKind::TabPage || made == made_.end()) {
                continue; // a tab page is its tabs' to place
            }
            made->second->setGeometry(PlaceOf(c));
            if (auto* table = qobject_cast<QTableWidget*>(made->second)) {
                FitColumns(*table); // its columns fit its new width
            }
        }
        return false;
    }

private:
    const Screen& screen_;
    Program& program_;
    MadeControls made_;
};

// A straight line 1 pixel wide in its colour, from (left, top) over its box's width or height.
QWidget* MakeLine(QWidget* parent, const PlacedControl& line) {
    auto* edge = new QWidget(parent);
    edge->setAutoFillBackground(true);
    QPalette palette = edge->palette();
    palette.setColor(QPalette::Window, ToQColor(line.foreground.value_or(kBlackColour)));
    edge->setPalette(palette);
    return edge;
}

// How a text stands in its box, as the core aligns it (already turned for right to left).
Qt::Alignment Aligned(const PlacedControl& control) {
    switch (control.alignment) {
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop;
}

// A control the builder makes, in `parent`; Place names, places, fonts and colours it.
QWidget* Make(QWidget* parent, const PlacedControl& c, Program& program) {
    switch (c.kind) {
    case ControlKind::Button: {
        // A caption that wraps onto centred lines when it must; Enter presses only the
        // window's default button.
        auto* button = new CaptionButton(QString(), parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        new PaintOnlyNearText(label);
        return label;
    }
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::Chooser: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false); // always a selection; a letter still jumps to an item
        return combo;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(parent);
    case ControlKind::Frame:
        return new QGroupBox(parent);
    case ControlKind::Progress: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 1);
        bar->setValue(0);
        return bar;
    }
    case ControlKind::Tabs:
        return new QTabWidget(parent);
    case ControlKind::TabPage: {
        auto* page = new QWidget;
        static_cast<QTabWidget*>(parent)->addTab(page, QString());
        return page;
    }
    case ControlKind::Table: {
        auto* table = new QTableWidget(parent);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        return table;
    }
    case ControlKind::Surface:
        return new Bild(parent, *program.Picture(c.name), c.borderPixels);
    case ControlKind::Plot:
        return new PlotView(parent, [&program, name = c.name](double w, double h) {
            return program.Drawing(name, w, h);
        });
    case ControlKind::Picture: {
        auto* picture = new QWidget(parent);
        picture->hide();
        return picture;
    }
    case ControlKind::Line:
        return MakeLine(parent, c);
    }
    return nullptr;
}

// Gives a control its name, font and colours.
void Dress(QWidget* widget, const PlacedControl& c) {
    widget->setObjectName(Name(c.name));
    widget->setFont(SansFont(c.fontPixels, c.bold));
    if (c.kind != ControlKind::Line && (c.foreground || c.background)) {
        QPalette palette = widget->palette();
        if (c.foreground) {
            palette.setColor(QPalette::WindowText, ToQColor(*c.foreground));
        }
        if (c.background) {
            palette.setColor(QPalette::Window, ToQColor(*c.background));
            widget->setAutoFillBackground(true);
        }
        widget->setPalette(palette);
    }
    if (c.tabIndex > 0 && widget->focusPolicy() == Qt::NoFocus) {
        widget->setFocusPolicy(Qt::TabFocus);
    }
}

// A control's caption where it has one: a frame's title, a tab page's tab, else its text.
void ShowCaption(QWidget* widget, QWidget* holder, const PlacedControl& c) {
    if (!c.caption) {
        return;
    }
    const QString caption = FromUtf8(*c.caption);
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(caption);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(holder)) {
        tabs->setTabText(tabs->indexOf(widget), caption);
    } else {
        widget->setProperty("text", caption);
    }
}

// A chooser's items, by their index; the choice stays.
void ShowItems(QComboBox* chooser, const std::vector<std::string>& items) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const QString text = FromUtf8(items[static_cast<std::size_t>(i)]);
        if (i >= chooser->count()) {
            chooser->addItem(text, i);
        } else if (chooser->itemText(i) != text) {
            chooser->setItemText(i, text);
        }
    }
    while (chooser->count() > static_cast<int>(items.size())) {
        chooser->removeItem(chooser->count() - 1);
    }
}

} // namespace

MadeControls BuildScreen(QWidget* window, const Screen& screen, Program& program) {
    const PlacedWindow placed = Place(screen, program.TextLanguage());
    MadeControls made;
    QWidget* surface = nullptr;
    std::vector<const PlacedControl*> focusable;
    bool follows = false;
    for (const PlacedControl& c : placed.controls) {
        QWidget* parent = c.within.empty() ? window : made.at(c.within);
        if (c.kind == ControlKind::Picture && surface != nullptr) {
            parent = surface;
        }
        QWidget* widget = Make(parent, c, program);
        Dress(widget, c);
        if (c.kind == ControlKind::Surface) {
            surface = widget;
        } else if (c.kind == ControlKind::Picture) {
            widget->lower();
        }
        made[c.name] = widget;
        if (c.tabIndex > 0) {
            focusable.push_back(&c);
        }
        follows = follows || c.followsSize;
    }
    ShowPlaced(placed, made);
    std::sort(
        focusable.begin(), focusable.end(),
        [](const PlacedControl* a, const PlacedControl* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 0; i + 1 < focusable.size(); ++i) {
        QWidget::setTabOrder(made[focusable[i]->name], made[focusable[i + 1]->name]);
    }
    if (!focusable.empty()) {
        made[focusable.front()->name]->setFocus();
    }
    if (follows) {
        new SizeFollower(window, screen, program, made);
    }
    return made;
}

void ShowPlaced(const PlacedWindow& placed, const MadeControls& made) {
    for (const PlacedControl& c : placed.controls) {
        QWidget* widget = made.at(c.name);
        if (c.kind != ControlKind::TabPage) { // a tab page is its tabs' to place
            widget->setGeometry(PlaceOf(c));
        }
        ShowCaption(widget, c.within.empty() ? nullptr : made.at(c.within), c);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setAlignment(Aligned(c));
        }
        widget->setToolTip(FromUtf8(c.tip));
    }
    NameControls(placed, made);
}

PlacedWindow PlacedNow(const QWidget& window, const Screen& screen, Language language) {
    const bool resized = screen.leastWidthPixels > 0;
    return resized ? Place(screen, language, window.width(), window.height())
                   : Place(screen, language);
}

std::vector<ControlHeld> Held(const MadeControls& made) {
    std::vector<ControlHeld> held;
    for (const auto& [name, widget] : made) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            held.push_back({std::string(name), edit->text().toStdString()});
        } else if (auto* tick = qobject_cast<QCheckBox*>(widget)) {
            held.push_back({.name = std::string(name), .checked = tick->isChecked()});
        } else if (auto* chooser = qobject_cast<QComboBox*>(widget)) {
            held.push_back({.name = std::string(name), .chosen = chooser->currentIndex()});
        }
    }
    return held;
}

void ShowControls(const MadeControls& made, const std::vector<ControlShown>& shown) {
    for (const ControlShown& s : shown) {
        QWidget* widget = made.at(s.name);
        widget->setEnabled(s.enabled);
        if (s.text) {
            const QString text = FromUtf8(*s.text);
            if (widget->property("text").toString() != text) {
                widget->setProperty("text", text);
            }
        }
        if (auto* chooser = qobject_cast<QComboBox*>(widget); chooser && s.items) {
            ShowItems(chooser, *s.items);
        }
        if (auto* tick = qobject_cast<QCheckBox*>(widget); tick && s.checked) {
            tick->setChecked(*s.checked);
        }
        if (auto* chooser = qobject_cast<QComboBox*>(widget); chooser && s.chosen) {
            chooser->setCurrentIndex(*s.chosen);
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget); tabs && s.chosen) {
            const QSignalBlocker quiet(tabs); // the program's choice, not the user's
            tabs->setCurrentIndex(*s.chosen);
        }
        if (auto* table = qobject_cast<QTableWidget*>(widget); table && s.table) {
            ShowTable(table, *s.table);
        }
        if (auto* bar = qobject_cast<QProgressBar*>(widget); bar && s.progress) {
            bar->setRange(0, s.progress->maximum);
            bar->setValue(s.progress->value);
            // The core's figure as it stands (a % in it is no placeholder of Qt's).
            bar->setFormat(
                FromUtf8(s.progress->figure).replace(QLatin1Char('%'), QStringLiteral("%%")));
            bar->setTextVisible(true);
        }
        if (s.place && s.visible) {
            const QRect place(s.place->left, s.place->top, s.place->width, s.place->height);
            if (widget->geometry() != place) {
                widget->setGeometry(place);
            }
        }
        if (widget->isHidden() == s.visible) {
            widget->setVisible(s.visible);
        }
    }
}

} // namespace vindeka::ui
