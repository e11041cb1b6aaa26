-- Version 4: indexes for the orders the lists ask for, so the engine reads them in order and shows
-- the first rows at once instead of sorting the whole table first:
--   the rural property list by producer name (QUARO_VEN.IX_ENTIDADE_NOME, already there) and, with
--   a title click, by property name;
--   the search dialogs' default orders: cities by name, companies by corporate name (producers by
--   name and postal codes by street have their indexes already).
CREATE INDEX "QUARO_PEC.IX_PROPRIEDADE_RURAL_DESCRICAO" ON "QUARO_PEC.PROPRIEDADE_RURAL" (DESCRICAO);
CREATE INDEX "QUARO_FIN.IX_CIDADE_DESCRICAO" ON "QUARO_FIN.CIDADE" (DESCRICAO);
CREATE INDEX "QUARO_FIS.IX_EMPRESA_RAZAO_SOCIAL" ON "QUARO_FIS.EMPRESA" (RAZAO_SOCIAL);
-- The planner picks between reading in index order and sorting by what it knows of the tables'
-- sizes; without statistics it guesses a million rows per table and a few rows per key, and sorts.
-- A file upgraded with its rows gets its statistics here; a new one when its data is loaded.
ANALYZE;
