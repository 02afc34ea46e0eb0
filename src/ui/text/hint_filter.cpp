#include "ui/text/hint_filter.h"

#include <QEvent>
#include <QMenu>
#include <QStatusTipEvent>

namespace picoran {

HintFilter::HintFilter(QWidget* mainWindow, HintHandler onHint)
    : QObject(mainWindow), main_(mainWindow), onHint_(std::move(onHint)) {}

bool HintFilter::Watches(const QWidget* widget) const {
    // The main window, and the windows that hang off it: the palette, the
    // dialogs and the menus.
    for (const QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        if (window == main_) return true;
    return false;
}

namespace {

// A control made of parts (a spin edit and its text field) shows the hint of the
// whole; the containers of the windows have none.
QString EffectiveHint(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (!widget->statusTip().isEmpty()) return widget->statusTip();
    return {};
}

// A menu shows the hints of its items through status tips; entering or leaving
// it, as when a submenu opens beside its highlighted item, changes none.
bool IsMenu(const QWidget* widget) { return qobject_cast<const QMenu*>(widget) != nullptr; }

}  // namespace

bool HintFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::StatusTip:
            if (!Watches(widget)) break;
            onHint_(static_cast<QStatusTipEvent*>(event)->tip());
            return true;  // not QStatusBar::showMessage
        case QEvent::Enter:
            if (Watches(widget) && !IsMenu(widget)) onHint_(EffectiveHint(widget));
            break;
        case QEvent::Leave:
            if (Watches(widget) && !IsMenu(widget))
                onHint_(widget->isWindow() ? QString() : EffectiveHint(widget->parentWidget()));
            break;
        default:
            break;
    }
    return false;
}

}  // namespace picoran
