/*
 * Describes the postal code listing in one pass at construction: the query goes to the base, and
 * the report definition receives the title, a column header band and the detail band. The two
 * bands are tied only by geometry, since header captions and data fields repeat the same offsets
 * and widths.
 */
#include "U_Relatorio_Cep.h"

#include "report/ReportDefinition.h"
#include "ui/LanguageDispatcher.h"

namespace quaro {

namespace {
constexpr const char* kContexto = "TF_Relatorio_Cep";
}

TF_Relatorio_Cep::TF_Relatorio_Cep(QObject* owner, db::Query* Q_Cep) : TF_Relatorio_Default(owner) {
    using namespace report;
    setObjectName(QStringLiteral("F_Relatorio_Cep"));
    setQuery(Q_Cep);
    const QString cep = ui::tr(kContexto, "Cep");
    setTitle(cep);
    ReportDefinition& d = definition();
    d.title = cep;
    d.page = PageSetup{};  // A4 portrait, 10 mm margins
    const double largura = d.page.printableWidth();

    Band colunas{BandKind::ColumnHeader};
    colunas.name = QStringLiteral("ColumnHeaderBand1");
    colunas.height = 7;
    colunas.add(hline(QStringLiteral("QRShape3"), 0, 0.3, largura));
    colunas.add(label(QStringLiteral("QRLabel2"), QRectF(1, 1.5, 25, 4.5), cep));
    colunas.add(label(QStringLiteral("QRLabel3"), QRectF(30, 1.5, 120, 4.5), ui::tr(kContexto, "Cidade")));
    colunas.add(hline(QStringLiteral("QRShape4"), 0, 6.5, largura));
    d.columnHeader = colunas;

    d.detail.name = QStringLiteral("DetailBand1");
    d.detail.height = 5;
    // Left offset and width (1/25 and 30/120) match the header labels, so a column moves only if
    // both bands change. The field ends at 0.5 + 4.5 = 5, exactly the band's height.
    d.detail.add(dataField(QStringLiteral("QRDBText1"), QRectF(1, 0.5, 25, 4.5), QStringLiteral("CEP")));
    d.detail.add(dataField(QStringLiteral("QRDBText2"), QRectF(30, 0.5, 120, 4.5), QStringLiteral("CIDADE")));
}

}  // namespace quaro
