#pragma once
// The rows a report prints, read forward once. A report over a query reads the query's rows in
// order; other sources (tests, the benchmarks) can feed rows of their own.

#include <QString>
#include <QVariant>

namespace db {
class Query;
}

namespace report {

class DataSource {
public:
    virtual ~DataSource() = default;
    // Goes to the first row; false when there is none.
    virtual bool first() = 0;
    // Goes to the next row; false at the end.
    virtual bool next() = 0;
    virtual QVariant value(const QString& fieldName) const = 0;
    // The value as the field shows it (its display format applied).
    virtual QString displayText(const QString& fieldName) const = 0;
    // Whether the value is numeric (for number formats).
    virtual bool isNumeric(const QString& fieldName) const = 0;
};

// A query's rows. The query must be open; reading moves its current row.
class QueryDataSource final : public DataSource {
public:
    explicit QueryDataSource(db::Query& query) : query_(query) {}
    bool first() override;
    bool next() override;
    QVariant value(const QString& fieldName) const override;
    QString displayText(const QString& fieldName) const override;
    bool isNumeric(const QString& fieldName) const override;

private:
    db::Query& query_;
};

}  // namespace report
