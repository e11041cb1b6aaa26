#pragma once
// Shared state of one demo data generation run and the steps that write it, in order.

#include "productdb/demo/Random.h"
#include "productdb/detail/Sql.h"

#include <QDateTime>
#include <QString>
#include <vector>

struct sqlite3;

namespace productdb::demo {

struct City {
    qint64 id;
    int state;  // index into states()
    QString name;
    int ibge;
    double latitude;
    double longitude;
    QString generalCep;  // the city-wide postal code "ppppp-000"
};

struct Producer {
    qint64 entityId;
    int state;
    int properties;
    QString name;
};

struct Plant {
    int company;
    double latitude;
    double longitude;
};

struct Generator {
    Generator(sqlite3* handle, int size, quint32 seed) : db(handle), size(size), rng(seed) {}
    sqlite3* db;
    int size;
    Random rng;
    // Dates of the demo are drawn back from this fixed day, never from the clock, so that the
    // same seed gives the same rows whenever it runs.
    QDateTime reference = QDateTime(QDate(2026, 6, 1), QTime(8, 0));
    std::vector<City> cities;
    std::vector<std::vector<int>> citiesOfState;  // indices into cities
    std::vector<Producer> producers;
    std::vector<Plant> plants;
    std::vector<QString> staffUsers;
};

// Fluent binding of one row of an insert statement, columns in order.
class Row {
public:
    Row(sqlite3* db, const char* sql) : statement_(db, sql) {}
    Row& null() {
        statement_.bindNull(++column_);
        return *this;
    }
    Row& num(double value) {
        statement_.bind(++column_, value);
        return *this;
    }
    Row& num(qint64 value) {
        statement_.bind(++column_, value);
        return *this;
    }
    Row& num(int value) {
        statement_.bind(++column_, qint64(value));
        return *this;
    }
    Row& text(const QString& value) {
        statement_.bind(++column_, value);
        return *this;
    }
    Row& text(const char* utf8) {
        statement_.bindUtf8(++column_, QByteArray(utf8));
        return *this;
    }
    Row& blob(const QByteArray& bytes) {
        statement_.bindBlob(++column_, bytes);
        return *this;
    }
    void insert() {
        statement_.run();
        column_ = 0;
    }

private:
    detail::Statement statement_;
    int column_ = 0;
};

void writeReferenceData(Generator& g);  // companies, configuration, staff, catalogues, integration
void writeCities(Generator& g);         // cities and postal codes of every state
void writeEntities(Generator& g);       // producers and other entities
void writeProperties(Generator& g);     // properties with distances, history, documents, orders
// The identifiers of a demo property in `city` at the point (`latitude`, `longitude`), as clerks type
// them; a handful of properties (by their key) carry a deliberate slip.
struct PropertyIdentifiers {
    QString nirf;  // empty for some
    QString incra;
    bool hasCar = false;
    QString car;
    QString latitude;
    QString longitude;
};
PropertyIdentifiers propertyIdentifiers(Generator& g, qint64 property, const City& city, double latitude,
                                        double longitude);

// More postal codes, spread over the cities' ranges, until the table holds `total` (a draw of its
// own from `seed`, so the rest of the demo stays the same whatever the total).
void writeMorePostalCodes(Generator& g, qint64 total, quint32 seed);

// A valid CNPJ, masked; alphanumeric (the format issued since July 2026) when asked.
QString randomCnpj(Random& rng, bool alphanumeric);

QByteArray demoLogo();                     // a small bitmap for the company logo
QByteArray demoPdf(const QString& title);  // a one-page PDF for attached documents

}  // namespace productdb::demo
