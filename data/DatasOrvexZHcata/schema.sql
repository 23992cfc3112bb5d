-- Series database DatasOrvexZHcata: models, pictures, prices, the option
-- scratch list and electric supply of the Orvex ZH catalogue.

-- Models: one row per model (OVZH02e, OVZH02 to OVZH18), air path (FLUX
-- "PULSION" supply, "EXTRACTION" extract), fan make (FANtype "ZA", "VMG" or,
-- on OVZH02e only, "EBM") and hand (ORIENTATION "R" or "L").
-- MAPPING is the fan row (Fan_ecm.CODEID) whose GRAPHMIN / GRAPHMAX bound the
-- flow range of the start window's chart; DEBITMIN / DEBITMAX repeat them
-- (m3/h). JKVType names the exchanger's supplier. LONGUEUR, LARGEUR and
-- HAUTEUR are the unit's outer dimensions (mm).
CREATE TABLE HR (
  MODELE TEXT NOT NULL,
  FLUX TEXT NOT NULL,
  FANtype TEXT NOT NULL,
  ORIENTATION TEXT NOT NULL,
  MAPPING TEXT,
  DEBITMIN TEXT,
  DEBITMAX TEXT,
  JKVType TEXT,
  LONGUEUR TEXT, LARGEUR TEXT, HAUTEUR TEXT,
  PRIMARY KEY (MODELE, FLUX, FANtype, ORIENTATION)
);
CREATE INDEX HR_MODELE ON HR (MODELE);

-- Pictures, articles, the option scratch list and the electric supply.
.read ../Schema/Catalogue.sql

-- The energy-performance figures of each unit article.
.read ../Schema/CertifPEB.sql
