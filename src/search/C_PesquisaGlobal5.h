#pragma once
// The module's key search, generation 5: Open lists the rows of a caller's SELECT, lets the user
// narrow them by a typed word on a chosen column (operator and case mode) and re-sort them by a
// column title, and returns one column of the confirmed row, or null. A search that finds exactly
// one row confirms at once. A column named ROWID is never shown nor offered for searching.
//
// Keys: Enter in the search text searches (then the focus goes to the grid, unless the search
// ended on several rows); Enter elsewhere and a double click confirm; Esc cancels; F3 searches.

#include "WordSearchDialog.h"

#include <QVariant>

class QAction;

namespace quaro {

class TF_PesquisaGlobal5 : public WordSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* owner = nullptr);

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  search::pgStyle Style, const QString& OrderField = QString());

    void B_LocalizaClick();
    void FormShow();
    void QueryAfterOpen();

    ui::ToolButton* B_Localiza = nullptr;
    QAction* Localizar1 = nullptr;

protected:
    void shown() override;
    bool enterPressed(QWidget* focus) override;

private:
    // The search; false when it ended the key's work (confirmed, or several rows).
    bool pesquisa();
};

}  // namespace quaro
