-- Series database of the modular programs (Kelto and its catalogue edition
-- Orvex Kelto): module drawings per size, articles, the sizes' fans and the
-- option scratch list. Both programs read the same data; the catalogue
-- edition names its sizes "Orvex Kelto U2" and so on.

-- Modules per size: one row per module drawing and size. Kelto and
-- OrvexKelto are the size's model code in either program. TYPE is the module
-- family of the chooser (1 .. 10), TRI the order within it. HAUTEUR, LARGEUR
-- (length in the air direction) and BALARGEUR (share of the base frame, 0
-- without one) size the module's drawing, in drawing millimetres (0,6 of
-- the casing, so that the tallest size fits the side view). CID1 .. CID3 are the module's articles (prix.CODEID),
-- L30/P30/H30 its length, width and height with 30 mm panels, L50/P50/H50
-- with 50 mm panels. CONSEIL is the advice shown over the chooser.
CREATE TABLE dessins (
  DESSIN TEXT NOT NULL,
  Kelto TEXT NOT NULL,
  OrvexKelto TEXT NOT NULL,
  TYPE INTEGER NOT NULL,
  TRI INTEGER NOT NULL,
  HAUTEUR INTEGER,
  LARGEUR INTEGER,
  BALARGEUR INTEGER,
  CID1 TEXT,
  CID2 TEXT,
  CID3 TEXT,
  L30 TEXT, P30 TEXT, H30 TEXT,
  L50 TEXT, P50 TEXT, H50 TEXT,
  CONSEIL TEXT
);
CREATE UNIQUE INDEX dessins_kelto ON dessins (Kelto, DESSIN);
CREATE UNIQUE INDEX dessins_orvexkelto ON dessins (OrvexKelto, DESSIN);

-- Articles: SING is the module code the assembly acts on (ZOV fan section,
-- G4/F7/FCA filters, CT, MK2, MK3, KW, GD, MS; coils by their type, "KYR
-- 10-4"); PRIX in EUR, COEFPRIXPE and COEFPDSPE the price and weight factors
-- with 50 mm panels, POIDS kg, DELAImin the shortest delivery in weeks.
-- 845810 is the roof (per m2), 845811 the base frame (per m of length),
-- BA<size> the fixed part of the base frame, 845812 the special execution.
CREATE TABLE prix (
  CODEID TEXT NOT NULL PRIMARY KEY,
  SING TEXT,
  LIBELLE TEXT,
  PRIX REAL,
  COEFPRIXPE REAL,
  DETAIL TEXT,
  POIDS REAL,
  COEFPDSPE REAL,
  DELAImin TEXT,
  Monte TEXT
);

-- Fans of each size of the catalogue edition: VENTILO is the fan row
-- (Fan_ecm.CODEID of the shared database), NBREVENTILO the number of fans,
-- debitlim the recommended maximum flow of one fan (m3/h).
CREATE TABLE orvexkelto (
  LIBELLE TEXT NOT NULL PRIMARY KEY,
  VENTILO TEXT NOT NULL,
  NBREVENTILO INTEGER NOT NULL,
  debitlim TEXT
);


-- The ecodesign information of the fan-section articles (one row per article code).
.read ../Schema/CertifLOT6.sql

.read ../Schema/options.sql
