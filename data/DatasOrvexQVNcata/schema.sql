-- Series database DatasOrvexQVNcata: models, drawings, prices, the option
-- scratch list, electric supply and fire by-pass of the Orvex QVN plate
-- catalogue.

-- Models: one row per model, air path (FLUX "PULSION" supply, "EXTRACTION"
-- extract) and fan make (FANtype "ZA", "VMG" or "EBM"). MAPPING is the fan
-- row (Fan_ecm.CODEID) whose GRAPHMIN / GRAPHMAX bound the flow range;
-- DEBITMIN / DEBITMAX repeat them (m3/h). JKVType names the exchanger's
-- supplier. CoteA to CoteL are the dimensions of the side view (mm).
CREATE TABLE HR (
  MODELE TEXT NOT NULL,
  FLUX TEXT NOT NULL,
  FANtype TEXT NOT NULL,
  MAPPING TEXT,
  DEBITMIN TEXT,
  DEBITMAX TEXT,
  JKVType TEXT,
  CoteA TEXT, CoteB TEXT, CoteC TEXT, CoteD TEXT, CoteE TEXT, CoteF TEXT,
  CoteG TEXT, CoteH TEXT, CoteI TEXT, CoteJ TEXT, CoteK TEXT, CoteL TEXT,
  PRIMARY KEY (MODELE, FLUX, FANtype)
);
CREATE INDEX HR_MODELE ON HR (MODELE);

-- Pictures, articles, the option scratch list and the electric supply.
.read ../Schema/Catalogue.sql

-- Fire by-pass by model and fan make: nominal and maximum flow (whole
-- numbers as text, m3/h) and the dimensions A to D of its scheme (mm).
CREATE TABLE FireBypass (
  MODELE TEXT NOT NULL,
  FANtype TEXT NOT NULL,
  DEBITnom TEXT,
  DEBITmax TEXT,
  CoteA TEXT,
  CoteB TEXT,
  CoteC TEXT,
  CoteD TEXT,
  PRIMARY KEY (MODELE, FANtype)
);

-- Energy-performance (EPB) sheet by unit article code.
.read ../Schema/CertifPEB.sql
