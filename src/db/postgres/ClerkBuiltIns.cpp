// Oracle's built-ins on PostgreSQL that a clerk may type into a filter's free criterion, with the
// same results as the embedded engine's (src/db/sqlite/OracleDateFunctions.cpp and its siblings):
//  - date arithmetic as operators on timestamp: date + days, days + date, date - days, and
//    date - date in days (a number, where the server's own gives an interval: the session puts
//    pg_catalog after its schemas, kCatalogueLast); date + date and number - date fail as Oracle
//    fails them;
//  - ADD_MONTHS, MONTHS_BETWEEN, LAST_DAY, EXTRACT, TRUNC and ROUND of dates and numbers;
//  - TO_CHAR of dates and numbers by a format model and TO_NUMBER, with the session's national
//    settings (AMERICAN: English names, '.' decimal and ',' group separator, weeks from Sunday);
//  - NVL2, COALESCE, GREATEST, LEAST (NULL when any argument is), MOD, ABS, SIGN, CEIL, FLOOR,
//    POWER, CHR, ASCII (UTF-8 bytes), INITCAP, TRANSLATE.
// A text argument where a number is wanted converts as Oracle converts it (ORA-01722 otherwise).

#include "ClerkBuiltIns.h"

#include "PostgresSession.h"

namespace db::postgres {

// Gives a PostgreSQL session Oracle's results for a fixed set of built-in functions and for
// arithmetic on dates. One half is text: a table that tells the translation which PostgreSQL
// expression to write for an Oracle call. The other half is the server side, the ora_ functions
// and operators which those expressions call. The two halves meet only by function name, argument
// types and argument count, so a change to one needs the matching change in the other. The
// operators take effect through the search path, which has to place the server's own catalogue
// after the schema that holds them.
const char* const kCatalogueLast =
    "SELECT set_config('search_path', current_setting('search_path') || ', pg_catalog', false) "
    "WHERE current_setting('search_path') NOT LIKE '%pg_catalog%'";

// Only fills the dialect and sends nothing to the server, so a query written with these spellings
// runs only in a session whose search path reaches the functions made by installClerkFunctions. An
// Oracle function added here needs either an expression PostgreSQL already has, as with COALESCE,
// or an ora_ function in the batch below whose parameter types fit what the spelling passes.
void addClerkBuiltIns(::db::oracle::EngineDialect& e) {
    // Arguments that must be numbers go through ora_number, so a text such as '12' works and 'abc'
    // raises ORA-01722. TO_CHAR, TRUNC and ROUND pass their first argument bare, because the
    // server picks the overload by its type: TRUNC of a timestamp cuts to the day, TRUNC of a
    // numeric cuts the decimals. Wrapping that argument in ora_number would shut dates out.
    // ADD_MONTHS mixes both: the date is passed bare and the count of months is converted.
    const QList<std::pair<const char*, const char*>> spellings = {
        {"NVL2", "CASE WHEN NULLIF(ora_text(%1), '') IS NOT NULL THEN %2 ELSE %3 END"},
        {"COALESCE", "COALESCE(%*)"},
        {"TO_CHAR", "ora_to_char(%1%,2)"},
        {"TO_NUMBER", "ora_to_number(%1%,2)"},
        {"TRUNC", "ora_trunc(%1%,2)"},
        {"ROUND", "ora_round(%1%,2)"},
        {"ADD_MONTHS", "ora_add_months(%1, ora_number(%2))"},
        {"MONTHS_BETWEEN", "ora_months_between(%1, %2)"},
        {"LAST_DAY", "ora_last_day(%1)"},
        {"MOD", "ora_mod(ora_number(%1), ora_number(%2))"},
        {"ABS", "abs(ora_number(%1))"},
        {"SIGN", "sign(ora_number(%1))"},
        {"CEIL", "ceil(ora_number(%1))"},
        {"FLOOR", "floor(ora_number(%1))"},
        {"POWER", "ora_power(ora_number(%1), ora_number(%2))"},
        {"GREATEST", "ora_greatest(%*)"},
        {"LEAST", "ora_least(%*)"},
        {"CHR", "ora_chr(ora_number(%1))"},
        {"ASCII", "ora_ascii(ora_text(%1))"},
        {"INITCAP", "NULLIF(initcap(ora_text(%1)), '')"},
        {"TRANSLATE", "ora_translate(ora_text(%1), ora_text(%2), ora_text(%3))"},
    };
    // The conversion copies each text into a QString, so the dialect keeps no pointer into the
    // local list. It reads one character per byte, so names and spellings here have to stay plain
    // ASCII.
    for (const auto& [name, spelling] : spellings)
        e.builtIns.insert(QString::fromLatin1(name), QString::fromLatin1(spelling));
    // EXTRACT stands outside the table because Oracle writes it with a field and FROM, not with a
    // comma list. The first placeholder has to arrive as a quoted text in upper case: ora_extract
    // compares it with 'YEAR' and 'MONTH' exactly, and its ELSE branch returns the day. For 15
    // March 2024, 'MONTH' gives 3 and 'DAY' gives 15.
    e.extract = QStringLiteral("ora_extract(%1, %2)");
}

// Can be run again on the same schema: functions use CREATE OR REPLACE, and the DO block looks in
// pg_operator before it creates an operator, since PostgreSQL has no OR REPLACE for those.
// Replacing a function keeps its identity, so existing operators pick up the new body. It cannot
// change a return type or rename a parameter, though; that needs a DROP first, which an operator
// built on the function blocks. Functions and operators go to the first schema of the search path,
// so that has to be set before the call.
void installClerkFunctions(PostgresSession& session) {
    // The raw string carries backslashes to the server unchanged, which the regular expressions
    // and E'' texts need; no arg() is applied, so the % signs in RAISE and format stay as written.
    // Order matters inside the batch: by default PostgreSQL checks the body of a LANGUAGE sql
    // function when it is created, so the functions it calls must come earlier, as
    // ora_number(text) does before ora_trunc(text). For the same reason ora_text must exist before
    // this runs, because the ora_to_char overloads without a model call it. Bodies in plpgsql look
    // up their calls only when they run.
    session.executeNative(QStringLiteral(R"sql(
-- A number argument as Oracle converts it: a number as it is, a text when it reads as one.
CREATE OR REPLACE FUNCTION ora_number(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION ora_number(v double precision) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT CAST(v AS numeric) $$;
CREATE OR REPLACE FUNCTION ora_number(s text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF s IS NULL OR s = '' THEN
        RETURN NULL;
    END IF;
    IF s !~ '^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$' THEN
        RAISE EXCEPTION 'ORA-01722: invalid number';
    END IF;
    RETURN CAST(btrim(s, E' \t\n\r') AS numeric);
END $$;

-- Oracle's DATE holds years 1 to 9999 here.
CREATE OR REPLACE FUNCTION ora_date_checked(t timestamp) RETURNS timestamp(0) LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF t < TIMESTAMP '0001-01-01 00:00:00' OR t >= TIMESTAMP '10000-01-01 00:00:00' THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    RETURN t;
END $$;

CREATE OR REPLACE FUNCTION ora_date_add(d timestamp, days numeric) RETURNS timestamp(0) LANGUAGE plpgsql
IMMUTABLE STRICT AS $$
BEGIN
    IF abs(days) > 4000000 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    RETURN ora_date_checked(d + round(days * 86400) * interval '1 second');
END $$;
CREATE OR REPLACE FUNCTION ora_date_add(days numeric, d timestamp) RETURNS timestamp(0) LANGUAGE sql
IMMUTABLE STRICT AS $$ SELECT ora_date_add(d, days) $$;
CREATE OR REPLACE FUNCTION ora_date_subtract(d timestamp, days numeric) RETURNS timestamp(0) LANGUAGE sql
IMMUTABLE STRICT AS $$ SELECT ora_date_add(d, -days) $$;
CREATE OR REPLACE FUNCTION ora_date_difference(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql
IMMUTABLE STRICT AS $$ SELECT (extract(epoch FROM a) - extract(epoch FROM b)) / 86400 $$;
CREATE OR REPLACE FUNCTION ora_date_plus_date(a timestamp, b timestamp) RETURNS timestamp LANGUAGE plpgsql
IMMUTABLE AS $$ BEGIN RAISE EXCEPTION 'ORA-00975: date + date not allowed'; END $$;
CREATE OR REPLACE FUNCTION ora_number_minus_date(a numeric, b timestamp) RETURNS timestamp LANGUAGE plpgsql
IMMUTABLE AS $$ BEGIN RAISE EXCEPTION 'ORA-00932: inconsistent datatypes: expected NUMBER got DATE'; END $$;

DO $$
DECLARE
    op record;
BEGIN
    FOR op IN SELECT * FROM (VALUES
        ('+', 'timestamp', 'numeric', 'ora_date_add'),
        ('+', 'numeric', 'timestamp', 'ora_date_add'),
        ('-', 'timestamp', 'numeric', 'ora_date_subtract'),
        ('-', 'timestamp', 'timestamp', 'ora_date_difference'),
        ('+', 'timestamp', 'timestamp', 'ora_date_plus_date'),
        ('-', 'numeric', 'timestamp', 'ora_number_minus_date')) AS o(name, l, r, f)
    LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_operator
                       WHERE oprname = op.name AND oprleft = CAST(op.l AS regtype)
                         AND oprright = CAST(op.r AS regtype)
                         AND oprnamespace = CAST(current_schema() AS regnamespace)) THEN
            EXECUTE format('CREATE OPERATOR %s %s (LEFTARG = %s, RIGHTARG = %s, FUNCTION = %I)',
                           quote_ident(current_schema()) || '.', op.name, op.l, op.r, op.f);
        END IF;
    END LOOP;
END $$;

CREATE OR REPLACE FUNCTION ora_is_last_day(d timestamp) RETURNS boolean LANGUAGE sql IMMUTABLE AS
$$ SELECT CAST(d AS date) = CAST(date_trunc('month', d) + interval '1 month - 1 day' AS date) $$;

CREATE OR REPLACE FUNCTION ora_last_day(d timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE STRICT AS
$$ SELECT CAST(date_trunc('month', d) + interval '1 month - 1 day' AS date) + CAST(d AS time) $$;

-- ADD_MONTHS: the last day of a month (or a day the target month lacks) gives the target's last day.
CREATE OR REPLACE FUNCTION ora_add_months(d timestamp, months numeric) RETURNS timestamp(0) LANGUAGE plpgsql
IMMUTABLE STRICT AS $$
DECLARE
    t timestamp;
BEGIN
    IF abs(trunc(months)) > 120000 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    t := d + make_interval(months => CAST(trunc(months) AS integer));
    IF ora_is_last_day(d) THEN
        t := ora_last_day(t);
    END IF;
    RETURN ora_date_checked(t);
END $$;

-- MONTHS_BETWEEN: whole months when the days match or both are last days, else the rest in
-- months of 31 days, time of day included.
CREATE OR REPLACE FUNCTION ora_months_between(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql
IMMUTABLE STRICT AS $$
SELECT (extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b)
       + CASE WHEN extract(day FROM a) = extract(day FROM b) OR (ora_is_last_day(a) AND ora_is_last_day(b)) THEN 0
              ELSE ((extract(day FROM a) + (extract(epoch FROM a) - extract(epoch FROM date_trunc('day', a))) / 86400)
                    - (extract(day FROM b) + (extract(epoch FROM b) - extract(epoch FROM date_trunc('day', b))) / 86400))
                   / 31 END $$;

CREATE OR REPLACE FUNCTION ora_extract(field text, d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS
$$ SELECT CAST(CASE field WHEN 'YEAR' THEN extract(year FROM d) WHEN 'MONTH' THEN extract(month FROM d)
                          ELSE extract(day FROM d) END AS integer) $$;

-- TRUNC and ROUND of a date by a format ('DD' by default).
CREATE OR REPLACE FUNCTION ora_date_trunc(d timestamp, fmt text, rounding boolean) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    f text := upper(btrim(fmt));
    t timestamp;
    inQuarter integer;
BEGIN
    IF d IS NULL OR fmt IS NULL OR fmt = '' THEN
        RETURN NULL;
    END IF;
    IF f IN ('DD', 'DDD', 'J') THEN
        t := date_trunc('day', d);
        IF rounding AND extract(hour FROM d) >= 12 THEN t := t + interval '1 day'; END IF;
    ELSIF f IN ('MM', 'MON', 'MONTH', 'RM') THEN
        t := date_trunc('month', d);
        IF rounding AND extract(day FROM d) >= 16 THEN t := t + interval '1 month'; END IF;
    ELSIF f IN ('YYYY', 'SYYYY', 'YEAR', 'SYEAR', 'YYY', 'YY', 'Y') THEN
        t := date_trunc('year', d);
        IF rounding AND extract(month FROM d) >= 7 THEN t := t + interval '1 year'; END IF;
    ELSIF f = 'Q' THEN
        t := date_trunc('quarter', d);
        inQuarter := CAST(extract(month FROM d) - extract(month FROM t) AS integer);
        IF rounding AND (inQuarter = 2 OR (inQuarter = 1 AND extract(day FROM d) >= 16)) THEN
            t := t + interval '3 months';
        END IF;
    ELSIF f IN ('D', 'DY', 'DAY') THEN
        t := date_trunc('day', d) - extract(dow FROM d) * interval '1 day';
        IF rounding AND extract(epoch FROM d) - extract(epoch FROM t) >= 3.5 * 86400 THEN
            t := t + interval '7 days';
        END IF;
    ELSIF f IN ('HH', 'HH12', 'HH24') THEN
        t := date_trunc('hour', d);
        IF rounding AND extract(minute FROM d) >= 30 THEN t := t + interval '1 hour'; END IF;
    ELSIF f = 'MI' THEN
        t := date_trunc('minute', d);
        IF rounding AND extract(second FROM d) >= 30 THEN t := t + interval '1 minute'; END IF;
    ELSE
        RAISE EXCEPTION 'ORA-01899: bad precision specifier';
    END IF;
    RETURN ora_date_checked(t);
END $$;

CREATE OR REPLACE FUNCTION ora_trunc(d timestamp, fmt text DEFAULT 'DD') RETURNS timestamp(0) LANGUAGE sql
IMMUTABLE AS $$ SELECT ora_date_trunc(d, fmt, false) $$;
CREATE OR REPLACE FUNCTION ora_round(d timestamp, fmt text DEFAULT 'DD') RETURNS timestamp(0) LANGUAGE sql
IMMUTABLE AS $$ SELECT ora_date_trunc(d, fmt, true) $$;
-- Of a number: to a count of places (truncated; negative places act left of the point).
CREATE OR REPLACE FUNCTION ora_trunc(v numeric, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql
IMMUTABLE STRICT AS $$ SELECT trunc(v, CAST(greatest(-1000, least(1000, trunc(places))) AS integer)) $$;
CREATE OR REPLACE FUNCTION ora_round(v numeric, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql
IMMUTABLE STRICT AS $$ SELECT round(v, CAST(greatest(-1000, least(1000, trunc(places))) AS integer)) $$;
CREATE OR REPLACE FUNCTION ora_trunc(v double precision, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql
IMMUTABLE AS $$ SELECT ora_trunc(CAST(v AS numeric), places) $$;
CREATE OR REPLACE FUNCTION ora_round(v double precision, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql
IMMUTABLE AS $$ SELECT ora_round(CAST(v AS numeric), places) $$;
CREATE OR REPLACE FUNCTION ora_trunc(s text, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql
IMMUTABLE AS $$ SELECT ora_trunc(ora_number(s), places) $$;
CREATE OR REPLACE FUNCTION ora_round(s text, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql
IMMUTABLE AS $$ SELECT ora_round(ora_number(s), places) $$;

-- Oracle's case of a name by the case of the element written: MON JAN, Mon Jan, mon jan.
CREATE OR REPLACE FUNCTION ora_cased(name text, element text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN substr(element, 1, 1) <> upper(substr(element, 1, 1)) THEN lower(name)
            WHEN char_length(element) > 1 AND substr(element, 2, 1) <> upper(substr(element, 2, 1))
                THEN substr(name, 1, 1) || lower(substr(name, 2))
            ELSE name END $$;

CREATE OR REPLACE FUNCTION ora_padded(v integer, width integer, fill boolean) RETURNS text LANGUAGE sql
IMMUTABLE AS $$ SELECT CASE WHEN fill THEN CAST(v AS text) ELSE lpad(CAST(v AS text), width, '0') END $$;

-- TO_CHAR(date, model). FM toggles fill mode (no padding, no leading zeros) for what follows.
CREATE OR REPLACE FUNCTION ora_to_char(d timestamp, model text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    elements text[] := ARRAY['HH24', 'HH12', 'YYYY', 'RRRR', 'A.M.', 'P.M.', 'MONTH', 'DDD', 'YYY', 'MON', 'DAY',
                             'HH', 'MI', 'SS', 'MM', 'DD', 'YY', 'RR', 'DY', 'AM', 'PM', 'FM', 'Y', 'D', 'Q'];
    months text[] := ARRAY['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY', 'AUGUST',
                           'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER'];
    days text[] := ARRAY['SUNDAY', 'MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY', 'SATURDAY'];
    yr integer := CAST(extract(year FROM d) AS integer);
    mo integer := CAST(extract(month FROM d) AS integer);
    dy integer := CAST(extract(day FROM d) AS integer);
    hh integer := CAST(extract(hour FROM d) AS integer);
    wd integer := CAST(extract(dow FROM d) AS integer) + 1;
    out text := '';
    fill boolean := false;
    i integer := 1;
    j integer;
    c text;
    e text;
    el text;
BEGIN
    IF d IS NULL OR model IS NULL OR model = '' THEN
        RETURN NULL;
    END IF;
    WHILE i <= char_length(model) LOOP
        c := substr(model, i, 1);
        IF c = '"' THEN
            j := strpos(substr(model, i + 1), '"');
            IF j = 0 THEN
                RAISE EXCEPTION 'ORA-01821: date format not recognized';
            END IF;
            out := out || substr(model, i + 1, j - 1);
            i := i + j + 1;
            CONTINUE;
        END IF;
        IF strpos(' -/,.;:', c) > 0 THEN
            out := out || c;
            i := i + 1;
            CONTINUE;
        END IF;
        el := NULL;
        FOREACH e IN ARRAY elements LOOP
            IF upper(substr(model, i, char_length(e))) = e THEN
                el := substr(model, i, char_length(e));
                EXIT;
            END IF;
        END LOOP;
        IF el IS NULL THEN
            RAISE EXCEPTION 'ORA-01821: date format not recognized';
        END IF;
        i := i + char_length(el);
        e := upper(el);
        IF e = 'FM' THEN
            fill := NOT fill;
        ELSIF e IN ('YYYY', 'RRRR') THEN out := out || ora_padded(yr, 4, fill);
        ELSIF e = 'YYY' THEN out := out || ora_padded(yr % 1000, 3, fill);
        ELSIF e IN ('YY', 'RR') THEN out := out || ora_padded(yr % 100, 2, fill);
        ELSIF e = 'Y' THEN out := out || ora_padded(yr % 10, 1, fill);
        ELSIF e = 'MM' THEN out := out || ora_padded(mo, 2, fill);
        ELSIF e = 'DD' THEN out := out || ora_padded(dy, 2, fill);
        ELSIF e = 'DDD' THEN out := out || ora_padded(CAST(extract(doy FROM d) AS integer), 3, fill);
        ELSIF e = 'D' THEN out := out || CAST(wd AS text);
        ELSIF e = 'Q' THEN out := out || CAST((mo - 1) / 3 + 1 AS text);
        ELSIF e = 'HH24' THEN out := out || ora_padded(hh, 2, fill);
        ELSIF e IN ('HH', 'HH12') THEN
            out := out || ora_padded(CASE WHEN hh % 12 = 0 THEN 12 ELSE hh % 12 END, 2, fill);
        ELSIF e = 'MI' THEN out := out || ora_padded(CAST(extract(minute FROM d) AS integer), 2, fill);
        ELSIF e = 'SS' THEN out := out || ora_padded(CAST(floor(extract(second FROM d)) AS integer), 2, fill);
        ELSIF e IN ('AM', 'PM') THEN out := out || ora_cased(CASE WHEN hh < 12 THEN 'AM' ELSE 'PM' END, el);
        ELSIF e IN ('A.M.', 'P.M.') THEN out := out || ora_cased(CASE WHEN hh < 12 THEN 'A.M.' ELSE 'P.M.' END, el);
        ELSIF e = 'MONTH' THEN
            out := out || CASE WHEN fill THEN ora_cased(months[mo], el) ELSE rpad(ora_cased(months[mo], el), 9) END;
        ELSIF e = 'MON' THEN out := out || ora_cased(left(months[mo], 3), el);
        ELSIF e = 'DAY' THEN
            out := out || CASE WHEN fill THEN ora_cased(days[wd], el) ELSE rpad(ora_cased(days[wd], el), 9) END;
        ELSIF e = 'DY' THEN out := out || ora_cased(left(days[wd], 3), el);
        END IF;
    END LOOP;
    RETURN NULLIF(out, '');
END $$;

-- A number format model: 9 0 , . G D after an optional FM.
CREATE OR REPLACE FUNCTION ora_number_model(model text, OUT body text, OUT fill boolean, OUT decimal_at integer,
    OUT int_positions integer, OUT frac_positions integer, OUT first_zero integer, OUT has_groups boolean)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    c text;
BEGIN
    body := model;
    fill := false;
    decimal_at := 0;
    int_positions := 0;
    frac_positions := 0;
    first_zero := -1;
    has_groups := false;
    IF upper(left(body, 2)) = 'FM' THEN
        fill := true;
        body := substr(body, 3);
    END IF;
    FOR i IN 1 .. char_length(body) LOOP
        c := upper(substr(body, i, 1));
        IF c IN ('9', '0') THEN
            IF decimal_at = 0 THEN
                IF c = '0' AND first_zero < 0 THEN first_zero := int_positions; END IF;
                int_positions := int_positions + 1;
            ELSE
                frac_positions := frac_positions + 1;
            END IF;
        ELSIF c IN ('.', 'D') AND decimal_at = 0 THEN
            decimal_at := i;
        ELSIF c IN (',', 'G') AND decimal_at = 0 AND int_positions > 0 THEN
            has_groups := true;
        ELSE
            RAISE EXCEPTION 'ORA-01481: invalid number format model';
        END IF;
    END LOOP;
    IF first_zero < 0 THEN first_zero := int_positions; END IF;
    IF int_positions + frac_positions = 0 THEN
        RAISE EXCEPTION 'ORA-01481: invalid number format model';
    END IF;
END $$;

-- TO_CHAR(number, model): rounded to the model's places; '#'s when the integer digits do not fit;
-- a blank (or '-') for the sign; 9 prints no leading zero, 0 prints it from there on; fill mode
-- drops the blanks and the zeros 9s print after the point.
CREATE OR REPLACE FUNCTION ora_to_char(v numeric, model text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    m record;
    r numeric;
    digits text;
    fraction text;
    out text := '';
    pos integer := 0;
    started boolean := false;
    lastDigit integer := 0;
    integerEnd integer;
    offs integer;
    c text;
BEGIN
    IF v IS NULL OR model IS NULL OR model = '' THEN
        RETURN NULL;
    END IF;
    SELECT * INTO m FROM ora_number_model(model);
    r := round(v, m.frac_positions);
    digits := CAST(trunc(abs(r)) AS text);
    IF digits = '0' THEN digits := ''; END IF;
    IF char_length(digits) > m.int_positions THEN
        RETURN repeat('#', char_length(m.body) + 1);
    END IF;
    fraction := CASE WHEN m.frac_positions > 0
                     THEN rpad(split_part(CAST(abs(r) AS text), '.', 2), m.frac_positions, '0') ELSE '' END;
    offs := m.int_positions - char_length(digits);
    integerEnd := CASE WHEN m.decimal_at > 0 THEN m.decimal_at - 1 ELSE char_length(m.body) END;
    FOR i IN 1 .. integerEnd LOOP
        c := upper(substr(m.body, i, 1));
        IF c IN ('9', '0') THEN
            IF pos >= offs THEN
                out := out || substr(digits, pos - offs + 1, 1);
                started := true;
            ELSIF pos >= m.first_zero THEN
                out := out || '0';
                started := true;
            ELSE
                out := out || ' ';
            END IF;
            lastDigit := char_length(out);
            pos := pos + 1;
        ELSE
            out := out || CASE WHEN started THEN ',' ELSE ' ' END;
        END IF;
    END LOOP;
    IF NOT started AND m.frac_positions = 0 AND lastDigit > 0 THEN
        out := overlay(out PLACING '0' FROM lastDigit FOR 1);
    END IF;
    IF m.decimal_at > 0 THEN
        out := out || '.' || fraction;
        IF m.fill THEN
            FOR i IN REVERSE char_length(m.body) .. m.decimal_at + 1 LOOP
                EXIT WHEN substr(m.body, i, 1) <> '9' OR right(out, 1) <> '0';
                out := left(out, -1);
            END LOOP;
        END IF;
    END IF;
    IF r < 0 THEN
        out := regexp_replace(out, '^( *)', '\1-');
    ELSE
        out := ' ' || out;
    END IF;
    IF m.fill THEN
        out := btrim(out);
    END IF;
    RETURN NULLIF(out, '');
END $$;

-- A text with a model reads as a number; without one, a value reads as Oracle writes it.
CREATE OR REPLACE FUNCTION ora_to_char(s text, model text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT ora_to_char(ora_number(s), model) $$;
CREATE OR REPLACE FUNCTION ora_to_char(v double precision, model text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT ora_to_char(CAST(v AS numeric), model) $$;
CREATE OR REPLACE FUNCTION ora_to_char(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT ora_text(v) $$;
CREATE OR REPLACE FUNCTION ora_to_char(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT ora_text(v) $$;
CREATE OR REPLACE FUNCTION ora_to_char(d timestamp) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT ora_text(d) $$;
CREATE OR REPLACE FUNCTION ora_to_char(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(s, '') $$;

-- TO_NUMBER(text, model): digits, group separators, one decimal separator and a sign, no more
-- digits on either side of the point than the model has.
CREATE OR REPLACE FUNCTION ora_to_number(s text, model text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    m record;
    t text := btrim(s);
    negative boolean := false;
    intDigits text := '';
    fracDigits text := '';
    inFraction boolean := false;
    c text;
BEGIN
    IF s IS NULL OR s = '' OR model IS NULL OR model = '' THEN
        RETURN NULL;
    END IF;
    SELECT * INTO m FROM ora_number_model(model);
    IF left(t, 1) IN ('-', '+') THEN
        negative := left(t, 1) = '-';
        t := substr(t, 2);
    END IF;
    FOR i IN 1 .. char_length(t) LOOP
        c := substr(t, i, 1);
        IF c BETWEEN '0' AND '9' THEN
            IF inFraction THEN fracDigits := fracDigits || c; ELSE intDigits := intDigits || c; END IF;
        ELSIF c = '.' AND NOT inFraction AND m.decimal_at > 0 THEN
            inFraction := true;
        ELSIF c = ',' AND NOT inFraction AND m.has_groups AND intDigits <> '' THEN
            CONTINUE;
        ELSE
            RAISE EXCEPTION 'ORA-01722: invalid number';
        END IF;
    END LOOP;
    IF (intDigits = '' AND fracDigits = '') OR char_length(intDigits) > m.int_positions
       OR char_length(fracDigits) > m.frac_positions THEN
        RAISE EXCEPTION 'ORA-01722: invalid number';
    END IF;
    RETURN CAST((CASE WHEN negative THEN '-' ELSE '' END) || (CASE WHEN intDigits = '' THEN '0' ELSE intDigits END)
                || '.' || fracDigits || '0' AS numeric);
END $$;
CREATE OR REPLACE FUNCTION ora_to_number(s text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT ora_number(s) $$;
CREATE OR REPLACE FUNCTION ora_to_number(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

-- MOD(m, 0) is m; the remainder has the sign of m.
CREATE OR REPLACE FUNCTION ora_mod(m numeric, n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS
$$ SELECT CASE WHEN n = 0 THEN m ELSE mod(m, n) END $$;

-- POWER: a negative base takes only a whole exponent, 0 only a positive one; past NUMBER's range
-- it overflows.
CREATE OR REPLACE FUNCTION ora_power(m numeric, n numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    r numeric;
BEGIN
    IF (m < 0 AND n <> trunc(n)) OR (m = 0 AND n < 0) THEN
        RAISE EXCEPTION 'ORA-01428: argument ''%'' is out of range', ora_text(m);
    END IF;
    IF m <> 0 AND abs(m) <> 1 AND n * log(abs(m)) >= 126 THEN
        RAISE EXCEPTION 'ORA-01426: numeric overflow';
    END IF;
    r := power(m, n);
    IF abs(r) >= 1e126 THEN
        RAISE EXCEPTION 'ORA-01426: numeric overflow';
    END IF;
    RETURN r;
END $$;

-- GREATEST and LEAST: NULL when any argument is NULL (the server's own skip NULLs).
CREATE OR REPLACE FUNCTION ora_greatest(VARIADIC v anycompatiblearray) RETURNS anycompatible LANGUAGE sql
IMMUTABLE AS $$ SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT max(x) FROM unnest(v) AS x) END $$;
CREATE OR REPLACE FUNCTION ora_least(VARIADIC v anycompatiblearray) RETURNS anycompatible LANGUAGE sql
IMMUTABLE AS $$ SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT min(x) FROM unnest(v) AS x) END $$;

-- CHR(n): the character whose UTF-8 bytes, read as one number, are n; ASCII the reverse.
CREATE OR REPLACE FUNCTION ora_chr(n numeric) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    k bigint;
    b bytea := '';
    r text;
BEGIN
    IF n < 0 OR trunc(n) > 4294967295 THEN
        RAISE EXCEPTION 'ORA-01428: argument ''%'' is out of range', ora_text(n);
    END IF;
    k := CAST(trunc(n) AS bigint);
    LOOP
        b := set_byte(CAST('\x00' AS bytea), 0, CAST(k % 256 AS integer)) || b;
        k := k / 256;
        EXIT WHEN k = 0;
    END LOOP;
    BEGIN
        r := convert_from(b, 'UTF8');
    EXCEPTION WHEN OTHERS THEN
        RAISE EXCEPTION 'ORA-29275: partial multibyte character';
    END;
    IF char_length(r) <> 1 THEN
        RAISE EXCEPTION 'ORA-29275: partial multibyte character';
    END IF;
    RETURN r;
END $$;

CREATE OR REPLACE FUNCTION ora_ascii(s text) RETURNS bigint LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    b bytea;
    code bigint := 0;
BEGIN
    IF s IS NULL OR s = '' THEN
        RETURN NULL;
    END IF;
    b := convert_to(left(s, 1), 'UTF8');
    FOR i IN 0 .. length(b) - 1 LOOP
        code := code * 256 + get_byte(b, i);
    END LOOP;
    RETURN code;
END $$;

CREATE OR REPLACE FUNCTION ora_translate(s text, source text, target text) RETURNS text LANGUAGE sql
IMMUTABLE AS $$
SELECT CASE WHEN s IS NULL OR s = '' OR source IS NULL OR source = '' OR target IS NULL OR target = '' THEN NULL
            ELSE NULLIF(translate(s, source, target), '') END $$;
)sql"));
}

}  // namespace db::postgres
