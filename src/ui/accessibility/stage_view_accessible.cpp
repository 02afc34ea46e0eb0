/*
 * Tells the assistive tools what the stage view shows by putting the view's own texts into Qt's
 * text kinds. The cursor cell's text is both the value and the tail of the name, and other kinds
 * keep the standard widget answer.
 */
#include "ui/accessibility/stage_view_accessible.h"

#include <QCoreApplication>

#include "ui/stage/stage_view.h"

namespace picoran {

StageViewAccessible::StageViewAccessible(StageView* view)
    : QAccessibleWidget(view, QAccessible::Canvas) {}

const StageView* StageViewAccessible::View() const {
    // The constructor accepts only a StageView, which makes this cast hold.
    return static_cast<const StageView*>(widget());
}

QString StageViewAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name: {
            // The name is what a screen reader reads again when it changes.
            const QString name = QCoreApplication::translate("picoran::StageView", "ステージ表示");
            const QString cell = View()->CursorCellText();
            // Without a cell text the bare name is given, with no trailing space.
            return cell.isEmpty() ? name
                                  : QCoreApplication::translate("picoran::StageView", "%1　%2")
                                        .arg(name, cell);
        }
        case QAccessible::Value:
            return View()->CursorCellText();
        case QAccessible::Description:
            return View()->KeysText();
        default:
            return QAccessibleWidget::text(kind);
    }
}

}  // namespace picoran
