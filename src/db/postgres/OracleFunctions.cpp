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
            {QStringLiteral("LENGTH"), QStringLiteral("ora_length(%1)")},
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
        e.currval = QStringLiteral("ora_currval('%2')");
        e.toNumber = QStringLiteral("CAST(%1 AS numeric)");
        e.ownersAsSchemas = true;
        e.namesSubqueries = true;
        e.tableListSeparator = QStringLiteral(" CROSS JOIN ");
        e.procedureCall = QStringLiteral("SELECT %1");
        e.likeWithoutEscape = QStringLiteral("''");
        addClerkBuiltIns(e);
        return e;
    }();
    return d;
}

void installOracleFunctions(PostgresSession& session) {
    session.executeNative(QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS dual (dummy varchar(1) NOT NULL);
INSERT INTO dual (dummy) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM dual);

-- seq.NEXTVAL, with Oracle's error for a sequence that does not exist.
CREATE OR REPLACE FUNCTION ora_nextval(sequence text) RETURNS bigint LANGUAGE plpgsql AS $$
BEGIN
    RETURN nextval(CAST(sequence AS regclass));
EXCEPTION WHEN undefined_table THEN
    RAISE EXCEPTION 'ORA-02289: sequence does not exist';
END $$;

-- seq.CURRVAL: the session's last value, with Oracle's error before its first NEXTVAL.
CREATE OR REPLACE FUNCTION ora_currval(sequence text) RETURNS bigint LANGUAGE plpgsql AS $$
BEGIN
    RETURN currval(CAST(sequence AS regclass));
EXCEPTION WHEN undefined_table THEN
    RAISE EXCEPTION 'ORA-02289: sequence does not exist';
WHEN object_not_in_prerequisite_state THEN
    RAISE EXCEPTION 'ORA-08002: sequence %.CURRVAL is not yet defined in this session', upper(replace(sequence, '"', ''));
END $$;

-- Oracle compares a text with a number as numbers, converting the text (ORA-01722 when it is no
-- number: the cast's invalid_text_representation); the server has no such operators of its own.
DO $$
DECLARE
    op text;
    name text;
BEGIN
    FOREACH op IN ARRAY ARRAY['=', '<>', '<', '>', '<=', '>='] LOOP
        name := CASE op WHEN '=' THEN 'eq' WHEN '<>' THEN 'ne' WHEN '<' THEN 'lt' WHEN '>' THEN 'gt'
                        WHEN '<=' THEN 'le' ELSE 'ge' END;
        EXECUTE format('CREATE OR REPLACE FUNCTION %I(a text, b numeric) RETURNS boolean LANGUAGE sql '
                       'IMMUTABLE STRICT AS $f$ SELECT CAST(a AS numeric) %s b $f$', 'ora_text_' || name, op);
        EXECUTE format('CREATE OR REPLACE FUNCTION %I(a numeric, b text) RETURNS boolean LANGUAGE sql '
                       'IMMUTABLE STRICT AS $f$ SELECT a %s CAST(b AS numeric) $f$', 'ora_number_' || name, op);
        IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = op AND oprleft = 'text'::regtype
                       AND oprright = 'numeric'::regtype) THEN
            EXECUTE format('CREATE OPERATOR %s (LEFTARG = text, RIGHTARG = numeric, FUNCTION = %I)',
                           op, 'ora_text_' || name);
        END IF;
        IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = op AND oprleft = 'numeric'::regtype
                       AND oprright = 'text'::regtype) THEN
            EXECUTE format('CREATE OPERATOR %s (LEFTARG = numeric, RIGHTARG = text, FUNCTION = %I)',
                           op, 'ora_number_' || name);
        END IF;
    END LOOP;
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

-- LENGTH: a text's characters, a binary value's bytes (a text cast of bytea is its hex escape);
-- other values are measured as the text they convert to.
CREATE OR REPLACE FUNCTION ora_length(v text) RETURNS integer LANGUAGE sql IMMUTABLE AS
$$ SELECT char_length(NULLIF(v, '')) $$;
CREATE OR REPLACE FUNCTION ora_length(v bytea) RETURNS integer LANGUAGE sql IMMUTABLE AS
$$ SELECT NULLIF(octet_length(v), 0) $$;
CREATE OR REPLACE FUNCTION ora_length(v numeric) RETURNS integer LANGUAGE sql IMMUTABLE AS
$$ SELECT char_length(CAST(v AS text)) $$;
CREATE OR REPLACE FUNCTION ora_length(v double precision) RETURNS integer LANGUAGE sql IMMUTABLE AS
$$ SELECT char_length(CAST(v AS text)) $$;
CREATE OR REPLACE FUNCTION ora_length(v timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS
$$ SELECT char_length(CAST(v AS text)) $$;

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

-- RPAD and LPAD: a text built by a built-in holds at most Oracle's 4 000 bytes, so the pad stops
-- there (whole characters); a width past any text means the same as the largest one.
CREATE OR REPLACE FUNCTION ora_pad(s text, n numeric, pad text, on_left boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    width integer;
    room integer;
    filler text;
BEGIN
    IF s IS NULL OR s = '' OR n IS NULL OR trunc(n) < 1 OR pad IS NULL OR pad = '' THEN
        RETURN NULL;
    END IF;
    width := CAST(LEAST(trunc(n), 1000000000) AS integer);
    IF char_length(s) >= width THEN
        RETURN left(s, width);
    END IF;
    room := GREATEST(4000 - octet_length(s), 0);
    filler := rpad('', LEAST(width - char_length(s), room), pad);
    WHILE octet_length(filler) > room LOOP
        filler := left(filler, char_length(filler) - GREATEST((octet_length(filler) - room) / 4, 1));
    END LOOP;
    RETURN NULLIF(CASE WHEN on_left THEN filler || s ELSE s || filler END, '');
END $$;

CREATE OR REPLACE FUNCTION ora_rpad(s text, n numeric, pad text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT ora_pad(s, n, pad, false) $$;

CREATE OR REPLACE FUNCTION ora_lpad(s text, n numeric, pad text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT ora_pad(s, n, pad, true) $$;

-- A whole-number argument (a position, a length, an occurrence) saturated far past any text, so
-- a huge one means "past the end" instead of overflowing.
CREATE OR REPLACE FUNCTION ora_int_arg(v numeric) RETURNS integer LANGUAGE sql IMMUTABLE AS
$$ SELECT CAST(GREATEST(LEAST(trunc(v), 1000000000), -1000000000) AS integer) $$;

-- SUBSTR(s, p) reads to the end; SUBSTR(s, p, NULL) is NULL, hence two functions.
CREATE OR REPLACE FUNCTION ora_substr(s text, p numeric, l numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    start integer;
BEGIN
    IF s IS NULL OR s = '' OR p IS NULL OR l IS NULL OR trunc(l) < 1 THEN
        RETURN NULL;
    END IF;
    start := ora_int_arg(p);
    IF start = 0 THEN
        start := 1;
    ELSIF start < 0 THEN
        start := char_length(s) + start + 1;
        IF start < 1 THEN
            RETURN NULL;
        END IF;
    END IF;
    RETURN NULLIF(substr(s, start, ora_int_arg(l)), '');
END $$;

CREATE OR REPLACE FUNCTION ora_substr(s text, p numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT ora_substr(s, p, 2147483647) $$;

CREATE OR REPLACE FUNCTION ora_instr(s text, sub text, p numeric DEFAULT 1, occurrence numeric DEFAULT 1)
RETURNS integer LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    size integer := char_length(s);
    width integer := char_length(sub);
    start integer := ora_int_arg(p);
    wanted integer := ora_int_arg(occurrence);
    found integer := 0;
    i integer;
BEGIN
    IF s IS NULL OR sub IS NULL OR s = '' OR sub = '' OR p IS NULL OR occurrence IS NULL THEN
        RETURN NULL;
    END IF;
    IF wanted < 1 THEN
        RAISE EXCEPTION 'ORA-01428: argument ''%'' is out of range', trim_scale(occurrence);
    END IF;
    IF start = 0 THEN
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

-- REPLACE fails with ORA-01489 before it builds a text past Oracle's 4 000 bytes (a text already
-- longer, a CLOB, is bounded by the server's own limit instead).
CREATE OR REPLACE FUNCTION ora_replace(s text, search text, replacement text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    hits bigint;
    limit_ bigint := 4000;
BEGIN
    IF s IS NULL OR s = '' THEN
        RETURN NULL;
    END IF;
    IF search IS NULL OR search = '' THEN
        RETURN s;
    END IF;
    IF GREATEST(octet_length(s), octet_length(search), octet_length(replacement)) > 4000 THEN
        limit_ := 1073741823;
    END IF;
    hits := (octet_length(s) - octet_length(replace(s, search, ''))) / octet_length(search);
    IF octet_length(s) + hits * (octet_length(COALESCE(replacement, '')) - octet_length(search)) > limit_ THEN
        RAISE EXCEPTION 'ORA-01489: result of string concatenation is too long';
    END IF;
    RETURN NULLIF(replace(s, search, COALESCE(replacement, '')), '');
END $$;

-- Oracle's errors for a text the mask cannot read, checked in Oracle's order: more fields than
-- the mask has (ORA-01830), an hour of 12 out of 1..12 (ORA-01849), a month out of 1..12
-- (ORA-01843), a day out of 1..31 (ORA-01847) or past the month's last (ORA-01839), an hour, a
-- minute or a second out of range (ORA-01850, ORA-01851, ORA-01852).
CREATE OR REPLACE FUNCTION ora_to_date(s text, mask text DEFAULT NULL) RETURNS timestamp(0)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    m text := upper(mask);
    fields text[];
    parts text[];
    rr boolean;
    result timestamp(0);
    value numeric;
    yyyy numeric;
    mm numeric;
    dd numeric;
    hh24 numeric;
    hh12 numeric;
    mi numeric;
    ss numeric;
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
        CONTINUE WHEN fields[i] !~ '^\d+$';
        value := CAST(fields[i] AS numeric);
        CASE parts[i]
            WHEN 'YYYY', 'RRRR' THEN yyyy := value;
            WHEN 'MM' THEN mm := value;
            WHEN 'DD' THEN dd := value;
            WHEN 'HH24' THEN hh24 := value;
            WHEN 'HH', 'HH12' THEN hh12 := value;
            WHEN 'MI' THEN mi := value;
            WHEN 'SS' THEN ss := value;
            ELSE NULL;
        END CASE;
    END LOOP;
    IF hh12 NOT BETWEEN 1 AND 12 THEN
        RAISE EXCEPTION 'ORA-01849: hour must be between 1 and 12';
    ELSIF mm NOT BETWEEN 1 AND 12 THEN
        RAISE EXCEPTION 'ORA-01843: not a valid month';
    ELSIF dd NOT BETWEEN 1 AND 31 THEN
        RAISE EXCEPTION 'ORA-01847: day of month must be between 1 and last day of month';
    ELSIF yyyy BETWEEN 1 AND 9999 AND dd > extract(day FROM make_date(CAST(yyyy AS integer),
            CAST(COALESCE(mm, extract(month FROM ora_sysdate())) AS integer), 1)
            + interval '1 month' - interval '1 day') THEN
        RAISE EXCEPTION 'ORA-01839: date not valid for month specified';
    ELSIF hh24 > 23 THEN
        RAISE EXCEPTION 'ORA-01850: hour must be between 0 and 23';
    ELSIF mi > 59 THEN
        RAISE EXCEPTION 'ORA-01851: minutes must be between 0 and 59';
    ELSIF ss > 59 THEN
        RAISE EXCEPTION 'ORA-01852: seconds must be between 0 and 59';
    END IF;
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
        RAISE EXCEPTION 'ORA-01839: date not valid for month specified';
    WHEN OTHERS THEN
        RAISE EXCEPTION 'ORA-01861: literal does not match format string';
    END;
END $$;
)sql"));
    installClerkFunctions(session);
}

}  // namespace db::postgres
