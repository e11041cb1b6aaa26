#pragma once
// The two ways a database-layer operation ends early. Error carries the text the user is shown
// (after the database translates it) and, for support, the statement that failed. Abort is the
// silent cancel a validation raises after it has shown its own message: nothing reports it.

#include <QString>
#include <exception>
#include <string>

namespace db {

class Error : public std::exception {
public:
    explicit Error(QString message, QString statement = {})
        : message_(std::move(message)), statement_(std::move(statement)), what_(message_.toStdString()) {}
    const QString& message() const noexcept { return message_; }
    const QString& statement() const noexcept { return statement_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    QString statement_;
    std::string what_;
};

class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace db
