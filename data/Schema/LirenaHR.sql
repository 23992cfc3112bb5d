-- The model table of the Lirena catalogues (QV UMA, QV DOVI, WT UMA). Models: one row per model, air path (FLUX "PULSION" supply, "EXTRACTION"
-- extract) and fan make (FANtype "A" the main fans, "B" the other make).
-- MAPPING is the fan row (Fan_ecm.CODEID) whose GRAPHMIN / GRAPHMAX bound the
-- flow range of the start window's chart; DEBITMIN / DEBITMAX repeat them
-- (m3/h). JKVType names the exchanger's supplier. LONGUEUR, LARGEUR and
-- HAUTEUR are the unit's outer dimensions (mm).
CREATE TABLE HR (
  MODELE TEXT NOT NULL,
  FLUX TEXT NOT NULL,
  FANtype TEXT NOT NULL,
  MAPPING TEXT,
  DEBITMIN TEXT,
  DEBITMAX TEXT,
  JKVType TEXT,
  LONGUEUR TEXT, LARGEUR TEXT, HAUTEUR TEXT,
  PRIMARY KEY (MODELE, FLUX, FANtype)
);
CREATE INDEX HR_MODELE ON HR (MODELE);
