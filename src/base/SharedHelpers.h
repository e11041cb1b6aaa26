#pragma once
// Small free-standing routines the windows share: server clock, session user and company, single
// values and configuration, sequences, the state registration checker, change detection. Each
// routine that touches the database runs one statement on a private query over "Data_Base" and
// opens no transaction.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Query;
}

namespace quaro {

QDateTime DataHoraServidor();
QString UsuarioBanco();
QVariant EmpresaAtual();  // integer company code, 0 when the session has none
QString NomeEmpresa(double codigoEmpresa);
std::optional<QImage> LogotipoEmpresa();  // never fails: nothing instead of an error
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicaoExtra, const QVariant& valorChave);
QVariant LeConfiguracao(const QString& campo);
double ProximoSequencial(const QString& sequencia);
int EntidadeAtiva(double idEntidade);
int ConsisteInscricao(const QString& inscricao, const QString& uf);
bool RegistroAlterado(db::Query* query);
QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substituto);
QVariant Iif(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);

// Reads and deletes the host's connection parameters ("*BDE*" rows of the hand-off table).
QString LeParametrosSessao();

// The file name the registration checker is loaded by; tests point it elsewhere.
void setInscricaoLibraryName(const QString& name);

// Variant to boolean as the module's scripts convert it; throws db::Error when it cannot.
bool variantToBool(const QVariant& value);

}  // namespace quaro
