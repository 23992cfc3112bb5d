-- Series database DatasKvadra: the fan units of the Kvadra series.

-- Units: name, casing type (ZOV3, ZOV5, wZOV with EC fans, AC with an AC
-- fan), article code, fan (VENTILO = Fan_ecm or Fan_ac CODEID), list price of
-- the single-fan casing (EUR), casing pressure drop a·Q^b per configuration
-- (MONO, DUO, QUATTRO; Pa with Q in m3/h), weight (kg) and the shortest
-- delivery time (weeks).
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
  DELAImin TEXT
);
CREATE INDEX kvadra_TYPE ON kvadra (TYPE);
