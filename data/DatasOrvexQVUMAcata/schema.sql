-- Series database DatasOrvexQVUMAcata: models, pictures, prices, the option
-- scratch list and electric supply of the Orvex QV UMA vertical plate
-- catalogue.

-- Models: one row per model (OVQVu05 to OVQVu18), air path (FLUX "PULSION"
-- supply, "EXTRACTION" extract) and fan make (FANtype "ZA" or "VMG").
-- MAPPING is the fan row (Fan_ecm.CODEID) whose GRAPHMIN / GRAPHMAX bound the
-- flow range of the start window's chart; DEBITMIN / DEBITMAX repeat them
-- (m3/h). The vertical units have the plug fans of the Orvex QVN sizes
-- (size 18 that of the QVN 16). JKVType names the exchanger's supplier.
CREATE TABLE HR (
  MODELE TEXT NOT NULL,
  FLUX TEXT NOT NULL,
  FANtype TEXT NOT NULL,
  MAPPING TEXT,
  DEBITMIN TEXT,
  DEBITMAX TEXT,
  JKVType TEXT,
  PRIMARY KEY (MODELE, FLUX, FANtype)
);
CREATE INDEX HR_MODELE ON HR (MODELE);

-- Pictures, articles, the option scratch list and the electric supply.
.read ../Schema/Catalogue.sql
