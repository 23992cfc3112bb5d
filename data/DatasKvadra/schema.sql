-- Series database DatasKvadra: the fan units of the Kvadra series.

-- Units: name, casing type (ZOV3, ZOV5, wZOV with EC fans, AC with an AC
-- fan), article code, fan (VENTILO = Fan_ecm or Fan_ac CODEID), list price of
-- the single-fan casing (EUR), casing pressure drop a·Q^b per configuration
-- (MONO, DUO, QUATTRO; Pa with Q in m3/h), weight (kg) and the shortest
-- delivery time (weeks); the casing dimensions of the drawing (mm): A
-- height, B depth, D1 outlet, and per configuration the width C, the inlet
-- D and the side D2.
CREATE TABLE kvadra (
  LIBELLE TEXT,
  TYPE TEXT,
  CODEID TEXT NOT NULL PRIMARY KEY,
  VENTILO TEXT,
  PVMONO TEXT,
  PDC_A_M TEXT,
  PDC_B_M TEXT,
  PDC_A_D TEXT,
  PDC_B_D TEXT,
  PDC_A_Q TEXT,
  PDC_B_Q TEXT,
  POIDS TEXT,
  DELAImin TEXT,
  A TEXT,
  B TEXT,
  D1 TEXT,
  C_MONO TEXT,
  D_MONO TEXT,
  D2_MONO TEXT,
  C_DUO TEXT,
  D_DUO TEXT,
  D2_DUO TEXT,
  C_QUATTRO TEXT,
  D_QUATTRO TEXT,
  D2_QUATTRO TEXT
);
CREATE INDEX kvadra_TYPE ON kvadra (TYPE);

.read ../Schema/options.sql

-- Ecodesign (LOT6) information sheet by unit size: one row per size key
-- (TYPEHR, "Kvadra 4" .. ), printed as stored. TYPOLOGIE, MOTORISATION,
-- TYPESRC and TYPEctrl hold translation keys.
.read ../Schema/CertifLOT6BySize.sql
