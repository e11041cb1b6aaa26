-- Version 6: one producer's rural properties in the order the browse window lists them (producer
-- name, then property name) straight from an index: with the producer's key fixed, the engine
-- reads them by property name instead of sorting all of that producer's properties before the
-- first row comes out. The index on the producer's key alone stays: its prefix is the same, and
-- statements and foreign key checks written against it keep their plans.
CREATE INDEX "QUARO_PEC.IX_PROPRIEDADE_RURAL_ENT_DESCR" ON "QUARO_PEC.PROPRIEDADE_RURAL" (ID_ENTIDADE, DESCRICAO);
-- Statistics for the new index on a file upgraded with its rows (a new file gets them when its
-- data is loaded).
ANALYZE "QUARO_PEC.PROPRIEDADE_RURAL";
