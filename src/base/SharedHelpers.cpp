/*
 * Offers small lookups and conversions, with most database reads going through singleRow, which
 * opens a query of its own and passes it to a reader that extracts the value. Readers that may
 * meet an empty result test isEmpty themselves and choose what a missing row returns. The other
 * routines call an external checker library, detect edited fields, replace text and convert
 * variants without that helper.
 */
#include "SharedHelpers.h"

#include "db/Errors.h"
#include "db/Field.h"
#include "db/Formats.h"
#include "db/Query.h"

#include <QLibrary>

namespace quaro {
namespace {

QString& inscricaoLibraryName() {
    // One static string shared by the checker and setInscricaoLibraryName; a new name takes effect
    // at the next load.
    static QString name = QStringLiteral("DllInscE32");
    return name;
}

// One statement on a private query, read through `read` while the query is open.
template <typename Read>
auto singleRow(const QStringList& sql, const std::vector<std::pair<QString, QVariant>>& params, Read read) {
    db::Query q;
    q.setSql(sql);
    for (const auto& [name, value] : params) q.setParam(name, value);
    q.open();
    // The plain auto return type copies the result out, which matters because q is destroyed on
    // return.
    return read(q);
}

}  // namespace

QDateTime DataHoraServidor() {
    return singleRow({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")}, {},
                     [](db::Query& q) { return q.fieldByName(QStringLiteral("Data")).asDateTime(); });
}

QString UsuarioBanco() {
    return singleRow({QStringLiteral("select user \"USER\" from dual")}, {},
                     [](db::Query& q) { return q.fieldByName(QStringLiteral("USER")).asString(); });
}

QVariant EmpresaAtual() {
    return singleRow(
        {QStringLiteral("select QUARO.PKG_QUARO.Get_Empresa EMPRESA from dual")}, {},
        [](db::Query& q) { return QVariant(int(q.fieldByName(QStringLiteral("EMPRESA")).asInteger())); });
}

QString NomeEmpresa(double codigoEmpresa) {
    // Zero and negative codes mean all companies and cost no query. A positive code without a row
    // gives an empty name.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    QString nome = singleRow(
        {QStringLiteral("select RAZAO_SOCIAL NOME from QUARO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")},
        {{QStringLiteral("empresa"), codigoEmpresa}}, [](db::Query& q) {
            return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("NOME")).asString();
        });
    // Only the letters a to z are raised, by subtracting 32; accented letters stay as they are, so
    // "Pão" becomes "PãO".
    for (QChar& c : nome)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return nome;
}

std::optional<QImage> LogotipoEmpresa() {
    try {
        const QByteArray bytes =
            singleRow({QStringLiteral("SELECT LOGOTIPO FROM QUARO_FIS.EMPRESA"),
                       QStringLiteral(" WHERE CODIGO_EMPRESA = QUARO.PKG_QUARO.GET_EMPRESA")},
                      {}, [](db::Query& q) {
                          return q.isEmpty() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull()
                                     ? QByteArray()
                                     : q.fieldByName(QStringLiteral("LOGOTIPO")).asBytes();
                      });
        QImage image;
        // A missing row, a null column and bytes that QImage cannot decode all end as nullopt.
        if (bytes.isEmpty() || !image.loadFromData(bytes))
            return std::nullopt;
        return image;
    } catch (const std::exception&) {
        return std::nullopt;  // the logo is decoration: a report prints without it
    }
}

QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicaoExtra, const QVariant& valorChave) {
    // Names and the condition come from the program, never from what a user typed.
    QStringList sql{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela +
                    QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the extra condition from escaping the key comparison: "A=1
    // OR B=2" is added as "AND (A=1 OR B=2)".
    if (!condicaoExtra.isEmpty())
        sql << QStringLiteral("AND (") + condicaoExtra + QLatin1Char(')');
    // The key is bound as text whatever its type. An invalid QVariant means that no row matched.
    return singleRow(sql, {{QStringLiteral("1"), db::valueToText(valorChave)}},
                     [](db::Query& q) { return q.isEmpty() ? QVariant() : q.field(0).value(); });
}

QVariant LeConfiguracao(const QString& campo) {
    // campo is both the selected text and the name looked up in the result, so pass a plain column
    // name, not an expression.
    return singleRow({QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM QUARO.CONFIG_QUARO")}, {},
                     [&](db::Query& q) { return q.isEmpty() ? QVariant() : q.fieldByName(campo).value(); });
}

// Each successful call uses up a sequence value, and a rollback does not give it back, so gaps in
// the numbers are normal.
double ProximoSequencial(const QString& sequencia) {
    const QString nome = sequencia.trimmed();
    try {
        return singleRow({QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")},
                         {},
                         [](db::Query& q) { return q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat(); });
    } catch (const db::Error& e) {
        // Only a sequence the database does not have is named as missing; any other failure (a
        // lost connection, a lock) is reported as what it is.
        if (e.message().contains(QLatin1String("ORA-02289")))
            throw db::Error(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
        throw;
    }
}

int EntidadeAtiva(double idEntidade) {
    return singleRow({QStringLiteral(" select ativa "), QStringLiteral("   from quaro_ven.entidade "),
                      QStringLiteral("  where id_entidade = :id_entidade ")},
                     {{QStringLiteral("id_entidade"), idEntidade}}, [](db::Query& q) {
                         // A missing entity gives 0, which the caller cannot tell from a stored 0.
                         return q.isEmpty() ? 0 : int(q.fieldByName(QStringLiteral("ativa")).asInteger());
                     });
}

int ConsisteInscricao(const QString& inscricao, const QString& uf) {
    // Only this exact upper-case word skips the library check and returns 0.
    if (inscricao == QStringLiteral("ISENTO"))
        return 0;
    QString numero = inscricao;
    // Only dots are removed: "12.345-6" reaches the library as "12345-6".
    numero.remove(QLatin1Char('.'));
    QLibrary library(inscricaoLibraryName());
    if (!library.load())
        throw db::Error(QStringLiteral("DllInscE32.Dll Checagem Inscrição Estadual não carregada"));
    using Entry = int (*)(const char*, const char*);
    auto entry = reinterpret_cast<Entry>(library.resolve("ConsisteInscricaoEstadual"));
    if (entry == nullptr) {
        // QLibrary's destructor does not unload, so each path after a successful load has to do it
        // explicitly.
        library.unload();
        throw db::Error(QStringLiteral(
            "Entrypoint Download não encontrado em DllInscE32.Dll Checagem Inscrição Estadual"));
    }
    // The byte arrays are named variables so that the pointers passed to the library stay valid
    // during the call.
    const QByteArray numero8 = numero.toLocal8Bit();
    const QByteArray uf8 = uf.toLocal8Bit();
    const int verdict = entry(numero8.constData(), uf8.constData());
    library.unload();
    return verdict;
}

void setInscricaoLibraryName(const QString& name) {
    inscricaoLibraryName() = name;
}

// Answers from the current row alone. Outside the Edit and Insert states, only a modified blob or
// memo field counts as a change.
bool RegistroAlterado(db::Query* query) {
    if (query == nullptr || !query->isActive() || query->isEmpty())
        return false;
    const db::DataSetState state = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        db::Field& f = query->field(i);
        const bool binary = f.dataType() == db::FieldType::Blob || f.dataType() == db::FieldType::Memo;
        if (binary) {
            if (f.isModified())
                return true;
        } else if (state == db::DataSetState::Edit) {
            // Values are compared as text with the old ones, so a field edited and then put back
            // counts as unchanged.
            if (db::valueToText(f.value()) != db::valueToText(f.oldValue()))
                return true;
        } else if (state == db::DataSetState::Insert) {
            // A new row has no earlier values to compare with, so one filled field is enough, even
            // if the program and not the user filled it.
            if (!f.isNull())
                return true;
        }
    }
    return false;
}

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substituto) {
    // An empty search text would match without moving the position forward, and the loop would
    // never end.
    if (procura.isEmpty())
        return texto;
    QString resultado;
    qsizetype from = 0;
    for (qsizetype at = texto.indexOf(procura, from); at >= 0; at = texto.indexOf(procura, from)) {
        resultado += QStringView(texto).mid(from, at - from);
        resultado += substituto;
        // The search resumes after the match in the original text, so inserted text is not
        // searched again: replacing "a" with "aa" in "aba" gives "aabaa".
        from = at + procura.size();
    }
    resultado += QStringView(texto).mid(from);
    return resultado;
}

bool variantToBool(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        throw db::Error(
            QStringLiteral("Não foi possível converter uma variante do tipo (Null) em (Boolean)"));
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::QString: {
            const QString text = value.toString().trimmed();
            if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
                return true;
            if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
                return false;
            // Text that is neither word is tried as a number, where zero is false and other values
            // are true.
            if (auto number = db::parseNumber(text))
                return *number != 0.0;
            throw db::Error(QStringLiteral("Não foi possível converter '%1' em (Boolean)").arg(text));
        }
        default:
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok)
                throw db::Error(QStringLiteral("Não foi possível converter a variante em (Boolean)"));
            return number != 0.0;
    }
}

QVariant Iif(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso) {
    // Both alternatives are already evaluated by the caller, so this does not guard an expression
    // that may fail. A null condition throws.
    return variantToBool(condicao) ? seVerdadeiro : seFalso;
}

QString LeParametrosSessao() {
    db::Query q;
    // In LIKE only % is a wildcard here, so the names must begin with the literal "*BDE*".
    q.setSql(QStringLiteral("select * from quaro.quaro_session where name like '*BDE*%' order by n_value"));
    q.open();
    QString texto;
    for (; !q.eof(); q.next()) {
        QString nome = q.fieldByName(QStringLiteral("name")).asString();
        nome.remove(QStringLiteral("*BDE*"));
        // A row named "*BDE*LANGUAGE" with value 2 becomes "LANGUAGE=2". Each line ends in CRLF,
        // the last one too, so splitting the text leaves an empty final piece that the caller has
        // to drop.
        texto += nome + QLatin1Char('=') + q.fieldByName(QStringLiteral("c_value")).asString() +
                 QStringLiteral("\r\n");
    }
    q.close();
    // The rows are deleted only after they have been read, and a second call then finds none of
    // them.
    db::Query apaga;
    apaga.setSql(QStringLiteral("delete quaro.quaro_session where name like '*BDE*%'"));
    apaga.execSql();
    return texto;
}

}  // namespace quaro
