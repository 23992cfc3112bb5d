-- Series database DatasToviraQV: the six versions of the Tovira QV 1000,
-- their zone pictures, articles, measured sound levels and ecodesign data.

-- Versions by model code: flow range (m3/h), exchanger type and width for
-- the exchanger calculation, fan article (VENTILO), fan row of both sides
-- (MAPPING = Fan_ecm.CODEID) and the unit's electric supply without its
-- post-heater (AlimV voltage, AlimA current, AlimProt protection).
CREATE TABLE HR (
  MODELE TEXT NOT NULL PRIMARY KEY,
  JKV TEXT,
  DEBITMAX TEXT,
  DEBITMIN TEXT,
  LARGEUR TEXT,
  VENTILO TEXT,
  MAPPING TEXT,
  BAext TEXT,
  AlimV TEXT,
  AlimA TEXT,
  AlimProt TEXT
);

-- Picture of each zone (0: none hovered) by model code and drawing number
-- (the version's number, + 1 for the colour RAL 7016).
.read ../Schema/dessins.sql
CREATE UNIQUE INDEX dessins_key ON dessins (TYPEHR, NODESSIN, ZONE);

-- Articles by model code and drawing number: 10-61 the unit by version and
-- colour, 110-160 the CO2 kit by version. PRIX in the base currency,
-- dimensions in mm, POIDS in kg.
.read ../Schema/prix.sql
CREATE INDEX prix_model_drawing ON prix (TYPEHR, NODESSIN);

.read ../Schema/options.sql

-- Sound level measured on the unit (dBA) at up to 15 supply flows (m3/h),
-- by program and model code; texts with a decimal comma, the first empty
-- pair ends the list.
CREATE TABLE BruitMesure (
  PGM TEXT, CODEID TEXT, GROUPE TEXT, Hz TEXT,
  M3H_01 TEXT, M3H_02 TEXT, M3H_03 TEXT, M3H_04 TEXT, M3H_05 TEXT, M3H_06 TEXT, M3H_07 TEXT, M3H_08 TEXT,
  M3H_09 TEXT, M3H_10 TEXT, M3H_11 TEXT, M3H_12 TEXT, M3H_13 TEXT, M3H_14 TEXT, M3H_15 TEXT,
  dBA_01 TEXT, dBA_02 TEXT, dBA_03 TEXT, dBA_04 TEXT, dBA_05 TEXT, dBA_06 TEXT, dBA_07 TEXT, dBA_08 TEXT,
  dBA_09 TEXT, dBA_10 TEXT, dBA_11 TEXT, dBA_12 TEXT, dBA_13 TEXT, dBA_14 TEXT, dBA_15 TEXT
);

-- Ecodesign information by the version's type (TYPEHR: "Tovira QV" and the
-- model code; one row per article code), printed as stored;
-- TYPOLOGIE, MOTORISATION, TYPESRC and TYPEctrl are translation keys.
.read ../Schema/CertifLOT6.sql

.read ../Schema/CertifPEB.sql
