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
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "Accessibility.h"
#include "CaptionButton.h"
#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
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

// Places a window's controls anew as the window's size changes, as each follows it.
class SizeFollower final : public QObject {
public:
    SizeFollower(QWidget* window, const Screen& screen, MadeControls made)
        : QObject(window), screen_(screen), made_(std::move(made)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Resize) {
            return false;
        }
        const QSize size = static_cast<QResizeEvent*>(event)->size() * kTwipsPerPixel;
        for (const Control& c : screen_.controls) {
            const auto made = made_.find(c.name);
            if (c.follows == kKeepsSize || c.kind == ControlKind::TabPage || made == made_.end()) {
                continue; // a tab page is its tabs' to place
            }
            made->second->setGeometry(
                TwipsRect(PlacedBox(screen_, c, size.width(), size.height())));
        }
        return false;
    }

private:
    const Screen& screen_;
    MadeControls made_;
};

// A straight black line 1 pixel wide, from (left, top) over its box's width or height.
void MakeLine(QWidget* parent, const Control& line) {
    auto* edge = new QWidget(parent);
    edge->setObjectName(Name(line));
    const QPoint from(Px(line.box.left), Px(line.box.top));
    const QPoint to(Px(line.box.left + line.box.width), Px(line.box.top + line.box.height));
    edge->setGeometry(QRect(from, to));
    edge->setAutoFillBackground(true);
    QPalette palette = edge->palette();
    palette.setColor(QPalette::Window, Qt::black);
    edge->setPalette(palette);
}

Qt::Alignment Aligned(const Control& control) {
    return (control.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
           Qt::AlignTop;
}

// A control the builder makes itself, in `parent`; Place names, places and fonts it.
QWidget* Make(QWidget* parent, const Control& c, Captions& captions) {
    switch (c.kind) {
    case ControlKind::Button: {
        // A caption that wraps onto centred lines when it must; Enter does not press it.
        auto* button = new CaptionButton(QString(), parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setAlignment(Aligned(c));
        label->setWordWrap(true);
        new PaintOnlyNearText(label);
        return label;
    }
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::Chooser: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false); // always a selection; a letter still jumps to a gas
        for (int i = 0; i < kGasCount; ++i) {
            combo->addItem(QString(), i);
        }
        captions.Add([combo](Language l) {
            for (int i = 0; i < kGasCount; ++i) {
                combo->setItemText(i, FromUtf8(std::string(GasName(i, l))));
            }
        });
        return combo;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(parent);
        if (c.gas >= 0) {
            captions.Add([box, gas = c.gas](Language l) {
                box->setText(FromUtf8(std::string(GasName(gas, l))));
            });
        }
        return box;
    }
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
    case ControlKind::Line:
        MakeLine(parent, c);
        return nullptr;
    case ControlKind::Surface:
    case ControlKind::Picture:
    case ControlKind::Plot:
        return nullptr; // the window's own
    }
    return nullptr;
}

// Gives a control its name, place and font, unless its window made it with its own.
void Place(QWidget* widget, const Control& c, const QRect& place) {
    if (widget->objectName().isEmpty()) {
        widget->setObjectName(Name(c));
        widget->setGeometry(place);
        widget->setFont(SansFont(c.fontPixels, c.bold));
    }
}

} // namespace

MadeControls BuildScreen(QWidget* window, const Screen& screen, Captions& captions,
                         const OwnControl& own) {
    MadeControls made;
    std::vector<const Control*> focusable;
    for (const Control& c : screen.controls) {
        const Control* holder = HolderOf(screen, c);
        QWidget* parent = holder ? made.at(holder->name) : window;
        const QRect place = TwipsRect(PlacedBox(screen, c, screen.box.width, screen.box.height));
        QWidget* widget = own ? own(c, parent) : nullptr;
        if (widget == nullptr) {
            widget = Make(parent, c, captions);
        }
        if (widget == nullptr) {
            continue;
        }
        Place(widget, c, place);
        if (c.caption) {
            captions.Add([widget, parent, msg = *c.caption](Language l) {
                if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
                    frame->setTitle(Tr(msg, l));
                } else if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
                    tabs->setTabText(tabs->indexOf(widget), Tr(msg, l));
                } else {
                    widget->setProperty("text", Tr(msg, l));
                }
            });
        }
        if (c.tip) {
            captions.Tip(widget, *c.tip);
        }
        made[c.name] = widget;
        if (c.tabIndex > 0) {
            focusable.push_back(&c);
        }
    }
    NameControls(screen, made, captions);
    std::sort(focusable.begin(), focusable.end(),
              [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 0; i + 1 < focusable.size(); ++i) {
        QWidget::setTabOrder(made[focusable[i]->name], made[focusable[i + 1]->name]);
    }
    if (!focusable.empty()) {
        made[focusable.front()->name]->setFocus();
    }
    if (std::any_of(screen.controls.begin(), screen.controls.end(),
                    [](const Control& c) { return c.follows != kKeepsSize; })) {
        new SizeFollower(window, screen, made);
    }
    return made;
}

std::vector<ControlHeld> Held(const MadeControls& made) {
    std::vector<ControlHeld> held;
    for (const auto& [name, widget] : made) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            held.push_back({std::string(name), edit->text().toStdString()});
        } else if (auto* tick = qobject_cast<QCheckBox*>(widget)) {
            held.push_back({.name = std::string(name), .checked = tick->isChecked()});
        } else if (auto* chooser = qobject_cast<QComboBox*>(widget)) {
            const int chosen = chooser->currentIndex() < 0 ? -1 : chooser->currentData().toInt();
            held.push_back({.name = std::string(name), .chosen = chosen});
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
        if (auto* tick = qobject_cast<QCheckBox*>(widget); tick && s.checked) {
            tick->setChecked(*s.checked);
        }
        if (auto* chooser = qobject_cast<QComboBox*>(widget); chooser && s.chosen) {
            chooser->setCurrentIndex(*s.chosen);
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget); tabs && s.chosen) {
            tabs->setCurrentIndex(*s.chosen);
        }
        if (auto* table = qobject_cast<QTableWidget*>(widget); table && s.table) {
            ShowTable(table, *s.table);
        }
    }
}

} // namespace vindeka::ui
