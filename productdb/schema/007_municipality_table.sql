-- Version 7: the IBGE municipality table (kelvins/municipios-brasileiros, MIT licence, shipped
-- with the data as ibge-municipalities-LICENSE.txt): every municipality's seven-digit code, name,
-- state and the coordinates of its seat. The module checks a property's CAR number, coordinates
-- and municipality against it, and draws the seats on the property's small map. Joined to the
-- cities by QUARO_FIN.CIDADE.CODIGO_MUNICIPIO_IBGE. The rows are loaded with this step, from the
-- table compiled into the product database tools.
CREATE TABLE "QUARO_FIN.MUNICIPIO_IBGE" (
    CODIGO_MUNICIPIO_IBGE NUMERIC NOT NULL PRIMARY KEY,
    NOME VARCHAR2(60) NOT NULL,
    UF VARCHAR2(2) NOT NULL,
    LATITUDE NUMERIC NOT NULL,
    LONGITUDE NUMERIC NOT NULL,
    CAPITAL NUMERIC NOT NULL DEFAULT 0 CHECK (CAPITAL IN (0, 1))
);
