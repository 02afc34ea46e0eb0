/*
 * Reads the status bar's panels out as one text for the assistive tools. Value and description
 * give the same joined text, gathered anew on each request.
 */
#include "ui/accessibility/status_bar_accessible.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/panels/status_bar.h"

namespace picoran {

StatusBarAccessible::StatusBarAccessible(PanelStatusBar* bar)
    : QAccessibleWidget(bar, QAccessible::StatusBar) {}

QString StatusBarAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return QCoreApplication::translate("picoran::PanelStatusBar", "ステータスバー");
        case QAccessible::Value:
        case QAccessible::Description: {
            const auto* bar = static_cast<const PanelStatusBar*>(widget());
            QStringList shown;
            // Empty panels are skipped, so the texts "A", "" and "B" join as A and B with one
            // full-width space between them, not two.
            for (int panel = 0; panel < bar->PanelCount(); ++panel)
                if (const QString text = bar->PanelText(panel); !text.isEmpty()) shown << text;
            return shown.join(QStringLiteral("　"));
        }
        default:
            return QAccessibleWidget::text(kind);
    }
}

}  // namespace picoran
