#include "ScreenBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "Accessibility.h"
#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "Texts.h"
#include "vindeka/model/GasTable.h"

namespace vindeka::ui {

namespace {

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

// The frame whose box holds `box`, if any.
const Control* FrameAround(const Screen& screen, const TwipsBox& box) {
    for (const Control& c : screen.controls) {
        if (c.kind == ControlKind::Frame && box.left >= c.box.left && box.top >= c.box.top &&
            box.left + box.width <= c.box.left + c.box.width &&
            box.top + box.height <= c.box.top + c.box.height) {
            return &c;
        }
    }
    return nullptr;
}

// A control the builder makes itself, in `parent` at `place`.
QWidget* Make(QWidget* parent, const Control& c, const QRect& place, Captions& captions) {
    switch (c.kind) {
    case ControlKind::Button:
        return MakeButton(parent, Name(c), QString(), place, c.fontPixels);
    case ControlKind::Label:
        return MakeLabel(parent, Name(c), QString(), place, c.fontPixels, c.bold, Aligned(c));
    case ControlKind::TextBox:
        return MakeTextBox(parent, Name(c), QString(), place, c.fontPixels);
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
    case ControlKind::Line:
        MakeLine(parent, c);
        return nullptr;
    case ControlKind::Surface:
    case ControlKind::Picture:
        return nullptr; // the window's own
    }
    return nullptr;
}

// Gives a made control its name, place and font where the maker left them to the builder.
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
        QWidget* parent = window;
        TwipsBox box = c.box;
        if (const Control* frame =
                c.kind == ControlKind::Frame ? nullptr : FrameAround(screen, c.box)) {
            parent = made.at(frame->name);
            box.left -= frame->box.left;
            box.top -= frame->box.top;
        }
        const QRect place = TwipsRect(box);
        QWidget* widget = own ? own(c) : nullptr;
        if (widget == nullptr) {
            widget = Make(parent, c, place, captions);
        }
        if (widget == nullptr) {
            continue;
        }
        Place(widget, c, place);
        if (c.caption) {
            captions.Add([widget, msg = *c.caption](Language l) {
                if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
                    frame->setTitle(Tr(msg, l));
                } else {
                    widget->setProperty("text", Tr(msg, l));
                }
            });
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
    return made;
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
    }
}

} // namespace vindeka::ui
