#include "WindowFit.h"

#include "DBGrid.h"

#include <QComboBox>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

constexpr int kRightMargin = 8;

// How much wider the window must be for every tab caption of its page controls to show without
// the scroll arrows.
int tabShortfall(const QWidget& window) {
    int shortfall = 0;
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (tabs->window() != &window || !tabs->isVisibleTo(&window))
            continue;
        const QTabBar* bar = tabs->tabBar();
        const int frame = tabs->width() - bar->width();  // what the page control adds around its bar
        const int wanted = bar->sizeHint().width() + std::max(frame, 0);
        shortfall = std::max(shortfall, wanted - tabs->width());
    }
    return shortfall;
}

// How much wider the window must be for the listed columns of the grids it shows at first (on the
// pages in front) to show whole; grids on pages behind scroll, a wide one would otherwise make the
// window as wide as the screen for a page seldom opened.
int gridShortfall(const QWidget& window) {
    int shortfall = 0;
    for (const DBGrid* grid : window.findChildren<DBGrid*>())
        if (grid->window() == &window && grid->isVisibleTo(&window))
            shortfall = std::max(shortfall, grid->sizeHint().width() - grid->width());
    return shortfall;
}

}  // namespace

void fitDropDowns(QWidget& window) {
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->window() != &window || list->count() == 0)
            continue;
        int longest = 0;
        for (int i = 0; i < list->count(); ++i)
            longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const int needed = list->style()
                               ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                  QSize(longest, list->fontMetrics().height()), list)
                               .width();
        if (list->maximumWidth() < needed)
            list->setMaximumWidth(needed);
        if (list->minimumWidth() < needed)
            list->setMinimumWidth(needed);
    }
}

void fitToContents(QWidget& window, int toolBarRight) {
    if (QLayout* layout = window.layout())
        layout->activate();
    const int toolBarNeeds = toolBarRight + kRightMargin;
    int width = std::max({window.width(), toolBarNeeds, window.width() + tabShortfall(window),
                          window.width() + gridShortfall(window)});
    if (const QScreen* screen = window.screen()) {
        const int available = screen->availableGeometry().width();
        const int frame = window.frameGeometry().width() - window.geometry().width();
        width = std::min(width, available - std::max(frame, 0));
        window.setMinimumWidth(std::min(std::max(window.minimumWidth(), toolBarNeeds), width));
    }
    if (width > window.width())
        window.resize(width, window.height());
}

}  // namespace ui
