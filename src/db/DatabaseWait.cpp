#include "DatabaseWait.h"

#include "SqlLexer.h"
#include "postgres/PostgresSession.h"
#include "sqlite/SqliteSession.h"

#include <QCoreApplication>
#include <QVariant>

namespace db {
namespace {

// The observer is kept on the application object: the session a host hands over runs the database
// layer's code as linked into the host, while the module that installs the observer has a copy of
// its own; the one application object is what both see.
constexpr char kObserverProperty[] = "quaroDatabaseWaitObserver";

WaitObserver*& fallbackObserver() {
    static WaitObserver* installed = nullptr;  // without an application object
    return installed;
}

WaitObserver* observer() {
    if (QCoreApplication* app = QCoreApplication::instance())
        return static_cast<WaitObserver*>(app->property(kObserverProperty).value<void*>());
    return fallbackObserver();
}

}  // namespace

void setWaitLimits(NativeSession& session, const WaitLimits& limits) {
    if (auto* server = dynamic_cast<postgres::PostgresSession*>(&session))
        server->setWaitLimits(limits);
    else if (auto* file = dynamic_cast<sqlite::SqliteSession*>(&session))
        file->setWaitLimits(limits);
}

WaitObserver* waitObserver() {
    return observer();
}

void setWaitObserver(WaitObserver* o) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kObserverProperty, QVariant::fromValue(static_cast<void*>(o)));
    fallbackObserver() = o;
}

ObservedWait::ObservedWait(QString what, bool isStatement)
    : what_(std::move(what)), isStatement_(isStatement) {}

ObservedWait::~ObservedWait() {
    if (shown_)
        shown_->waitEnded();
}

bool ObservedWait::cancelRequested(qint64 elapsedMs) {
    if (!shown_ && elapsedMs >= kShownAfterMs && observer()) {
        shown_ = observer();
        shown_->waitStarted(isStatement_ ? waitSubject(what_) : what_);
    }
    if (shown_ && !cancelled_)
        cancelled_ = shown_->cancelRequested();
    return cancelled_;
}

QString waitSubject(const QString& sql) {
    std::vector<Token> words;
    for (Token& t : tokenizeSql(sql))
        if (t.kind != TokenKind::Whitespace && t.kind != TokenKind::Comment)
            words.push_back(std::move(t));
    if (words.empty() || words[0].kind != TokenKind::Identifier)
        return sql.simplified().left(60);
    const QString verb = foldName(words[0].text);
    // The table: after UPDATE itself, otherwise after the first FROM or INTO.
    size_t i = 1;
    if (verb != QLatin1String("UPDATE")) {
        while (i < words.size() && !(words[i].kind == TokenKind::Identifier &&
                                     (foldName(words[i].text) == QLatin1String("FROM") ||
                                      foldName(words[i].text) == QLatin1String("INTO"))))
            ++i;
        ++i;
    }
    QString table;
    for (; i < words.size(); ++i) {
        const Token& t = words[i];
        const bool wantName = table.isEmpty() || table.endsWith(u'.');
        if (wantName && t.kind == TokenKind::Identifier)
            table += foldName(t.text);
        else if (wantName && t.kind == TokenKind::QuotedIdentifier)
            table += t.text;
        else if (!wantName && t.kind == TokenKind::Symbol && t.text == QLatin1String("."))
            table += u'.';
        else
            break;
    }
    return table.isEmpty() ? verb : verb + u' ' + table;
}

}  // namespace db
