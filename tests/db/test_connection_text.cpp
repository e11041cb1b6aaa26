// A server's connection text as it may be written down (messages, the host's hand-off row): the
// password never is, whatever the form of the text, and every other option stays.
#include "db/Errors.h"
#include "db/postgres/ConnectionText.h"
#include "db/postgres/PostgresSession.h"

#include <gtest/gtest.h>

using db::postgres::withoutPassword;
using db::postgres::withoutSecrets;

namespace {

// Checks that passwords are taken out of PostgreSQL connection texts, written as key=value pairs
// or as a URL, and out of messages that quote them. One test runs a table of pairs through
// withoutPassword, the next gives withoutSecrets a message together with the text it came from,
// and the last opens sessions with unusable texts and reads the error they raise. The tests share
// no state.
struct Form {
    const char* text;
    const char* written;  // withoutPassword(text)
};

// The rows differ in what must go along with the password: the colon before it in a URL, the "&"
// on one side of a query option while the "?" stays for the next, or the blanks around "=" and an
// escaped quote inside a quoted value. A slash inside the password must not end it early.
TEST(ConnectionText, EveryFormLosesItsPasswordAndKeepsTheRest) {
    const Form forms[] = {
        {"host=/tmp dbname=quaro", "host=/tmp dbname=quaro"},
        {"host=db password=S3cr3t dbname=quaro sslmode=require", "host=db dbname=quaro sslmode=require"},
        {"host=db password = 'S3 cr\\'3t' dbname=quaro", "host=db dbname=quaro"},
        {"password=S3cr3t host=db", "host=db"},
        {"postgresql://clerk:S3cr3t@db/quaro?sslmode=require", "postgresql://clerk@db/quaro?sslmode=require"},
        {"postgresql://clerk@db/quaro?password=S3cr3t&sslmode=require",
         "postgresql://clerk@db/quaro?sslmode=require"},
        {"postgresql://clerk@db/quaro?sslmode=require&password=S3cr3t",
         "postgresql://clerk@db/quaro?sslmode=require"},
        {"postgresql://clerk@db/quaro?connect_timeout=5&password=S3cr3t&sslmode=require",
         "postgresql://clerk@db/quaro?connect_timeout=5&sslmode=require"},
        {"postgres://clerk:S3cr3t@[127.0.0.1:55439/quaro", "postgres://clerk@[127.0.0.1:55439/quaro"},
        {"postgresql://db:5432/quaro", "postgresql://db:5432/quaro"},
        {"postgresql://clerk:S3/cr3t@db/quaro", "postgresql://clerk@db/quaro"},
    };
    for (const Form& f : forms) {
        const QString written = withoutPassword(QString::fromUtf8(f.text));
        EXPECT_EQ(written, QString::fromUtf8(f.written)) << f.text;
        // Every password in the table begins with S3, so this also catches a remnant that a wrong
        // expected text would let through.
        EXPECT_FALSE(written.contains(QLatin1String("S3"))) << f.text;
    }
}

TEST(ConnectionText, AMessageEchoingTheTextLosesThePasswords) {
    // The bracket is never closed, which makes the address malformed.
    const QString url = QStringLiteral("postgresql://clerk:S3cr3tPw-Xq7@[127.0.0.1:55439/quaro");
    const QString echoed = QStringLiteral("invalid IPv6 host address in URI: \"%1\"").arg(url);
    const QString message = withoutSecrets(echoed, url);
    EXPECT_FALSE(message.contains(QLatin1String("S3cr3tPw-Xq7"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("postgresql://clerk@[127.0.0.1:55439/quaro")));
    // Here the connection text holds no password, so it is passed separately as the third argument
    // and is masked with asterisks instead of being cut out.
    EXPECT_EQ(withoutSecrets(QStringLiteral("password S3cr3t refused"), QStringLiteral("host=db"),
                             QStringLiteral("S3cr3t")),
              QStringLiteral("password **** refused"));
}

// libpq refuses a malformed URL repeating it whole; the refusal the session reports does not.
TEST(ConnectionText, AMalformedUrlIsRefusedWithoutItsPassword) {
    for (const QString& text :
         {QStringLiteral("postgresql://clerk:S3cr3tPw-Xq7@[127.0.0.1:55439/quaro"),
          QStringLiteral("postgresql://clerk@[127.0.0.1:55439/quaro?password=S3cr3tPw-Xq7&sslmode=require"),
          QStringLiteral("host=/nonexistent password=S3cr3tPw-Xq7 dbname=quaro port=bad")}) {
        try {
            db::postgres::PostgresSession::open(text);
            ADD_FAILURE() << "connected to " << text.toStdString();
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível conectar")))
                << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QLatin1String("S3cr3tPw"))) << e.message().toStdString();
            // The error carries text in two places, and both must be free of the password.
            EXPECT_FALSE(e.statement().contains(QLatin1String("S3cr3tPw")));
        }
    }
}

}  // namespace
