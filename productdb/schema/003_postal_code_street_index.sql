-- Version 3: the postal code registry's list is sorted by street with a title click; on a
-- national-size table (about a million codes) that needs an index to show its first rows at once.
CREATE INDEX "QUARO_FIN.IX_CEP_LOGRADOURO" ON "QUARO_FIN.CEP" (LOGRADOURO);
