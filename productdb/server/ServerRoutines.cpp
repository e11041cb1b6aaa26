// The functions keep the routines' rules of productdb/routines, which document each of them. Each
// package is a schema (QUARO.PKG_QUARO.GET_EMPRESA is pkg_quaro.get_empresa), a routine outside a
// package is in its owner's schema (QUARO.SO_NUMERO is quaro.so_numero), names in lower case as
// the tables' (db/oracle/SchemaNames.h); ora_cnpj_digit, a helper of no Oracle name, stays with
// the ora_ built-ins in the schema that holds the module's functions.

#include "productdb/server/ServerRoutines.h"

#include "db/postgres/PostgresSession.h"

namespace productdb::server {

// The text is one constant, the same on each call, and no .arg() runs over it, so the % in the
// RAISE message reaches the server untouched. Order inside it matters: the schemas come first
// because the functions are created in them. installServerSchema also scans the CREATE SCHEMA IF
// NOT EXISTS lines with a case-sensitive pattern to learn which schemas must be free of objects,
// so a new package needs its line in that exact wording, with a name of lower-case letters, digits
// and underscores.
QString routinesScript() {
    // In the raw literal a backslash reaches the server as written, which the \1 in quaro_mat.cnpj
    // needs. ora_cnpj_digit starts at weight length - 7 and steps from 2 back to 9: twelve
    // characters weigh 5,4,3,2,9,8,7,6,5,4,3,2 and thirteen start at 6. Remainder 0 or 1 gives
    // digit 0, remainder 4 gives 7. In mensagem_erro the lowest sequencia that matches wins;
    // pattern 'failed' on 'failed: T.C' leaves the detail 'T.C'. grava_inconsistencia numbers on
    // from the highest id: after 7, two pending rows become 8 and 9, and then the pending rows are
    // deleted.
    return QStringLiteral(R"sql(
-- A package is a schema of its own (as the usual migration tools lay one out); a routine outside a
-- package lives in its owner's schema, made with the tables.
CREATE SCHEMA IF NOT EXISTS pkg_quaro;
CREATE SCHEMA IF NOT EXISTS pkg_erro;
CREATE SCHEMA IF NOT EXISTS pkg_propriedade_rural_distanc;
CREATE SCHEMA IF NOT EXISTS pkg_integracao_log;
CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil;

CREATE OR REPLACE FUNCTION quaro.set_nls_parameters() RETURNS void LANGUAGE sql AS $$ SELECT $$;

CREATE OR REPLACE FUNCTION pkg_quaro.get_empresa() RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT CAST(ora_setting('company') AS numeric) $$;

CREATE OR REPLACE FUNCTION pkg_quaro.set_empresa(company numeric) RETURNS void LANGUAGE sql AS
$$ SELECT set_config('quaro.company', COALESCE(CAST(company AS text), ''), false) $$;

CREATE OR REPLACE FUNCTION pkg_quaro.get_no_insert() RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT COALESCE((SELECT no_insert FROM quaro.permissao_usuario WHERE username = upper(btrim(ora_user()))), 0) $$;
CREATE OR REPLACE FUNCTION pkg_quaro.get_no_update() RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT COALESCE((SELECT no_update FROM quaro.permissao_usuario WHERE username = upper(btrim(ora_user()))), 0) $$;
CREATE OR REPLACE FUNCTION pkg_quaro.get_no_delete() RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT COALESCE((SELECT no_delete FROM quaro.permissao_usuario WHERE username = upper(btrim(ora_user()))), 0) $$;

CREATE OR REPLACE FUNCTION pkg_erro.mensagem_erro(raw text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    p record;
    at integer;
    rest text;
    detail text;
    kept text[];
    line text;
BEGIN
    IF raw IS NULL OR raw = '' THEN
        RETURN NULL;
    END IF;
    FOR p IN SELECT padrao, mensagem FROM quaro.mensagem_erro_padrao ORDER BY sequencia LOOP
        at := strpos(raw, p.padrao);
        IF p.padrao <> '' AND at > 0 THEN
            rest := substr(raw, at + char_length(p.padrao));
            detail := btrim(split_part(rest, chr(10), 1));
            detail := btrim(ltrim(detail, ': '));
            IF strpos(p.mensagem, '{DETALHE}') = 0 THEN
                RETURN p.mensagem;
            END IF;
            IF detail <> '' THEN
                RETURN replace(p.mensagem, '{DETALHE}', detail);
            END IF;
            kept := ARRAY[]::text[];
            FOREACH line IN ARRAY string_to_array(p.mensagem, chr(10)) LOOP
                IF strpos(line, '{DETALHE}') = 0 THEN
                    kept := kept || line;
                END IF;
            END LOOP;
            RETURN array_to_string(kept, chr(10));
        END IF;
    END LOOP;
    RETURN raw;
EXCEPTION WHEN undefined_table THEN
    RETURN raw;
END $$;

CREATE OR REPLACE FUNCTION pkg_propriedade_rural_distanc.distancia_propriedade_rural(
    property numeric, company numeric, kind text) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF property IS NULL OR company IS NULL OR kind IS NULL OR kind = '' THEN
        RETURN NULL;
    END IF;
    IF upper(kind) NOT IN ('A', 'T') THEN
        RAISE EXCEPTION 'Tipo de distância inválido: ''%'' (use ''A'' para asfalto ou ''T'' para terra)', kind;
    END IF;
    RETURN (SELECT CASE WHEN upper(kind) = 'A' THEN distancia_asfalto ELSE distancia_terra END
              FROM quaro_pec.propriedade_rural_distancia
             WHERE id_propriedade_rural = property AND codigo_empresa = company
             ORDER BY id_propriedade_rural_distancia LIMIT 1);
END $$;

CREATE OR REPLACE FUNCTION quaro.so_numero(t text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT NULLIF(upper(regexp_replace(t, '[^0-9A-Za-z]', '', 'g')), '') $$;

-- Check digit of a CNPJ base by modulus 11, characters valued by their code minus 48.
CREATE OR REPLACE FUNCTION ora_cnpj_digit(base text) RETURNS integer LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    total integer := 0;
    weight integer := char_length(base) - 7;
    r integer;
BEGIN
    FOR i IN 1 .. char_length(base) LOOP
        total := total + (ascii(substr(base, i, 1)) - 48) * weight;
        weight := CASE WHEN weight = 2 THEN 9 ELSE weight - 1 END;
    END LOOP;
    r := total % 11;
    RETURN CASE WHEN r < 2 THEN 0 ELSE 11 - r END;
END $$;

CREATE OR REPLACE FUNCTION quaro_mat.cnpj(t text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    n text := regexp_replace(COALESCE(t, ''), '[./ -]', '', 'g');
BEGIN
    IF n !~ '^[0-9A-Z]{12}[0-9]{2}$' OR n ~ '^(.)\1{13}$' THEN
        RETURN 'N';
    END IF;
    IF ora_cnpj_digit(substr(n, 1, 12)) = CAST(substr(n, 13, 1) AS integer)
       AND ora_cnpj_digit(substr(n, 1, 13)) = CAST(substr(n, 14, 1) AS integer) THEN
        RETURN 'S';
    END IF;
    RETURN 'N';
END $$;

CREATE OR REPLACE FUNCTION quaro.formata_cnpj(t text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    n text := regexp_replace(COALESCE(t, ''), '[./ -]', '', 'g');
BEGIN
    IF n = '' THEN
        RETURN NULL;
    END IF;
    IF n ~ '^[0-9]{1,13}$' THEN
        n := lpad(n, 14, '0');
    END IF;
    IF char_length(n) <> 14 THEN
        RETURN t;
    END IF;
    RETURN substr(n, 1, 2) || '.' || substr(n, 3, 3) || '.' || substr(n, 6, 3) || '/' || substr(n, 9, 4)
           || '-' || substr(n, 13, 2);
END $$;

CREATE OR REPLACE FUNCTION quaro.formata_cpf(t text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    n text := regexp_replace(COALESCE(t, ''), '[./ -]', '', 'g');
BEGIN
    IF n = '' THEN
        RETURN NULL;
    END IF;
    IF n !~ '^[0-9]{1,11}$' THEN
        RETURN t;
    END IF;
    n := lpad(n, 11, '0');
    RETURN substr(n, 1, 3) || '.' || substr(n, 4, 3) || '.' || substr(n, 7, 3) || '-' || substr(n, 10, 2);
END $$;

CREATE OR REPLACE FUNCTION pkg_integracao_log.inserir_log(
    resource numeric, identifier text, key text, situation text, request text, response text,
    message text, resolves numeric, contingency numeric) RETURNS void LANGUAGE sql AS $$
INSERT INTO quaro_mat.integracao_log (id_integracao_log, data_hora, usuario, id_integracao_recurso,
    identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_pendencia,
    id_bravennaapi_contingencia)
VALUES (nextval('quaro_mat.sq_integracao_log'), ora_sysdate(), btrim(ora_user()), resource,
        NULLIF(identifier, ''), NULLIF(key, ''), NULLIF(situation, ''), NULLIF(request, ''),
        NULLIF(response, ''), NULLIF(message, ''), COALESCE(resolves, 0), COALESCE(contingency, 0))
$$;

CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
INSERT INTO quaro_fis.inconsistencia_contabilizacao (id_inconsistencia, codigo_empresa, data, chave,
    especie, documento, descricao_erro)
SELECT (SELECT COALESCE(MAX(id_inconsistencia), 0) FROM quaro_fis.inconsistencia_contabilizacao)
       + ROW_NUMBER() OVER (ORDER BY id_pendencia), codigo_empresa, data, chave, especie, documento,
       descricao_erro
  FROM quaro_fis.inconsistencia_contabil_pend ORDER BY id_pendencia;
DELETE FROM quaro_fis.inconsistencia_contabil_pend;
$$;

CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$ DELETE FROM quaro_fis.inconsistencia_contabil_pend $$;
)sql");
}

// Needs the tables and the ora_ built-ins in place, the order installServerSchema keeps. By
// default PostgreSQL checks the body of a LANGUAGE sql function when it is created, so
// pkg_quaro.get_no_insert is refused without quaro.permissao_usuario and ora_user(), while a
// PL/pgSQL body looks up its tables when it runs. Running this again over the same functions
// replaces them in place, but CREATE OR REPLACE cannot change a return type or rename a parameter;
// such a change needs a DROP FUNCTION first.
void installRoutines(db::postgres::PostgresSession& session) {
    // The whole text goes over in one call. It must not be cut at ';' the way statements() in
    // ServerScripts.cpp cuts the schema scripts: the $$ bodies hold semicolons of their own, and a
    // piece ending inside one would be an unfinished statement. Nothing is caught here, so a
    // db::Error goes on to the caller. In installServerSchema the tables are committed by then,
    // and a failure at this point does not undo them.
    session.executeNative(routinesScript());
}

}  // namespace productdb::server
