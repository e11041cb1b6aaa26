// The functions keep the routines' rules of productdb/routines, which document each of them; the
// server truncates names past 63 bytes, the same way when a function is created and when it is
// called, so the distance package's long name works unchanged.

#include "productdb/server/ServerRoutines.h"

#include "db/postgres/PostgresSession.h"

namespace productdb::server {

void installRoutines(db::postgres::PostgresSession& session) {
    session.executeNative(QStringLiteral(R"sql(
CREATE OR REPLACE FUNCTION "QUARO.SET_NLS_PARAMETERS"() RETURNS void LANGUAGE sql AS $$ SELECT $$;

CREATE OR REPLACE FUNCTION "QUARO.PKG_QUARO.GET_EMPRESA"() RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT CAST(ora_setting('company') AS numeric) $$;

CREATE OR REPLACE FUNCTION "QUARO.PKG_QUARO.SET_EMPRESA"(company numeric) RETURNS void LANGUAGE sql AS
$$ SELECT set_config('quaro.company', COALESCE(CAST(company AS text), ''), false) $$;

CREATE OR REPLACE FUNCTION "QUARO.PKG_QUARO.GET_NO_INSERT"() RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT COALESCE((SELECT "NO_INSERT" FROM "QUARO.PERMISSAO_USUARIO" WHERE "USERNAME" = upper(btrim(ora_user()))), 0) $$;
CREATE OR REPLACE FUNCTION "QUARO.PKG_QUARO.GET_NO_UPDATE"() RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT COALESCE((SELECT "NO_UPDATE" FROM "QUARO.PERMISSAO_USUARIO" WHERE "USERNAME" = upper(btrim(ora_user()))), 0) $$;
CREATE OR REPLACE FUNCTION "QUARO.PKG_QUARO.GET_NO_DELETE"() RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT COALESCE((SELECT "NO_DELETE" FROM "QUARO.PERMISSAO_USUARIO" WHERE "USERNAME" = upper(btrim(ora_user()))), 0) $$;

CREATE OR REPLACE FUNCTION "QUARO.PKG_ERRO.MENSAGEM_ERRO"(raw text) RETURNS text LANGUAGE plpgsql STABLE AS $$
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
    FOR p IN SELECT "PADRAO", "MENSAGEM" FROM "QUARO.MENSAGEM_ERRO_PADRAO" ORDER BY "SEQUENCIA" LOOP
        at := strpos(raw, p."PADRAO");
        IF p."PADRAO" <> '' AND at > 0 THEN
            rest := substr(raw, at + char_length(p."PADRAO"));
            detail := btrim(split_part(rest, chr(10), 1));
            detail := btrim(ltrim(detail, ': '));
            IF strpos(p."MENSAGEM", '{DETALHE}') = 0 THEN
                RETURN p."MENSAGEM";
            END IF;
            IF detail <> '' THEN
                RETURN replace(p."MENSAGEM", '{DETALHE}', detail);
            END IF;
            kept := ARRAY[]::text[];
            FOREACH line IN ARRAY string_to_array(p."MENSAGEM", chr(10)) LOOP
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

CREATE OR REPLACE FUNCTION "QUARO_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL"(
    property numeric, company numeric, kind text) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF property IS NULL OR company IS NULL OR kind IS NULL OR kind = '' THEN
        RETURN NULL;
    END IF;
    IF upper(kind) NOT IN ('A', 'T') THEN
        RAISE EXCEPTION 'Tipo de distância inválido: ''%'' (use ''A'' para asfalto ou ''T'' para terra)', kind;
    END IF;
    RETURN (SELECT CASE WHEN upper(kind) = 'A' THEN "DISTANCIA_ASFALTO" ELSE "DISTANCIA_TERRA" END
              FROM "QUARO_PEC.PROPRIEDADE_RURAL_DISTANCIA"
             WHERE "ID_PROPRIEDADE_RURAL" = property AND "CODIGO_EMPRESA" = company
             ORDER BY "ID_PROPRIEDADE_RURAL_DISTANCIA" LIMIT 1);
END $$;

CREATE OR REPLACE FUNCTION "QUARO.SO_NUMERO"(t text) RETURNS text LANGUAGE sql IMMUTABLE AS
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

CREATE OR REPLACE FUNCTION "QUARO_MAT.CNPJ"(t text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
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

CREATE OR REPLACE FUNCTION "QUARO.FORMATA_CNPJ"(t text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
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

CREATE OR REPLACE FUNCTION "QUARO.FORMATA_CPF"(t text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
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

CREATE OR REPLACE FUNCTION "QUARO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG"(
    resource numeric, identifier text, key text, situation text, request text, response text,
    message text, resolves numeric, contingency numeric) RETURNS void LANGUAGE sql AS $$
INSERT INTO "QUARO_MAT.INTEGRACAO_LOG" ("ID_INTEGRACAO_LOG", "DATA_HORA", "USUARIO", "ID_INTEGRACAO_RECURSO",
    "IDENTIFICADOR", "CHAVE", "SITUACAO", "JSON_ENVIO", "JSON_RETORNO", "MENSAGEM_RETORNO", "RESOLVE_PENDENCIA",
    "ID_BRAVENNAAPI_CONTINGENCIA")
VALUES (nextval('"QUARO_MAT.SQ_INTEGRACAO_LOG"'), ora_sysdate(), btrim(ora_user()), resource,
        NULLIF(identifier, ''), NULLIF(key, ''), NULLIF(situation, ''), NULLIF(request, ''),
        NULLIF(response, ''), NULLIF(message, ''), COALESCE(resolves, 0), COALESCE(contingency, 0))
$$;

CREATE OR REPLACE FUNCTION "QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"() RETURNS void
LANGUAGE sql AS $$
INSERT INTO "QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO" ("ID_INCONSISTENCIA", "CODIGO_EMPRESA", "DATA", "CHAVE",
    "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO")
SELECT (SELECT COALESCE(MAX("ID_INCONSISTENCIA"), 0) FROM "QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO")
       + ROW_NUMBER() OVER (ORDER BY "ID_PENDENCIA"), "CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO",
       "DESCRICAO_ERRO"
  FROM "QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND" ORDER BY "ID_PENDENCIA";
DELETE FROM "QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND";
$$;

CREATE OR REPLACE FUNCTION "QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"() RETURNS void
LANGUAGE sql AS $$ DELETE FROM "QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND" $$;
)sql"));
}

}  // namespace productdb::server
