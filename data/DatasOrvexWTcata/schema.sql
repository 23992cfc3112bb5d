-- Series database DatasOrvexWTcata: models, drawings, prices, the option scratch
-- list, electric supply and certificates of the Orvex WT rotary catalogue.

-- Models: one row per model, air path (FLUX "PULSION" supply, "EXTRACTION"
-- extract), fan make (FANtype "ZA", "VMG" or "EBM") and rotor (ROTORtype
-- "PREMIUM" or "STANDARD"). MAPPING is the fan row (Fan_ecm.CODEID) whose
-- GRAPHMIN / GRAPHMAX bound the flow range; DEBITMIN / DEBITMAX repeat them
-- (m3/h). CoteA to CoteL are the dimensions of the side view (mm): A length,
-- B width, C height, D and E opening width and height, F and G opening
-- distances, H base frame, I rotor diameter, J access door, K service space,
-- L connection spacing.
CREATE TABLE HR (
  MODELE TEXT NOT NULL,
  FLUX TEXT NOT NULL,
  FANtype TEXT NOT NULL,
  ROTORtype TEXT NOT NULL,
  MAPPING TEXT,
  DEBITMIN TEXT,
  DEBITMAX TEXT,
  CoteA TEXT, CoteB TEXT, CoteC TEXT, CoteD TEXT, CoteE TEXT, CoteF TEXT,
  CoteG TEXT, CoteH TEXT, CoteI TEXT, CoteJ TEXT, CoteK TEXT, CoteL TEXT,
  PRIMARY KEY (MODELE, FLUX, FANtype, ROTORtype)
);
CREATE INDEX HR_MODELE ON HR (MODELE);

-- Pictures, articles, the option scratch list and the electric supply.
.read ../Schema/Catalogue.sql

-- Ecodesign information by unit article code; values are printed as stored.
-- TYPOLOGIE, MOTORISATION, TYPESRC and TYPEctrl hold translation keys.
.read ../Schema/CertifLOT6.sql

-- Energy-performance (EPB) sheet by unit article code.
.read ../Schema/CertifPEB.sql
