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

-- Pictures of the configuration window by drawing number (size base plus the
-- code of the part and choice; numbers reach 51399, so INTEGER) and zone (0
-- the picture at rest, else the highlighted zone). DESSIN names the picture
-- in Drawings, LARG its width in drawing units. TYPEHR names the model the
-- number belongs to; the window looks numbers up without it.
CREATE TABLE dessins (
  TYPEHR TEXT NOT NULL,
  NODESSIN INTEGER NOT NULL,
  ZONE INTEGER NOT NULL,
  DESSIN TEXT,
  LARG INTEGER
);
CREATE UNIQUE INDEX dessins_key ON dessins (NODESSIN, ZONE);

-- Articles by model ("ALL" for every model) and article number (the drawing
-- number of the part; 100000 and 100001 for the kits, so INTEGER); PRIX in
-- the base currency, dimensions in mm (empty: the line adds no length),
-- POIDS in kg.
CREATE TABLE prix (
  TYPEHR TEXT NOT NULL,
  NODESSIN INTEGER NOT NULL,
  CODEID TEXT NOT NULL,
  LIBELLE TEXT,
  CONSEIL TEXT,
  PRIX REAL,
  LONG INTEGER,
  LARG INTEGER,
  HAUT INTEGER,
  POIDS REAL,
  DELAImin TEXT,
  Monte INTEGER
);
CREATE INDEX prix_NODESSIN ON prix (NODESSIN);
CREATE INDEX prix_TYPEHR ON prix (TYPEHR);

-- Scratch list of the option picker, empty until the picker fills it.
CREATE TABLE options (
  ID TEXT,
  CODE TEXT,
  LANGUE TEXT,
  PRIXDEV TEXT,
  NET TEXT,
  QTY INTEGER,
  BASE INTEGER,
  URL TEXT,
  NUM INTEGER,
  MONTE INTEGER
);

-- Electric supply by model, number of electric post-heaters (0 or 1), fan
-- make and heater voltage ("400" or "230").
CREATE TABLE AlimKW (
  TYPEHR TEXT NOT NULL,
  NbreKW INTEGER NOT NULL,
  FANtype TEXT NOT NULL,
  VoltageKW TEXT NOT NULL,
  NbreAlim INTEGER NOT NULL,
  AlimV1 TEXT,
  AlimA1 TEXT,
  AlimProt1 TEXT,
  AlimV2 TEXT,
  AlimA2 TEXT,
  AlimProt2 TEXT
);
CREATE UNIQUE INDEX AlimKW_key ON AlimKW (TYPEHR, NbreKW, FANtype, VoltageKW);

-- Ecodesign information by unit article code; values are printed as stored.
-- TYPOLOGIE, MOTORISATION, TYPESRC and TYPEctrl hold translation keys.
CREATE TABLE CertifLOT6 (
  CODEID TEXT NOT NULL PRIMARY KEY,
  TYPEHR TEXT,
  FABRICANT TEXT,
  FOURNISSEUR TEXT,
  TYPOLOGIE TEXT,
  MOTORISATION TEXT,
  TYPESRC TEXT,
  RENDTHERM TEXT,
  DEBITnominal TEXT,
  PUISSANCEelecABS TEXT,
  SFPINT TEXT,
  VITESSEpulsion TEXT,
  VITESSEextraction TEXT,
  PRESSIONextNom TEXT,
  PDCintPulsion TEXT,
  PDCintExtraction TEXT,
  RENDstatVENTILO TEXT,
  FUITESext TEXT,
  FUITESint TEXT,
  dBACAISSON TEXT,
  dBACAISSONt2tb2 TEXT,
  PERFENERGIEFILTREpulsion TEXT,
  PERFENERGIEFILTREextraction TEXT,
  TYPEctrl TEXT,
  FACTEURctrl TEXT,
  DEBITmax TEXT,
  DEBITref TEXT,
  PRESSIONextRef TEXT,
  SPI TEXT,
  SECfr TEXT,
  SECmoy TEXT,
  SECch TEXT,
  CLASSEenergetique TEXT
);

-- Energy-performance (EPB) sheet by unit article code.
.read ../Schema/CertifPEB.sql
