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

-- Pictures of the configuration window by drawing number (size base plus the
-- code of the part and choice; numbers reach 53399, so INTEGER) and zone (0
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
