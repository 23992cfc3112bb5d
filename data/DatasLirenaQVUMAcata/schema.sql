-- Series database DatasLirenaQVUMAcata: models, pictures, prices, the option
-- scratch list and electric supply of the Lirena QV UMA catalogue.

-- Models: one row per model, air path (FLUX "PULSION" supply, "EXTRACTION"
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

-- Pictures, articles, the option scratch list and the electric supply.
.read ../Schema/Catalogue.sql
