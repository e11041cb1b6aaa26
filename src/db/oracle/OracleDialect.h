#pragma once
// Translation of the product's Oracle SQL into the SQL of the engine a session runs on. The module
// writes its statements exactly as they run on the product's Oracle server; this front end reads
// the Oracle dialect (lexing, parameters, outer joins, schema and package names, '' as NULL, ||
// with NULL, the built-ins, blocks, sequences, result names) once for every engine. What an engine
// spells differently is data in its EngineDialect (see docs/sqlite-notes.md).

#include "KeyCatalogue.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace db::oracle {

// What the translation needs to know of the database it translates for.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // Names arrive folded to upper case, dotted for schema objects ("QUARO_PEC.PROPRIEDADE_RURAL").
    virtual bool isTable(const QString& name) const = 0;     // table or view
    virtual bool isFunction(const QString& name) const = 0;  // registered function or procedure
    // The declared type of a table's column (names folded), for an engine whose columns take any
    // value: a value written to a NUMBER or DATE column, or a text column compared with a number,
    // is then converted as Oracle converts it. Unknown leaves it to the engine's own types.
    virtual ColumnType columnType(const QString& table, const QString& column) const {
        Q_UNUSED(table);
        Q_UNUSED(column);
        return ColumnType::Unknown;
    }
};

// How one engine writes the Oracle constructs whose spelling differs between engines. Templates
// take the translated arguments: "%*" all of them as written, "%N" the N-th, "%,N" a comma and
// the N-th when the call has one (optional arguments). The translator has no other knowledge of
// the engine.
struct EngineDialect {
    // Placeholder of the N-th distinct parameter: the prefix and N ("?1", "$1").
    QString parameterPrefix;
    // Each Oracle built-in (NVL, RPAD, ...) as the engine computes it with Oracle's result.
    QHash<QString, QString> builtIns;
    // DECODE as a CASE expression (a typed engine cannot take DECODE's mixed arguments in one
    // function) instead of its entry in builtIns.
    bool decodeAsCase = false;
    // A run of || with Oracle's rule (NULL parts read as '', NULL only when every part is NULL):
    // "%*" the parts, each first written as concatPart ("%1" the part) when that is not empty.
    QString concat;
    QString concatPart;
    QString user;     // USER
    QString sysdate;  // SYSDATE
    // seq.NEXTVAL: "%1" is the sequence's Oracle name, "%2" the name quoted as the engine stores
    // it, both with their single quotes doubled.
    QString nextval;
    // seq.CURRVAL, the session's last value of the sequence (arguments as for nextval); also a
    // later NEXTVAL of the same sequence in one statement, which Oracle draws once per row.
    QString currval;
    // The engine keeps the product's objects as a database migrated from Oracle (SchemaNames.h):
    // each owner and each package a schema, names in the engine's lower case. Every name is then
    // written quoted as the engine keeps it, result names too (Translation::keptLabels); otherwise
    // a table is the one quoted name "OWNER.TABLE" and other names pass in Oracle's upper case.
    bool ownersAsSchemas = false;
    // The engine wants a name for every sub-select of a FROM list: one is made up where the
    // statement gives none.
    bool namesSubqueries = false;
    // Between the tables of a FROM list that a LEFT JOIN follows: the engine reads a join's ON
    // clause only over the tables joined before it, which a comma does not join.
    QString tableListSeparator = QStringLiteral(", ");
    // A procedure called in a block, as a statement: "%1" is the call ("NAME(args)").
    QString procedureCall;
    // The ESCAPE literal that gives a LIKE without ESCAPE Oracle's meaning (no escape character),
    // for an engine with a default escape ("''" on the server); empty where there is none.
    QString likeWithoutEscape;
    // Oracle's decimal arithmetic where the engine's operators compute in binary: a + b, a - b,
    // a * b, a / b with "%1" and "%2" the operands. Empty: the engine's operators (decimal already;
    // a division is then made to divide reals, not integers).
    struct Arithmetic {
        QString add, subtract, multiply, divide;
    } arithmetic;
    // Oracle's numeric functions (SUM, AVG, ROUND, TRUNC) the engine computes under another name.
    QHash<QString, QString> numericFunctions;
    // Oracle's implicit conversions, "%1" the value: a value written into a NUMBER column, or a
    // text compared with a number (a text that is no number fails with ORA-01722); a value
    // written into a DATE column (a text read in the session's date forms, ORA-01843 and its kin
    // for one that is no date).
    QString toNumber;
    QString toDate;
    // EXTRACT(field FROM d): "%1" the field as a text literal ('YEAR', 'MONTH', 'DAY'), "%2" d.
    QString extract;
};

struct TranslatedStatement {
    QByteArray sql;  // UTF-8 text in the engine's dialect; parameters written as the dialect's
                     // prefix and N, N = 1-based index into Translation::parameters
    bool returnsRows = false;
};

struct Translation {
    QStringList parameters;  // distinct parameter names in order of first occurrence
    // With EngineDialect::ownersAsSchemas, the result names the engine gives as oracleCaseName()
    // would not read them: names Oracle gives in lower case only (an alias quoted as "nome").
    QStringList keptLabels;
    // One statement, or the statements of an anonymous BEGIN ... END; block in order.
    std::vector<TranslatedStatement> statements;
};

// Throws db::Error naming the construct when the text uses something the translation does not
// cover; it never passes an unknown construct through to run as something else.
Translation translateOracle(const QString& oracleSql, const Catalogue& catalogue,
                            const EngineDialect& dialect);

}  // namespace db::oracle
