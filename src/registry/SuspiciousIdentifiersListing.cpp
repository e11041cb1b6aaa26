/*
 * Checks the identifiers of the registered properties while a listing reads them, and sets up the
 * listing that shows the findings. The data source keeps two positions: the query's current
 * property and an index into that property's findings. Moving on uses up the findings first and
 * then advances the query to the next property that has some. Half of a row's fields come from the
 * finding and half from the query row, so the two positions must always belong to the same
 * property.
 */
#include "SuspiciousIdentifiersListing.h"

#include "forms/U_Listagem5.h"
#include "ui/Desktop.h"
#include "ui/LanguageDispatcher.h"

namespace quaro::registry {
namespace {

constexpr const char* kContexto = "Identificadores";

}  // namespace

// procura() and value() read these columns by position, 0 for the id up to 8 for the longitude, so
// a change in the select order must be made there too. The outer joins keep properties without a
// matching postcode; their UF and municipality code are null.
QStringList propriedadesParaConferencia() {
    // Ordered as the property list is, producer then property name, so the engine reads it along
    // the same indexes and the first rows come out at once.
    return {
        QStringLiteral(
            "SELECT /*PRG# 3397*/ P.ID_PROPRIEDADE_RURAL, E.NOME PECUARISTA, P.DESCRICAO NOME, C.UF,"),
        QStringLiteral("C.CODIGO_MUNICIPIO_IBGE, P.NUMERO_CAR, P.NIRF, P.LATITUDE, P.LONGITUDE"),
        QStringLiteral("FROM QUARO_PEC.PROPRIEDADE_RURAL P, QUARO_VEN.ENTIDADE E, QUARO_FIN.CEP CEP, "
                       "QUARO_FIN.CIDADE C"),
        QStringLiteral("WHERE E.ID_ENTIDADE = P.ID_ENTIDADE AND P.CEP = CEP.CEP(+) AND CEP.CODIGO_CIDADE = "
                       "C.ID_CIDADE(+)"),
        QStringLiteral("ORDER BY E.NOME, P.DESCRICAO")};
}

IdentificadoresSuspeitos::IdentificadoresSuspeitos() {
    query_.setSql(propriedadesParaConferencia());
}

IdentificadoresSuspeitos::~IdentificadoresSuspeitos() = default;

// The municipality table is fetched once and kept for later passes. Closing and reopening runs the
// query again, so a second pass sees current data and the count of properties read starts from
// zero.
bool IdentificadoresSuspeitos::first() {
    if (municipios_ == nullptr)
        municipios_ = tabelaDeMunicipios();
    query_.close();
    query_.open();
    query_.first();
    lidas_ = 0;
    return procura();
}

// With two findings, the index goes from 0 to 1 and stays on the same property; the next call
// reaches 2, the size, and moves the query. That step is needed because procura() starts by
// checking the current row, and would otherwise find the same property again.
bool IdentificadoresSuspeitos::next() {
    if (++atual_ < achados_.size())
        return true;
    query_.next();
    return procura();
}

// Returns without advancing, so the query still stands on the property whose findings were
// collected.
bool IdentificadoresSuspeitos::procura() {
    const auto texto = [this](int coluna) { return query_.field(coluna).asString(); };
    for (; !query_.eof(); query_.next()) {
        ++lidas_;
        IdentificadoresDaPropriedade p;
        p.uf = texto(3);
        // A null municipality code, as when the postcode has no match, is passed to the check as
        // 0.
        p.municipio = query_.field(4).isNull() ? 0 : int(query_.field(4).asFloat());
        p.car = texto(5);
        p.nirf = texto(6);
        p.latitude = texto(7);
        p.longitude = texto(8);
        const VereditosDaPropriedade v = verificaPropriedade(p, municipios_.get());
        achados_.clear();
        atual_ = 0;
        // Severities other than Invalid and Warning produce no row. One property can give up to
        // three, in the order CAR, NIRF/CIB, coordinates.
        const auto acha = [&](identifiers::Severity s, const char* campo, const QString& valor,
                              const QString& problema) {
            if (s == identifiers::Severity::Invalid || s == identifiers::Severity::Warning)
                achados_.push_back({ui::tr(kContexto, campo), valor, problema});
        };
        acha(v.car.severity, "CAR", p.car, textoCar(v.car));
        acha(v.nirf.severity, "NIRF/CIB", p.nirf, textoNirf(v.nirf));
        acha(v.coordenadas.severity, "Coordenadas", p.latitude + QStringLiteral(" / ") + p.longitude,
             textoCoordenadas(v.coordenadas));
        if (!achados_.empty())
            return true;
    }
    // With the findings empty, value() returns a null variant after the end instead of the last
    // property's data.
    achados_.clear();
    return false;
}

QVariant IdentificadoresSuspeitos::value(const QString& campo) const {
    if (achados_.empty() || atual_ >= achados_.size())
        return {};
    const Achado& a = achados_[atual_];
    if (campo == QLatin1String("CAMPO"))
        return a.campo;
    if (campo == QLatin1String("VALOR"))
        return a.valor;
    if (campo == QLatin1String("PROBLEMA"))
        return a.problema;
    if (campo == QLatin1String("ID_PROPRIEDADE_RURAL"))
        return query_.field(0).value();
    if (campo == QLatin1String("PECUARISTA"))
        return query_.field(1).value();
    if (campo == QLatin1String("NOME"))
        return query_.field(2).value();
    if (campo == QLatin1String("UF"))
        return query_.field(3).value();
    return {};
}

// The id goes through a double and is written in fixed notation without decimals, so 1234567 does
// not turn into exponent form.
QString IdentificadoresSuspeitos::displayText(const QString& campo) const {
    const QVariant v = value(campo);
    if (campo == QLatin1String("ID_PROPRIEDADE_RURAL") && !v.isNull())
        return QString::number(v.toDouble(), 'f', 0);
    return v.toString();
}

bool IdentificadoresSuspeitos::isNumeric(const QString& campo) const {
    return campo == QLatin1String("ID_PROPRIEDADE_RURAL");
}

std::unique_ptr<TF_Listagem5> criaListagemIdentificadoresSuspeitos(IdentificadoresSuspeitos& linhas) {
    auto listagem = std::make_unique<TF_Listagem5>();
    listagem->setTitle(ui::tr(kContexto, "Identificadores Suspeitos"));
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        bool cresce;  // long texts wrap and make their line taller
    } colunas[] = {
        {"ID_PROPRIEDADE_RURAL", "Código", 55, false},
        {"PECUARISTA", "Pecuarista", 165, false},
        {"NOME", "Propriedade Rural", 165, false},
        {"UF", "UF", 25, false},
        {"CAMPO", "Campo", 80, false},
        {"VALOR", "Valor", 205, true},
        {"PROBLEMA", "Problema", 255, true},
    };
    for (const auto& c : colunas) {
        report::ListingColumn coluna;
        coluna.fieldName = QString::fromLatin1(c.campo);
        coluna.title = ui::tr(kContexto, c.titulo);
        coluna.widthPx = c.largura;
        coluna.dataAlignment = linhas.isNumeric(coluna.fieldName) ? Qt::AlignRight : Qt::AlignLeft;
        coluna.titleAlignment = coluna.dataAlignment;
        listagem->addColumn(coluna);
        // The element changed is the last one in the detail band, so this has to come straight
        // after addColumn() for the same column.
        if (c.cresce)
            listagem->detailBand().elements.back().kind = report::ElementKind::Memo;
    }
    listagem->setDataSource(&linhas);
    return listagem;
}

// The rows are declared before the listing, which holds a pointer to them, so they are destroyed
// after it.
void ImprimeIdentificadoresSuspeitos(QWidget* dono) {
    IdentificadoresSuspeitos linhas;
    const std::unique_ptr<TF_Listagem5> listagem = criaListagemIdentificadoresSuspeitos(linhas);
    listagem->Preview(dono);
}

}  // namespace quaro::registry
