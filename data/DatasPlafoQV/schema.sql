-- Series database DatasPlafoQV: models, drawings, prices, the option scratch
-- list, electric supply and certificates of the Plafo QV series.

-- Models: flow range (m3/h), exchanger type code and width for the exchanger
-- calculation, fan name (VENTILO, also the number of its dimension drawing),
-- fan row (MAPPING = Fan_ecm.CODEID) and coil type of the external coil
-- module (BAext).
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

-- Zone pictures of the configuration window by model key, drawing number and
-- zone; DESSIN names the picture in Drawings.
.read ../Schema/dessins.sql
CREATE INDEX dessins_NODESSIN ON dessins (NODESSIN);
CREATE UNIQUE INDEX dessins_key ON dessins (TYPEHR, NODESSIN, ZONE);

-- Articles by model key ("ALL" for every model) and drawing number; PRIX in
-- the base currency, dimensions in mm, POIDS in kg.
.read ../Schema/prix.sql
CREATE INDEX prix_NODESSIN ON prix (NODESSIN);
CREATE INDEX prix_TYPEHR ON prix (TYPEHR);

.read ../Schema/options.sql

-- Electric supply by model key and number of electric heaters.
CREATE TABLE AlimKW (
  TYPEHR TEXT NOT NULL,
  NbreKW INTEGER NOT NULL,
  NbreAlim INTEGER NOT NULL,
  AlimV1 TEXT,
  AlimA1 TEXT,
  AlimProt1 TEXT,
  AlimV2 TEXT,
  AlimA2 TEXT,
  AlimProt2 TEXT
);
CREATE UNIQUE INDEX AlimKW_key ON AlimKW (TYPEHR, NbreKW);

-- Ecodesign information by unit article code; values are printed as stored.
-- TYPOLOGIE, MOTORISATION, TYPESRC and TYPEctrl hold translation keys.
.read ../Schema/CertifLOT6.sql

-- Energy-performance (EPB) sheet by unit article code.
.read ../Schema/CertifPEB.sql
