#pragma once
// Translation of the product's Oracle SQL into SQLite SQL. The module writes its statements
// exactly as they run on the product's Oracle server; this is the one place that knows how each
// Oracle construct reads on the embedded engine (see docs/sqlite-notes.md).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace db::sqlite {

class SqliteSession;

// What the translation needs to know of the database it translates for.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // Names arrive folded to upper case, dotted for schema objects ("QUARO_PEC.PROPRIEDADE_RURAL").
    virtual bool isTable(const QString& name) const = 0;     // table or view
    virtual bool isFunction(const QString& name) const = 0;  // registered function or procedure
};

struct TranslatedStatement {
    QByteArray sql;  // UTF-8 SQLite text; parameters written as ?N, N = 1-based index into
                     // Translation::parameters
    bool returnsRows = false;
};

struct Translation {
    QStringList parameters;  // distinct parameter names in order of first occurrence
    // One statement, or the statements of an anonymous BEGIN ... END; block in order.
    std::vector<TranslatedStatement> statements;
};

// Throws db::Error naming the construct when the text uses something the translation does not
// cover; it never passes an unknown construct through to run as something else.
Translation translateOracle(const QString& oracleSql, const Catalogue& catalogue);

// Registers the Oracle built-ins the product's statements use (NVL, DECODE, SYSDATE, USER, ...).
void registerOracleFunctions(SqliteSession& session);

}  // namespace db::sqlite
