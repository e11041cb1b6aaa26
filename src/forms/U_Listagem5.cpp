/*
 * Turns a grid into the columns of a fifth-generation listing. colunasDaGrade describes the grid's
 * columns as plain data, listingColumns applies the rules of the generation and form to them, and
 * CriaRelatorio adds the result to the report. The first-generation listing uses the same
 * colunasDaGrade, so a change there affects both.
 */
#include "U_Listagem5.h"

#include "db/Field.h"
#include "db/Query.h"
#include "ui/DBGrid.h"

#include <QHeaderView>

namespace quaro {

QPointer<TF_Listagem5> F_Listagem5;

namespace {
// The width a grid gives a column it has not laid out (a hidden one): the field's display width
// in characters, else the grid's default.
int defaultWidth(ui::DBGrid& grid, const db::Field& field) {
    // A display width of 10 characters averaging 7 pixels gives 74.
    if (field.displayWidth() > 0)
        return field.displayWidth() * grid.fontMetrics().averageCharWidth() + 4;
    return grid.horizontalHeader()->defaultSectionSize();
}
}  // namespace

std::vector<report::GridColumnInfo> colunasDaGrade(ui::DBGrid& grid) {
    std::vector<report::GridColumnInfo> out;
    db::Query* query = grid.dataSource();
    if (query == nullptr)
        return out;
    QAbstractItemModel* model = grid.model();
    const Qt::Alignment titleAlignment = grid.horizontalHeader()->defaultAlignment();
    // The index serves both as the query's field number and as the grid's column number, so the
    // two must run in the same order.
    auto describe = [&](int index, const QString& title, int listedWidth, bool visible) {
        const db::Field& field = query->field(index);
        report::GridColumnInfo c;
        c.fieldName = field.fieldName();
        c.title = title.isEmpty() ? grid.titleOf(index) : title;
        const int shown = grid.isColumnHidden(index) ? 0 : grid.columnWidth(index);
        // The listed width wins, then the width on screen, then the default. A hidden column
        // counts as 0 on screen and so gets the default unless a width is listed.
        c.widthPx = listedWidth > 0 ? listedWidth : (shown > 0 ? shown : defaultWidth(grid, field));
        c.visible = visible;
        c.kind = report::fieldKind(*query, field);
        c.titleAlignment = titleAlignment;
        const QVariant a = model != nullptr && model->columnCount() > index
                               ? model->headerData(index, Qt::Horizontal, Qt::TextAlignmentRole)
                               : QVariant();
        // An alignment the model gives for this column overrides the header's general one.
        if (a.isValid())
            c.titleAlignment = Qt::Alignment(a.toInt());
        c.dataAlignment = report::isNumericKind(c.kind) ? Qt::AlignRight : Qt::AlignLeft;
        out.push_back(c);
    };
    // Without a column list, each field of the query is described in order; the empty title and
    // the -1 make describe fall back to the grid's own title and width.
    if (grid.columns().empty()) {
        for (int i = 0; i < query->fieldCount(); ++i) describe(i, QString(), -1, query->field(i).isVisible());
    } else {
        for (const ui::GridColumn& gc : grid.columns()) {
            const db::Field* field = query->findField(gc.fieldName);
            // A listed column whose field is not in the query is left out, so the result can be
            // shorter than the grid's list.
            if (field == nullptr)
                continue;
            describe(field->index(), gc.title, gc.width, gc.visible);
        }
    }
    return out;
}

TF_Listagem5::TF_Listagem5(QObject* owner) : TF_Relatorio_Default5(owner, true) {
    setObjectName(QStringLiteral("F_Listagem5"));
    F_Listagem5 = this;
}

TF_Listagem5::~TF_Listagem5() = default;

void TF_Listagem5::CriaRelatorio(ui::DBGrid* grid, report::GridForm form) {
    if (grid == nullptr || grid->dataSource() == nullptr)
        return;
    setQuery(grid->dataSource());
    for (const report::ListingColumn& c :
         report::listingColumns(report::Generation::Fifth, form, colunasDaGrade(*grid)))
        addColumn(c);
}

}  // namespace quaro
