/*
 * Assembles the printed report of rural properties as bands of elements placed in millimetres, in
 * one of three layouts. montaRelatorioPropriedades empties the definition it receives and fills in
 * page, header, footer, producer group and detail. Layout 1 prints one line per property; 2 and 3
 * print a block of caption and value pairs taken from static tables, with the facilities added in
 * 3. Captions are translated while the report is built, so a change of language needs a new build.
 * The blocks' vertical positions are chained constants that depend on the number of rows in the
 * tables.
 */
#include "PropertyReportLayouts.h"

#include "report/Layout.h"
#include "ui/LanguageDispatcher.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace quaro {

namespace {

using namespace report;
namespace n = nomes_relatorio_propriedade;

// The report's captions are the report window's texts, in the clerk's language.
QString texto(const char* fonte) {
    return ui::tr("TF_RPropriedadeRural", fonte);
}

// The captions the report's statement writes into its values ("Sim", "Criação", ...), in the
// clerk's language; any other value (names, numbers, free texts) as it is. A dead animal's other
// destination reads "Outros - " and the text typed for it.
QString legivel(const QString& valor) {
    // A value is translated only when it equals an entry as a whole, so a longer text that merely
    // contains "Manual" stays as it is. The entries are UTF-8, hence fromUtf8 for the accented
    // ones.
    static const char* const legendas[] = {
        "Sim",    "Não",      "Criação",   "Confinamento", "Intensivo", "Semi-Intensivo", "Extensivo",
        "Manual", "Mecânica", "Herbicida", "Outros",       "Cremação",  "Enterramento"};
    for (const char* legenda : legendas)
        if (valor == QString::fromUtf8(legenda))
            return texto(legenda);
    // Only the word is exchanged: mid(6) keeps the separator and the typed text, so "Outros -
    // Vala" becomes the translated word followed by " - Vala".
    const QString outros = QStringLiteral("Outros - ");
    if (valor.startsWith(outros))
        return texto("Outros") + valor.mid(QStringLiteral("Outros").size());
    return valor;
}

// The producer range line the statement writes ("Pecuarista :   < Todos >", "... até ..."): its
// words in the clerk's language around the producers' codes and names (upper case).
QString intervaloLegivel(const QString& valor) {
    // The prefix is exchanged only at the start of the line, while the other two phrases are
    // replaced wherever they stand. replace is case sensitive by default, so " ATÉ " inside an
    // upper case name is left alone.
    QString s = valor;
    const QString prefixo = QStringLiteral("Pecuarista :   ");
    if (s.startsWith(prefixo))
        s = texto("Pecuarista :   ") + s.mid(prefixo.size());
    s.replace(QStringLiteral(" até "), texto(" até "));
    s.replace(QStringLiteral("< Todos >"), texto("< Todos >"));
    return s;
}

// Comes to 197.3 mm. The 6.35 is the left and right margin that montaRelatorioPropriedades sets,
// so the two have to change together.
constexpr double kLargura = 210.0 - 2 * 6.35;  // printable width of the A4 portrait page
// Captions and values are 4 mm high, which leaves 0.5 mm between rows.
constexpr double kLinha = 4.5;                 // row step of the detail block

// Styles a copy, so the returned element is the one to add; the argument a caller passes in keeps
// its old font.
Element fonte(Element e, double points, bool bold = false, bool italic = false) {
    e.font = fontOf(QStringLiteral("Arial"), points, bold, italic);
    e.hasFont = true;
    return e;
}

// A caption (right-aligned, 9 point) and its value (8 point) on one row of the block.
struct Par {
    // Kept as source text and translated in adicionaLinhas, so the static tables of pairs do not
    // hold on to the language of the first report.
    const char* legenda;
    // Field of the report's data; the names of the caption and value elements are derived from it
    // as well.
    const char* campo;
    double x;            // left edge of the caption
    double largLegenda;  // caption width; the value starts 1 mm after it
    double largValor;
};

// One row of pairs, with y measured from the top of the detail band.
struct Linha {
    double y;
    std::vector<Par> pares;
};

// Rows 1 to 6 of the block: identification, address, registration and distances.
const std::vector<Linha>& linhasGerais() {
    // A pair takes caption + 1 + value, and the pairs at the right edge add up to the printable
    // width: "Nro:" at 141 gives 141 + 20 + 1 + 35.3 = 197.3. When a caption width changes, its
    // value width has to give way by the same amount.
    static const std::vector<Linha> linhas{
        {1.0, {{"Nome:", "Nome_Propriedade", 0, 40, 156.3}}},
        {1.0 + kLinha, {{"Endereço:", "Endereço", 0, 40, 99}, {"Nro:", "Número", 141, 20, 35.3}}},
        {1.0 + 2 * kLinha, {{"Bairro:", "Bairro", 0, 40, 99}}},
        {1.0 + 3 * kLinha,
         {{"Cidade:", "Cidade", 0, 40, 70}, {"UF:", "UF", 112, 10, 10}, {"Cep:", "CEP", 134, 27, 35.3}}},
        {1.0 + 4 * kLinha,
         {{"Inscrição Produtor:", "Inscrição Produtor", 0, 40, 57}, {"Telefone:", "Telefone", 99, 40, 57.3}}},
        {1.0 + 5 * kLinha,
         {{"Distância Asfaltada:", "Distancia Asfalto", 0, 40, 24},
          {"Distância Terra:", "Distância Terra", 66, 40, 24},
          {"Distância Total:", "Distancia KM", 132, 40, 24.3}}},
    };
    return linhas;
}

// Rows 7 and 8: the two texts that grow with their content.
constexpr double kYRoteiro = 1.0 + 6 * kLinha;
// With six rows above, the first text starts at 1 + 6 * 4.5 = 28 and this one at 32.5, which puts
// the rows after it at 37. These are positions for texts of one line each.
constexpr double kYObservacao = kYRoteiro + kLinha;
constexpr double kAlturaMemo = 4.0;

// Row 9: what follows the texts, two pairs a row.
constexpr double kYComplementares = kYObservacao + kLinha;
const std::vector<Linha>& linhasComplementares() {
    static const std::vector<Linha> linhas = [] {
        // Eight rows, and kYInstalacoes counts on exactly that with its 8 * kLinha. A row added
        // here needs that factor raised too, or the facilities of layout 3 and the closing rule
        // would be printed over it.
        const std::vector<std::vector<Par>> pares{
            {{"Alíquota Desconto:", "ALIQUOTA_FUNRURAL", 0, 40, 57},
             {"Habilitada U.E.:", "HABILITADO_UE", 99, 40, 57.3}},
            {{"NIRF:", "NIRF", 0, 40, 57}, {"INCRA:", "INCRA", 99, 40, 57.3}},
            {{"Área:", "AREA_PROPRIEDADE", 0, 40, 57},
             {"Tipo Estabelecimento:", "TIPO_ESTABELECIMENTO", 99, 40, 57.3}},
            {{"Latitude:", "LATITUDE", 0, 40, 57}, {"Longitude:", "LONGITUDE", 99, 40, 57.3}},
            {{"Município Próximo:", "MUNICIPIO_PROXIMO", 0, 40, 57},
             {"Classificação Produtor:", "CLASSIFICACAO_PRODUTOR", 99, 40, 57.3}},
            // The long ones take the whole row.
            {{"Acesso a Propriedade:", "ACESSO_PROPRIEDADE", 0, 40, 156.3}},
            {{"Cad Ambiental Rural:", "NUMERO_CAR", 0, 40, 156.3}},
            {{"N. Título Propriedade:", "NUMERO_TITULO", 0, 40, 57}},
        };
        std::vector<Linha> out;
        // The rows take their places by order alone: 37, 41.5 and so on to 68.5 for the eighth, so
        // inserting one in the middle moves the later ones down.
        double y = kYComplementares;
        for (const auto& p : pares) {
            out.push_back({y, p});
            y += kLinha;
        }
        return out;
    }();
    return linhas;
}

// Row 10, layout 3 only: the facilities and the kind of exploitation, three pairs a row.
constexpr double kYInstalacoes = kYComplementares + 8 * kLinha;
const std::vector<Linha>& linhasInstalacoes() {
    static const std::vector<Linha> linhas = [] {
        // Divides the row into thirds of 66 mm: 50 for the caption, 1 between and 14 for the value
        // make 65, which leaves 1 mm before the next pair.
        const auto tres = [](const char* a, const char* ca, const char* b, const char* cb, const char* c,
                             const char* cc) {
            return std::vector<Par>{{a, ca, 0, 50, 14}, {b, cb, 66, 50, 14}, {c, cc, 132, 50, 15.3}};
        };
        // Rows that do not fit the three-part pattern are written out. The four kinds of cattle
        // exploitation share a row by splitting the middle third: "Recria:" ends at 66 + 17 + 1 +
        // 14 = 98 and "Engorda:" starts at 99.
        const std::vector<std::vector<Par>> pares{
            tres("Curral de Apartação:", "CURRAL_APARTACAO", "Depósito de Dejetos:", "DEJETOS",
                 "Farmácia Veterinária:", "FARMACIA_VETERINARIA"),
            tres("Embarcadouro:", "EMBARCADOURO", "Suinocultura:", "SUINOCULTURA",
                 "Fábrica de Ração:", "FABRICA_RACAO"),
            tres("Conchos p/ Suplementação:", "CONCHOS", "Brete de Contentação:", "BRETE_CONTENTACAO",
                 "Escritório:", "ESCRITORIO"),
            tres("Depósito para Insumos:", "INSUMOS", "Instalação para Confinamento:",
                 "INSTALACAO_CONFINAMENTO", "Coletores de Lixo:", "COLETORES_LIXO"),
            tres("Silos:", "SILOS", "Balança:", "BALANCA", "Avicultura:", "AVICULTURA"),
            {{"Máquinas e Equipamentos:", "MAQUINAS_EQUIPAMENTO", 0, 50, 14}},
            {{"Cria:", "PECUARIA_CRIA", 0, 50, 14},
             {"Recria:", "PECUARIA_RECRIA", 66, 17, 14},
             {"Engorda:", "PECUARIA_ENGORDA", 99, 17, 14},
             {"Leite:", "PECUARIA_LEITE", 132, 50, 15.3}},
            {{"Criação e Alimentação:", "CRIACAO_ALIMENTACAO", 0, 50, 146.3}},
            {{"Pastagem:", "PASTAGEM", 0, 50, 146.3}},
            {{"Tipos de Aguada:", "TIPOS_AGUADA", 0, 50, 146.3}},
            {{"Tipos de Roçada:", "TIPOS_ROCADA", 0, 50, 47},
             {"Destino Animais Mortos:", "DESTINO_ANIMAL_MORTO", 99, 40, 57.3}},
        };
        std::vector<Linha> out;
        // Continues at 73, directly below the eight complementary rows.
        double y = kYInstalacoes;
        for (const auto& p : pares) {
            out.push_back({y, p});
            y += kLinha;
        }
        return out;
    }();
    return linhas;
}

// Turns each pair into two elements named after its field, so a field listed twice in one band
// would give two elements the same name.
void adicionaLinhas(Band& band, const std::vector<Linha>& linhas) {
    for (const Linha& l : linhas)
        for (const Par& p : l.pares) {
            const QString campo = QString::fromUtf8(p.campo);
            // Caption and value share the row's top and stand on its bottom, so that the two sizes
            // of type share one baseline.
            band.add(fonte(label(n::legenda(campo), QRectF(p.x, l.y, p.largLegenda, 4), texto(p.legenda),
                                 Qt::AlignRight | Qt::AlignBottom),
                           9));
            Element valor = dataField(n::valor(campo), QRectF(p.x + p.largLegenda + 1, l.y, p.largValor, 4),
                                      campo, Qt::AlignLeft | Qt::AlignBottom);
            // Has to be set before the next line, because fonte copies the element and the copy is
            // what enters the band.
            valor.shownAs = legivel;
            band.add(fonte(valor, 8));
        }
}

// For texts that may run over several lines: the caption is aligned to the top so that it stays
// beside the first line. The value starts 0.2 mm lower because its smaller type would otherwise
// sit higher than the caption. No shownAs is set, so free text is printed as typed.
void adicionaTexto(Band& band, double y, const char* legenda, const QString& campo) {
    band.add(fonte(
        label(n::legenda(campo), QRectF(0, y, 40, 4), texto(legenda), Qt::AlignRight | Qt::AlignTop), 9));
    band.add(fonte(memo(n::valor(campo), QRectF(41, y + 0.2, kLargura - 41, kAlturaMemo), campo), 8));
}

Band cabecalho(int layout) {
    // Indexed by layout - 1, so layout must be 1, 2 or 3; another number would read outside the
    // array.
    static const char* const titulos[] = {"Propriedades Rurais - Dados Gerais",
                                          "Propriedades Rurais - Dados Gerais e Complementares",
                                          "Propriedades Rurais - Todas as Informações"};
    Band header(BandKind::PageHeader);
    header.name = QStringLiteral("ppHeaderBand1");
    // Layout 1 needs the extra height for its column captions at 24.4 and the rule at 29.6; the
    // others end below the rule at 22.4.
    header.height = layout == 1 ? 30.7 : 24.1;
    header.add(imageElement(n::logo, QRectF(0, 0, 43.9, 14.3)));
    header.add(fonte(label(n::titulo, QRectF(46, 3, kLargura - 46, 9), texto(titulos[layout - 1]),
                           Qt::AlignRight | Qt::AlignVCenter),
                     layout == 1 ? 16 : 13, true));
    header.add(hline(QStringLiteral("ppLineCabecalho1"), 0, 15.3, kLargura));
    Element intervalo =
        dataField(n::intervalo, QRectF(0, 16.6, kLargura, 5), QStringLiteral("INTERVALO_PECUARISTA"));
    intervalo.shownAs = intervaloLegivel;
    header.add(fonte(intervalo, 10, true, true));
    header.add(hline(QStringLiteral("ppLineCabecalho2"), 0, 22.4, kLargura));
    if (layout == 1) {
        // The column captions of the one-line detail, above their values.
        const struct {
            // Positions, widths and alignments repeat those in detalheEmLinha, which prints the
            // values below; a column moved in one place has to be moved in the other.
            const char* texto;
            const char* campo;
            double x, largura;
            Qt::Alignment alinhamento;
        } colunas[] = {{"Inscrição Produto", "Inscrição Produtor", 0, 27.0, Qt::AlignLeft},
                       {"Nome", "Nome_Propriedade", 28.3, 66.1, Qt::AlignLeft},
                       {"Cidade", "Cidade", 96.6, 69.1, Qt::AlignLeft},
                       {"UF", "UF", 167.5, 7.0, Qt::AlignLeft},
                       {"Distância KM", "Distancia KM", 175.4, 22.0, Qt::AlignRight}};
        // A caption longer than its column in the clerk's language ("State" over "UF") takes the
        // gap up to the next column.
        for (size_t i = 0; i < std::size(colunas); ++i) {
            const auto& c = colunas[i];
            // The font is applied before the width is measured below, since textWidthMm depends on
            // it.
            Element legenda =
                fonte(label(n::legenda(QString::fromUtf8(c.campo)), QRectF(c.x, 24.4, c.largura, 4),
                            texto(c.texto), c.alinhamento | Qt::AlignTop),
                      9);
            // The last column has no neighbour, so its limit is the edge of the printable width.
            const double ate = i + 1 < std::size(colunas) ? colunas[i + 1].x : kLargura;
            // Only left-aligned captions are widened, because widening a right-aligned one would
            // move its text away from its column. "UF" has 7 mm and reaches at most 175.4 - 167.5
            // = 7.9: a caption measuring 7.5 gets 7.7, one measuring 12 stops at 7.9. The inner
            // max keeps the upper limit from falling below c.largura, which std::clamp requires.
            if (c.alinhamento & Qt::AlignLeft)
                legenda.rect.setWidth(std::clamp(textWidthMm(legenda.text, legenda.font) + 0.2, c.largura,
                                                 std::max(c.largura, ate - c.x)));
            header.add(legenda);
        }
        header.add(hline(QStringLiteral("ppLineCabecalho3"), 0, 29.6, kLargura, 0.1));
    }
    return header;
}

Band rodape() {
    Band footer(BandKind::PageFooter);
    footer.name = QStringLiteral("ppFooterBand1");
    // All pieces stand on one line at set positions and, unlike the header's captions, are not
    // measured. A translation of "Usuário:" has 14 mm before the user's name begins at 66.
    footer.height = 5.0;
    footer.add(hline(QStringLiteral("ppLineRodape"), 0, 0.3, kLargura));
    footer.add(
        fonte(label(QStringLiteral("ppLabelSistema"), QRectF(0, 1, 45, 4), texto("BRAVENNA Software")), 9));
    footer.add(
        fonte(label(QStringLiteral("ppLabelUsuarioTitulo"), QRectF(52, 1, 14, 4), texto("Usuário:")), 9));
    footer.add(fonte(label(n::usuario, QRectF(66, 1, 50, 4), QString()), 9));
    footer.add(fonte(label(QStringLiteral("ppLabelEmissao"), QRectF(118, 1, 15, 4), texto("Emissão:")), 9));
    Element emissao = systemValue(n::emissao, QRectF(133, 1, 27, 4), SystemValueKind::PrintDateTime);
    emissao.format = QStringLiteral("dd/MM/yy hh:mm");
    footer.add(fonte(emissao, 9));
    footer.add(fonte(label(QStringLiteral("ppLabelPagina"), QRectF(165, 1, 14, 4), texto("Página:")), 9));
    footer.add(fonte(systemValue(n::pagina, QRectF(179, 1, kLargura - 179, 4), SystemValueKind::PageNumber,
                                 Qt::AlignRight | Qt::AlignTop),
                     9));
    return footer;
}

// A group lasts as long as PECUARISTA keeps its value, so the rows must arrive sorted by producer
// or the same one would be headed several times.
Group grupoPecuarista(int layout) {
    Group g;
    g.name = QStringLiteral("ppGroupPecuarista");
    g.fieldName = QStringLiteral("PECUARISTA");
    g.header.name = QStringLiteral("ppGroupHeaderBand1");
    g.header.height = 8.0;
    Element caixa = frame(n::caixaPecuarista, QRectF(0, 1, kLargura, 6), 0.2);
    g.header.add(caixa);
    // The caption keeps its 22 mm unless the language needs more ("Cattle producer"); the name
    // follows it.
    Element legenda = fonte(label(QStringLiteral("ppLabelPecuarista"), QRectF(2, 1.5, 22, 5),
                                  texto("Pecuarista"), Qt::AlignLeft | Qt::AlignVCenter),
                            10);
    // At the usual 22 mm the name starts at 2 + 22 + 1 = 25. A caption measuring 27 is given 27.5,
    // moving the name to 30.5 and narrowing it by the same 5.5 mm, so its right end stays 2 mm
    // inside the frame.
    legenda.rect.setWidth(std::max(legenda.rect.width(), textWidthMm(legenda.text, legenda.font) + 0.5));
    const double xNome = legenda.rect.right() + 1;
    g.header.add(legenda);
    g.header.add(fonte(dataField(n::pecuarista, QRectF(xNome, 1.5, kLargura - xNome - 2, 5),
                                 QStringLiteral("PECUARISTA"), Qt::AlignLeft | Qt::AlignVCenter),
                       10, true));
    g.footer.name = QStringLiteral("ppGroupFooterBand1");
    // Layout 1 runs the producers on down the page and separates them with a rule. In the block
    // layouts each producer starts a new page, so the footer has nothing to separate and is hidden
    // with no height.
    if (layout == 1) {
        g.keepTogether = true;
        g.footer.height = 2.0;
        g.footer.add(hline(n::fimDoGrupo, 0, 0.8, kLargura));
    } else {
        g.newPagePerGroup = true;
        g.footer.height = 0;
        g.footer.visible = false;
    }
    return g;
}

void detalheEmLinha(Band& detail) {
    // Equal to the height of the values, so the lines follow each other without a gap.
    detail.height = 3.7;
    const struct {
        const char* campo;
        double x, largura;
        Qt::Alignment alinhamento;
    } colunas[] = {{"Inscrição Produtor", 0, 27.0, Qt::AlignLeft},
                   {"Nome_Propriedade", 28.3, 66.1, Qt::AlignLeft},
                   {"Cidade", 96.6, 69.1, Qt::AlignLeft},
                   {"UF", 167.5, 7.0, Qt::AlignLeft},
                   {"Distancia KM", 175.4, 22.0, Qt::AlignRight}};
    // No shownAs is set, so these values are printed as they come from the data, without the
    // translation the block layouts apply.
    for (const auto& c : colunas) {
        const QString campo = QString::fromUtf8(c.campo);
        detail.add(fonte(
            dataField(n::valor(campo), QRectF(c.x, 0, c.largura, 3.7), campo, c.alinhamento | Qt::AlignTop),
            8));
    }
}

void detalheEmBloco(Band& detail, int layout) {
    adicionaLinhas(detail, linhasGerais());
    adicionaTexto(detail, kYRoteiro, "Roteiro:", QStringLiteral("Roteiro"));
    adicionaTexto(detail, kYObservacao, "Observação:", QStringLiteral("Observação"));
    adicionaLinhas(detail, linhasComplementares());
    // Where the block ends in layout 2: the facilities' starting position, 73, is also the bottom
    // of the rows before them.
    double fim = kYInstalacoes;
    if (layout == 3) {
        adicionaLinhas(detail, linhasInstalacoes());
        // Eleven rows of facilities end at 73 + 11 * 4.5 = 122.5; the count is read from the
        // table, so added rows are followed automatically.
        fim = kYInstalacoes + double(linhasInstalacoes().size()) * kLinha;
    }
    // A thin rule closes the record; it moves down with everything the texts pushed.
    detail.add(hline(n::fimDoRegistro, 0, fim - 0.5, kLargura, 0.1, Qt::DotLine));
    // The larger value wins, so the closing rule stays inside the band: layout 2 keeps 73.6 over
    // 73, while layout 3 takes 122.5 over 118.
    detail.height = std::max(layout == 3 ? 118.0 : 73.6, fim);
}

}  // namespace

// Starting from an empty definition keeps a second call from adding another producer group to the
// first. It also discards whatever the caller had put into d, so further settings belong after
// this call.
void montaRelatorioPropriedades(ReportDefinition& d, int layout) {
    d = ReportDefinition{};
    d.title = texto("Relação de Propriedades Rurais");
    d.page.topMm = d.page.leftMm = d.page.rightMm = 6.35;
    d.page.bottomMm = 11.43;
    d.font = fontOf(QStringLiteral("Arial"), 8);
    d.pageHeader = cabecalho(layout);
    d.pageFooter = rodape();
    d.groups.push_back(grupoPecuarista(layout));
    d.detail.name = QStringLiteral("ppDetailBand1");
    // Anything other than 1 takes the block form, and detalheEmBloco itself tells 2 from 3.
    if (layout == 1)
        detalheEmLinha(d.detail);
    else
        detalheEmBloco(d.detail, layout);
}

}  // namespace quaro
