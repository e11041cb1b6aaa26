-- Version 2: the tables behind the product's stored routines (permissions, error messages,
-- integration log, pending accounting inconsistencies).

-- Insert/update/delete restrictions per database user, read by QUARO.PKG_QUARO.GET_NO_INSERT,
-- GET_NO_UPDATE and GET_NO_DELETE (1 = forbidden). A user without a row may do everything.
CREATE TABLE "QUARO.PERMISSAO_USUARIO" (
    USERNAME VARCHAR2(30) NOT NULL PRIMARY KEY,
    NO_INSERT NUMERIC NOT NULL DEFAULT 0 CHECK (NO_INSERT IN (0, 1)),
    NO_UPDATE NUMERIC NOT NULL DEFAULT 0 CHECK (NO_UPDATE IN (0, 1)),
    NO_DELETE NUMERIC NOT NULL DEFAULT 0 CHECK (NO_DELETE IN (0, 1))
);

-- Raw database messages and the user message QUARO.PKG_ERRO.MENSAGEM_ERRO shows for them. PADRAO
-- is searched as an exact (case-sensitive) substring of the raw message; the row with the lowest
-- SEQUENCIA that matches wins. In MENSAGEM, {DETALHE} is replaced by what follows the pattern on
-- its line (for SQLite, the table and column names), without the leading ':' and blanks.
CREATE TABLE "QUARO.MENSAGEM_ERRO_PADRAO" (
    SEQUENCIA NUMERIC NOT NULL PRIMARY KEY,
    PADRAO VARCHAR2(200) NOT NULL,
    MENSAGEM VARCHAR2(2000) NOT NULL
);

INSERT INTO "QUARO.MENSAGEM_ERRO_PADRAO" (SEQUENCIA, PADRAO, MENSAGEM) VALUES
    (10, 'UNIQUE constraint failed',
     'Registro já cadastrado! Já existe um registro com os mesmos dados.' || char(10) || '({DETALHE})'),
    (11, 'PRIMARY KEY constraint failed',
     'Registro já cadastrado! Já existe um registro com a mesma chave.' || char(10) || '({DETALHE})'),
    (12, 'ORA-00001',
     'Registro já cadastrado! Já existe um registro com os mesmos dados.'),
    (20, 'ORA-02292',
     'Não é possível excluir ou alterar o registro: existem registros dependentes dele.'),
    (21, 'ORA-02291',
     'Registro relacionado não encontrado! Verifique os códigos informados.'),
    (22, 'FOREIGN KEY constraint failed',
     'Operação não permitida: o registro está relacionado a outro cadastro (registro dependente ou código relacionado inexistente).'),
    (30, 'NOT NULL constraint failed',
     'É necessário informar todos os campos obrigatórios!' || char(10) || 'Campo: {DETALHE}'),
    (31, 'ORA-01400',
     'É necessário informar todos os campos obrigatórios!'),
    (32, 'ORA-01407',
     'É necessário informar todos os campos obrigatórios!'),
    (40, 'CHECK constraint failed',
     'Valor inválido para um dos campos do registro!' || char(10) || '({DETALHE})'),
    (41, 'ORA-02290',
     'Valor inválido para um dos campos do registro!'),
    (50, 'ORA-12899',
     'O valor informado é maior que o tamanho permitido para o campo!'),
    (51, 'ORA-01438',
     'O valor numérico informado é maior que o permitido para o campo!'),
    (52, 'ORA-01722',
     'Valor numérico inválido!'),
    (60, 'database is locked',
     'O registro está sendo utilizado por outro usuário. Aguarde e tente novamente.'),
    (61, 'ORA-00054',
     'O registro está sendo utilizado por outro usuário. Aguarde e tente novamente.'),
    (70, 'ORA-01017',
     'Usuário ou senha inválidos!'),
    (71, 'ORA-03113',
     'A conexão com o banco de dados foi perdida. Feche o sistema e conecte novamente.'),
    (72, 'ORA-03114',
     'A conexão com o banco de dados foi perdida. Feche o sistema e conecte novamente.');

-- Integration log, one row per exchange with an outside service
-- (QUARO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG). The resource key is not a foreign key: an
-- authentication is logged even when no resource was found (key 0).
CREATE TABLE "QUARO_MAT.INTEGRACAO_LOG" (
    ID_INTEGRACAO_LOG NUMERIC NOT NULL PRIMARY KEY,
    DATA_HORA DATE NOT NULL,
    USUARIO VARCHAR2(30),
    ID_INTEGRACAO_RECURSO NUMERIC,
    IDENTIFICADOR VARCHAR2(400),
    CHAVE VARCHAR2(400),
    SITUACAO VARCHAR2(60),
    JSON_ENVIO CLOB,
    JSON_RETORNO CLOB,
    MENSAGEM_RETORNO VARCHAR2(4000),
    RESOLVE_PENDENCIA NUMERIC NOT NULL DEFAULT 0,
    ID_BRAVENNAAPI_CONTINGENCIA NUMERIC NOT NULL DEFAULT 0
);
CREATE INDEX "QUARO_MAT.IX_INTEGRACAO_LOG_RECURSO" ON "QUARO_MAT.INTEGRACAO_LOG" (ID_INTEGRACAO_RECURSO);

-- Inconsistencies the on-line accounting noted for the session and not yet published.
-- QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA moves them into
-- INCONSISTENCIA_CONTABILIZACAO; ZERA_INCONSISTENCIA discards what is left.
CREATE TABLE "QUARO_FIS.INCONSISTENCIA_CONTABIL_PEND" (
    ID_PENDENCIA NUMERIC NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA NUMERIC,
    DATA DATE,
    CHAVE NUMERIC,
    ESPECIE VARCHAR2(60),
    DOCUMENTO VARCHAR2(60),
    DESCRICAO_ERRO VARCHAR2(4000)
);

INSERT OR IGNORE INTO ORA_SEQUENCES (NAME, LAST_VALUE, INCREMENT_BY) VALUES
    ('QUARO_MAT.SQ_INTEGRACAO_LOG', 0, 1);
