// Oracle's built-ins on PostgreSQL. Where the server has a function with Oracle's meaning the
// dialect names it (COALESCE for NVL, CONCAT for ||, BTRIM for TRIM) and turns an empty text into
// NULL, as Oracle has no empty text; the others are SQL or PL/pgSQL functions with Oracle's rules:
// positions count characters, a negative SUBSTR position counts from the end, a length below one
// gives NULL. Arguments reach them as text, since Oracle converts a number or date it is given.
// The session context (USER, SYS_CONTEXT, the clock offset of tests) is read from the server
// session's "quaro.*" settings, which PostgresSession::setContext() writes.

#include "OracleFunctions.h"

#include "ClerkBuiltIns.h"
#include "PostgresSession.h"

namespace db::postgres {

const ::db::oracle::EngineDialect& dialect() {
    static const ::db::oracle::EngineDialect d = [] {
        ::db::oracle::EngineDialect e;
        e.parameterPrefix = QStringLiteral("$");
        e.builtIns = {
            {QStringLiteral("NVL"), QStringLiteral("COALESCE(%1, %2)")},
            {QStringLiteral("RPAD"), QStringLiteral("ora_rpad(CAST(%1 AS text), CAST(%2 AS numeric)%,3)")},
            {QStringLiteral("LPAD"), QStringLiteral("ora_lpad(CAST(%1 AS text), CAST(%2 AS numeric)%,3)")},
            {QStringLiteral("TRIM"), QStringLiteral("NULLIF(BTRIM(CAST(%1 AS text)), '')")},
            {QStringLiteral("LTRIM"), QStringLiteral("NULLIF(LTRIM(CAST(%1 AS text)%,2), '')")},
            {QStringLiteral("RTRIM"), QStringLiteral("NULLIF(RTRIM(CAST(%1 AS text)%,2), '')")},
            {QStringLiteral("SUBSTR"),
             QStringLiteral("ora_substr(CAST(%1 AS text), CAST(%2 AS numeric)%,3)")},
            {QStringLiteral("LENGTH"), QStringLiteral("LENGTH(NULLIF(CAST(%1 AS text), ''))")},
            {QStringLiteral("UPPER"), QStringLiteral("NULLIF(UPPER(CAST(%1 AS text)), '')")},
            {QStringLiteral("LOWER"), QStringLiteral("NULLIF(LOWER(CAST(%1 AS text)), '')")},
            {QStringLiteral("TO_DATE"), QStringLiteral("ora_to_date(CAST(%1 AS text)%,2)")},
            {QStringLiteral("SYS_CONTEXT"),
             QStringLiteral("ora_sys_context(CAST(%1 AS text), CAST(%2 AS text))")},
            {QStringLiteral("INSTR"), QStringLiteral("ora_instr(CAST(%1 AS text), CAST(%2 AS text)%,3%,4)")},
            {QStringLiteral("REPLACE"), QStringLiteral("ora_replace(CAST(%1 AS text), CAST(%2 AS text)%,3)")},
            {QStringLiteral("CONCAT"),
             QStringLiteral("NULLIF(CONCAT(CAST(%1 AS text), CAST(%2 AS text)), '')")},
        };
        e.decodeAsCase = true;
        e.concat = QStringLiteral("NULLIF(CONCAT(%*), '')");
        e.concatPart = QStringLiteral("ora_text(%1)");
        e.user = QStringLiteral("ora_user()");
        e.sysdate = QStringLiteral("ora_sysdate()");
        e.nextval = QStringLiteral("ora_nextval('%2')");
        e.quotesEveryName = true;
        e.namesSubqueries = true;
        e.tableListSeparator = QStringLiteral(" CROSS JOIN ");
        e.procedureCall = QStringLiteral("SELECT %1");
        addClerkBuiltIns(e);
        return e;
    }();
    return d;
}

void installOracleFunctions(PostgresSession& session) {
    session.executeNative(QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS "DUAL" ("DUMMY" varchar(1) NOT NULL);
INSERT INTO "DUAL" ("DUMMY") SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM "DUAL");

-- seq.NEXTVAL, with Oracle's error for a sequence that does not exist.
CREATE OR REPLACE FUNCTION ora_nextval(sequence text) RETURNS bigint LANGUAGE plpgsql AS $$
BEGIN
    RETURN nextval(CAST(sequence AS regclass));
EXCEPTION WHEN undefined_table THEN
    RAISE EXCEPTION 'ORA-02289: sequence does not exist';
END $$;

CREATE OR REPLACE FUNCTION ora_setting(name text) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT NULLIF(current_setting('quaro.' || name, true), '') $$;

-- A value as Oracle writes it into a text: numbers without trailing zeros nor a leading zero
-- (0.5 -> .5), dates as stored.
CREATE OR REPLACE FUNCTION ora_text(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION ora_text(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT regexp_replace(CAST(trim_scale(v) AS text), '^(-?)0\.', '\1.') $$;
CREATE OR REPLACE FUNCTION ora_text(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT ora_text(CAST(v AS numeric)) $$;
CREATE OR REPLACE FUNCTION ora_text(v timestamp) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT to_char(v, 'YYYY-MM-DD HH24:MI:SS') $$;

CREATE OR REPLACE FUNCTION ora_user() RETURNS text LANGUAGE sql STABLE AS
$$ SELECT COALESCE(ora_setting('user'), 'QUARO') $$;

CREATE OR REPLACE FUNCTION ora_sysdate() RETURNS timestamp(0) LANGUAGE sql STABLE AS
$$ SELECT CAST(clock_timestamp() AS timestamp(0))
          + COALESCE(CAST(ora_setting('clock_offset') AS bigint), 0) * interval '1 second' $$;

CREATE OR REPLACE FUNCTION ora_sys_context(namespace text, parameter text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF namespace IS NULL OR parameter IS NULL OR upper(namespace) <> 'USERENV' THEN
        RETURN NULL;
    END IF;
    CASE upper(parameter)
        WHEN 'SESSION_USER', 'CURRENT_USER', 'CURRENT_SCHEMA' THEN RETURN ora_user();
        WHEN 'DB_NAME', 'INSTANCE_NAME' THEN RETURN COALESCE(ora_setting('db_name'), 'QUARO');
        WHEN 'HOST' THEN RETURN ora_setting('host');
        WHEN 'SERVER_HOST' THEN RETURN COALESCE(ora_setting('server_host'), 'localhost');
        WHEN 'OS_USER' THEN RETURN ora_setting('os_user');
        WHEN 'TERMINAL' THEN RETURN ora_setting('terminal');
        ELSE RAISE EXCEPTION 'ORA-02003: invalid USERENV parameter';
    END CASE;
END $$;

CREATE OR REPLACE FUNCTION ora_rpad(s text, n numeric, pad text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN n IS NULL OR trunc(n) < 1 THEN NULL
               ELSE NULLIF(rpad(s, CAST(trunc(n) AS integer), pad), '') END $$;

CREATE OR REPLACE FUNCTION ora_lpad(s text, n numeric, pad text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN n IS NULL OR trunc(n) < 1 THEN NULL
               ELSE NULLIF(lpad(s, CAST(trunc(n) AS integer), pad), '') END $$;

-- SUBSTR(s, p) reads to the end; SUBSTR(s, p, NULL) is NULL, hence two functions.
CREATE OR REPLACE FUNCTION ora_substr(s text, p numeric, l numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    start integer;
BEGIN
    IF s IS NULL OR s = '' OR p IS NULL OR l IS NULL OR trunc(l) < 1 THEN
        RETURN NULL;
    END IF;
    start := CAST(trunc(p) AS integer);
    IF start = 0 THEN
        start := 1;
    ELSIF start < 0 THEN
        start := char_length(s) + start + 1;
        IF start < 1 THEN
            RETURN NULL;
        END IF;
    END IF;
    RETURN NULLIF(substr(s, start, CAST(LEAST(trunc(l), 2147483647) AS integer)), '');
END $$;

CREATE OR REPLACE FUNCTION ora_substr(s text, p numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT ora_substr(s, p, 2147483647) $$;

CREATE OR REPLACE FUNCTION ora_instr(s text, sub text, p numeric DEFAULT 1, occurrence numeric DEFAULT 1)
RETURNS integer LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    size integer := char_length(s);
    width integer := char_length(sub);
    start integer := CAST(trunc(p) AS integer);
    wanted integer := CAST(trunc(occurrence) AS integer);
    found integer := 0;
    i integer;
BEGIN
    IF s IS NULL OR sub IS NULL OR s = '' OR sub = '' OR p IS NULL OR occurrence IS NULL THEN
        RETURN NULL;
    END IF;
    IF start = 0 OR wanted < 1 THEN
        RETURN 0;
    END IF;
    IF start > 0 THEN
        FOR i IN start .. size - width + 1 LOOP
            IF substr(s, i, width) = sub THEN
                found := found + 1;
                IF found = wanted THEN RETURN i; END IF;
            END IF;
        END LOOP;
    ELSE
        FOR i IN REVERSE LEAST(size + start + 1, size - width + 1) .. 1 LOOP
            IF substr(s, i, width) = sub THEN
                found := found + 1;
                IF found = wanted THEN RETURN i; END IF;
            END IF;
        END LOOP;
    END IF;
    RETURN 0;
END $$;

CREATE OR REPLACE FUNCTION ora_replace(s text, search text, replacement text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN s IS NULL OR s = '' THEN NULL
               WHEN search IS NULL OR search = '' THEN s
               ELSE NULLIF(replace(s, search, COALESCE(replacement, '')), '') END $$;

-- Oracle's errors for a text the mask cannot read: more fields than the mask has (ORA-01830), a
-- month out of 1..12 (ORA-01843), a day past the month's last (ORA-01847).
CREATE OR REPLACE FUNCTION ora_to_date(s text, mask text DEFAULT NULL) RETURNS timestamp(0)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    m text := upper(mask);
    fields text[];
    parts text[];
    rr boolean;
    result timestamp(0);
BEGIN
    IF s IS NULL OR s = '' THEN
        RETURN NULL;
    END IF;
    IF m IS NULL OR m = '' THEN
        IF s ~ '^\s*\d{4}-\d{1,2}-\d{1,2}' THEN
            m := CASE WHEN s ~ ':' THEN 'YYYY-MM-DD HH24:MI:SS' ELSE 'YYYY-MM-DD' END;
        ELSE
            m := CASE WHEN s ~ ':' THEN 'DD/MM/YYYY HH24:MI:SS' ELSE 'DD/MM/YYYY' END;
        END IF;
    END IF;
    fields := regexp_split_to_array(btrim(s), '[^0-9A-Za-z]+');
    parts := regexp_split_to_array(btrim(m), '[^0-9A-Z]+');
    IF cardinality(fields) > cardinality(parts) THEN
        RAISE EXCEPTION 'ORA-01830: date format picture ends before converting entire input string';
    END IF;
    FOR i IN 1 .. cardinality(fields) LOOP
        IF parts[i] = 'MM' AND fields[i] ~ '^\d+$' AND CAST(fields[i] AS integer) NOT BETWEEN 1 AND 12 THEN
            RAISE EXCEPTION 'ORA-01843: not a valid month';
        END IF;
    END LOOP;
    -- RR: two digits of a year from 1950 to 2049, as Oracle reads them this half-century; the
    -- server's YY reads 00-69 as 20xx.
    rr := m ~ 'RR' AND m !~ 'RRRR';
    m := replace(replace(m, 'RRRR', 'YYYY'), 'RR', 'YY');
    BEGIN
        result := CAST(to_timestamp(s, m) AS timestamp(0));
        IF rr AND extract(year FROM result) BETWEEN 2050 AND 2069 THEN
            result := result - interval '100 years';
        END IF;
        RETURN result;
    EXCEPTION WHEN datetime_field_overflow THEN
        RAISE EXCEPTION 'ORA-01847: day of month must be between 1 and last day of month';
    WHEN OTHERS THEN
        RAISE EXCEPTION 'ORA-01861: literal does not match format string';
    END;
END $$;
)sql"));
    installClerkFunctions(session);
}

}  // namespace db::postgres
