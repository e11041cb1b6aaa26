/*
 * Builds the fixed layout of an accounting inconsistencies report in a definition the caller
 * supplies; it reads no data itself. Page setup comes first because the printable width derived
 * from it places the rules and the page number. The page header then carries title, company,
 * period and column captions, the detail band binds one row's fields by column name, and the
 * footer shows system name, print date and page. Captions and detail fields repeat the same
 * positions, so a column has to be moved in both.
 */
#include "InconsistenciaRelatorio.h"

namespace quaro {

void montaRelatorioInconsistencias(report::ReportDefinition& d) {
    using namespace report;
    namespace n = nomes_relatorio_inconsistencia;
    d.title = QStringLiteral("Relação Inconsistências Contabilização");
    d.page = PageSetup{};
    // The margins are a quarter inch at the top and sides and three quarters at the bottom, in
    // millimetres. They are set before w is taken below.
    d.page.topMm = d.page.leftMm = d.page.rightMm = 6.35;
    d.page.bottomMm = 19.05;
    d.font = fontOf(QStringLiteral("Arial"), 8);
    const double w = d.page.printableWidth();
    // Works on a copy and returns it, so it can wrap an element inside add(). It sets hasFont
    // together with the font; the detail elements do not pass through it.
    auto font = [](Element e, double points, bool bold = false, bool italic = false) {
        e.font = fontOf(QStringLiteral("Arial"), points, bold, italic);
        e.hasFont = true;
        return e;
    };

    Band header(BandKind::PageHeader);
    header.name = QStringLiteral("ppHeaderBand1");
    header.height = 38.1;
    header.add(
        font(label(n::titulo, QRectF(0, 1, w, 7), QStringLiteral("Relação Inconsistências Contabilização"),
                   Qt::AlignRight | Qt::AlignTop),
             14, true));
    header.add(hline(QStringLiteral("ppLine1"), 0, 10, w));
    header.add(font(
        label(QStringLiteral("ppLabelEmpresaTitulo"), QRectF(0, 12, 17, 4.5), QStringLiteral("Empresa:")), 9,
        false, true));
    // This label and the period's start out as "-". Their names come from the shared constants, as
    // do those of the title and the description, while the other elements are named by literals
    // here.
    header.add(font(label(n::empresa, QRectF(18, 12, 170, 4.5), QStringLiteral("-")), 9, false, true));
    header.add(font(
        label(QStringLiteral("ppLabelPeriodoTitulo"), QRectF(0, 18, 17, 4.5), QStringLiteral("Período:")), 9,
        false, true));
    header.add(font(label(n::periodo, QRectF(18, 18, 170, 4.5), QStringLiteral("-")), 9, false, true));
    header.add(hline(QStringLiteral("ppLine2"), 0, 25, w));
    // Each x, width and alignment matches the detail field below it: "Chave" takes 31.0 and 17.5,
    // right-aligned, in both places.
    const struct {
        const char* text;
        double x, width;
        Qt::Alignment align;
    } captions[] = {{"Empresa", 0.5, 11.1, Qt::AlignRight},   {"Data", 13.2, 17.0, Qt::AlignLeft},
                    {"Chave", 31.0, 17.5, Qt::AlignRight},    {"Espécie", 49.2, 36.0, Qt::AlignLeft},
                    {"Documento", 86.5, 20.6, Qt::AlignLeft}, {"Descrição", 108.0, 85.5, Qt::AlignLeft}};
    int i = 0;
    // The counter rises before use, so the names run from ppLabelColuna1 to ppLabelColuna6.
    for (const auto& c : captions)
        header.add(font(label(QStringLiteral("ppLabelColuna%1").arg(++i), QRectF(c.x, 30, c.width, 4),
                              QString::fromUtf8(c.text), c.align | Qt::AlignTop),
                        8));
    header.add(hline(QStringLiteral("ppLine3"), 0, 35, w));
    d.pageHeader = header;

    // A reference into d, so elements are added to whatever the band already holds, whereas header
    // and footer are built apart and replace the old ones.
    Band& detail = d.detail;
    detail.name = QStringLiteral("ppDetailBand1");
    detail.height = 3.7;
    detail.add(dataField(QStringLiteral("ppDBTextEmpresa"), QRectF(0.5, 0, 11.1, 3.7),
                         QStringLiteral("CODIGO_EMPRESA"), Qt::AlignRight | Qt::AlignTop));
    Element data =
        dataField(QStringLiteral("ppDBTextData"), QRectF(13.2, 0, 17.0, 3.7), QStringLiteral("DATA"));
    // Set on a local element because add() comes after it; the other fields need no format and are
    // added directly.
    data.format = QStringLiteral("dd/MM/yyyy");
    detail.add(data);
    detail.add(dataField(QStringLiteral("ppDBTextChave"), QRectF(31.0, 0, 17.5, 3.7), QStringLiteral("CHAVE"),
                         Qt::AlignRight | Qt::AlignTop));
    detail.add(
        dataField(QStringLiteral("ppDBTextEspecie"), QRectF(49.2, 0, 36.0, 3.7), QStringLiteral("ESPECIE")));
    detail.add(dataField(QStringLiteral("ppDBTextDocumento"), QRectF(86.5, 0, 20.6, 3.7),
                         QStringLiteral("DOCUMENTO")));
    detail.add(memo(n::descricao, QRectF(108.0, 0, 85.5, 3.7), QStringLiteral("DESCRICAO_ERRO")));

    Band footer(BandKind::PageFooter);
    footer.name = QStringLiteral("ppFooterBand1");
    footer.height = 5.0;
    footer.add(hline(QStringLiteral("ppLine4"), 0, 0.2, w));
    footer.add(font(label(QStringLiteral("ppLabelSistema"), QRectF(0, 1, 80, 4),
                          QStringLiteral("Quaro - Sistemas Corporativos - RB")),
                    9));
    footer.add(
        font(label(QStringLiteral("ppLabelEmissao"), QRectF(95, 1, 15, 4), QStringLiteral("Emissão:")), 9));
    footer.add(font(systemValue(QStringLiteral("ppSystemVariableData"), QRectF(110, 1, 30, 4),
                                SystemValueKind::PrintDate),
                    9));
    // Measured back from the right edge: the caption ends at w - 20, where the page number begins,
    // and the number is right-aligned to w. Both follow a change of margins, unlike the fixed
    // positions to their left.
    footer.add(
        font(label(QStringLiteral("ppLabelPagina"), QRectF(w - 30, 1, 10, 4), QStringLiteral("Pag.:")), 9));
    footer.add(font(systemValue(QStringLiteral("ppSystemVariablePagina"), QRectF(w - 20, 1, 20, 4),
                                SystemValueKind::PageNumber, Qt::AlignRight | Qt::AlignTop),
                    9));
    d.pageFooter = footer;
}

}  // namespace quaro
