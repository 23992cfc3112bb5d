-- Series database DatasOrvexZHYK: the twelve Orvex ZH models, their zone
-- pictures, articles, electric supply and ecodesign data.

-- Models by key (size, " YK ", orientation letter): flow range (m3/h),
-- exchanger type and width for the exchanger calculation, fan article
-- (VENTILO), fan row of both sides (MAPPING = Fan_ecm.CODEID) and the coil
-- box of the model (BAext).
CREATE TABLE HR (
  MODELE TEXT NOT NULL PRIMARY KEY,
  JKV TEXT,
  DEBITMAX TEXT,
  DEBITMIN TEXT,
  LARGEUR TEXT,
  VENTILO TEXT,
  MAPPING TEXT,
  BAext TEXT
);

-- Picture of each zone (0: none hovered) of a model's drawing; NODESSIN is
-- 10 for the right-hand and 20 for the left-hand keys.
.read ../Schema/dessins.sql
CREATE UNIQUE INDEX dessins_key ON dessins (TYPEHR, NODESSIN, ZONE);

-- Articles by model key ("ALL": every model) and drawing number: 10/20 the
-- unit, 15/25 its electric pre-heater, 50-53/60-63 the coil box by coil
-- application, 110-254 the valve kits, 100001 the SAT kit, 70 the condensate
-- pump. PRIX in the base currency, dimensions in mm, POIDS in kg.
.read ../Schema/prix.sql
CREATE INDEX prix_model_drawing ON prix (TYPEHR, NODESSIN);

.read ../Schema/options.sql

-- Electric supply per model with (NbreKW 1) or without the pre-heater.
CREATE TABLE AlimKW (
  TYPEHR TEXT NOT NULL,
  NbreKW INTEGER NOT NULL,
  NbreAlim INTEGER NOT NULL,
  AlimV1 TEXT, AlimA1 TEXT, AlimProt1 TEXT,
  AlimV2 TEXT, AlimA2 TEXT, AlimProt2 TEXT
);
CREATE UNIQUE INDEX AlimKW_model ON AlimKW (TYPEHR, NbreKW);

-- Ecodesign information by the unit's article code, printed as stored;
-- TYPOLOGIE, MOTORISATION, TYPESRC and TYPEctrl are translation keys.
.read ../Schema/CertifLOT6.sql

.read ../Schema/CertifPEB.sql
