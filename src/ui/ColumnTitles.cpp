/*
 * One lambda, holding its own context and title list, runs now and after every language change;
 * the grid is the connection's context object, so Qt disconnects it when the grid is destroyed.
 */
#include "ColumnTitles.h"

#include "DBGrid.h"
#include "LanguageDispatcher.h"

#include <QByteArray>

namespace ui {

void bindColumnTitles(DBGrid* grid, const char* context, std::vector<const char*> titles) {
    const auto apply = [grid, context = QByteArray(context), titles = std::move(titles)] {
        for (size_t i = 0; i < titles.size(); ++i)
            if (titles[i] != nullptr)
                grid->setColumnTitle(int(i), languageDispatcher().translate(context.constData(), titles[i]));
    };
    apply();
    QObject::connect(&languageDispatcher(), &LanguageDispatcher::languageChanged, grid, apply);
}

}  // namespace ui
