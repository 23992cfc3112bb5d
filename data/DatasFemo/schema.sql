-- Series database DatasFemo: the fan units of the Femo series.

-- Units: name, casing type (ZOV with an EC fan, AC with an AC fan), article
-- code, fan (VENTILO = Fan_ecm or Fan_ac CODEID), list price (EUR), casing
-- pressure drop a·Q^b (Pa with Q in m3/h), weight (kg), the shortest
-- delivery time (weeks), the second model family code (JXF) and the
-- dimensions of the drawing (mm): casing width and height A, depth B and
-- connection diameter D1.
CREATE TABLE femo (
  LIBELLE TEXT,
  TYPE TEXT,
  CODEID TEXT NOT NULL PRIMARY KEY,
  VENTILO TEXT,
  PV TEXT,
  PDC_A TEXT,
  PDC_B TEXT,
  POIDS TEXT,
  DELAImin TEXT,
  JXF TEXT,
  A TEXT,
  B TEXT,
  D1 TEXT
);
CREATE INDEX femo_TYPE ON femo (TYPE);

.read ../Schema/options.sql

-- Ecodesign (LOT6) information sheet by unit size: one row per size key
-- (TYPEHR, "Kvadra 4" .. ), printed as stored. TYPOLOGIE, MOTORISATION,
-- TYPESRC and TYPEctrl hold translation keys.
.read ../Schema/CertifLOT6BySize.sql
