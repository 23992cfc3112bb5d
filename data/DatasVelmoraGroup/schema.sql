-- Shared database DatasVelmoraGroup: translations, descriptions, payment and
-- delivery terms, option catalogue, currencies, fans, acoustics, component
-- pressure-drop coefficients and coils. Column names are those the programs
-- read; every program adds its own series column (PlafoQV, OrvexWT for the
-- rotary catalogue, and one for each program after them) to the key tables of the languages, description and
-- listeoptions families.

-- Translation families: one key table (00) and one text table per language
-- (01 English, 02 French, 03 Dutch, 04 German). A missing or empty text falls
-- back to language 01.
CREATE TABLE languages00 (
  NOTXT TEXT NOT NULL PRIMARY KEY,
  PlafoQV TEXT,
  OrvexWT TEXT,
  Kvadra TEXT,
  Femo TEXT,
  Hamora TEXT,
  Ruvo TEXT,
  VelmoraDigitalCatalog TEXT,
  Kelto TEXT,
  OrvexZHYK TEXT,
  OrvexQVN TEXT,
  OrvexQVUMA TEXT,
  OrvexWTUMA TEXT,
  OrvexZH TEXT,
  LirenaQVUMA TEXT,
  LirenaQVDOVI TEXT,
  LirenaWTUMA TEXT
);
CREATE TABLE languages01 (NOTXT TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE languages02 (NOTXT TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE languages03 (NOTXT TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE languages04 (NOTXT TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);

CREATE TABLE description00 (
  MODEL TEXT NOT NULL PRIMARY KEY,
  PlafoQV TEXT,
  OrvexWT TEXT,
  Ruvo TEXT,
  Kelto TEXT,
  OrvexZHYK TEXT,
  OrvexQVN TEXT,
  OrvexQVUMA TEXT,
  OrvexZH TEXT,
  LirenaQVUMA TEXT,
  LirenaQVDOVI TEXT,
  LirenaWTUMA TEXT,
  OrvexWTUMA TEXT
);
CREATE TABLE description01 (MODEL TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE description02 (MODEL TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE description03 (MODEL TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE description04 (MODEL TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);

-- Option catalogue. TAILLE is the size code of the models a row belongs to,
-- an empty text for every size. PRIX is a decimal text (decimal comma).
CREATE TABLE listeoptions00 (
  NUM INTEGER PRIMARY KEY AUTOINCREMENT,
  ID TEXT,
  CODE TEXT,
  PRIX TEXT,
  NET INTEGER,
  FAN TEXT,
  MODELE TEXT,
  MK2 TEXT,
  AMP REAL,
  LIGNE TEXT,
  BAT TEXT,
  TAILLE TEXT,
  TYPE TEXT,
  PlafoQV TEXT,
  OrvexWT TEXT,
  MONTE INTEGER,
  Kvadra TEXT,
  Femo TEXT,
  Kelto TEXT,
  OrvexZHYK TEXT,
  OrvexQVN TEXT,
  ToviraQV TEXT,
  OrvexKelto TEXT,
  OrvexQVUMA TEXT,
  OrvexWTUMA TEXT,
  OrvexZH TEXT,
  LirenaQVUMA TEXT,
  LirenaQVDOVI TEXT,
  LirenaWTUMA TEXT
);
CREATE INDEX listeoptions00_CODE ON listeoptions00 (CODE);
CREATE TABLE listeoptions01 (NUM INTEGER NOT NULL PRIMARY KEY, LANGUE TEXT, URL TEXT);
CREATE TABLE listeoptions02 (NUM INTEGER NOT NULL PRIMARY KEY, LANGUE TEXT, URL TEXT);
CREATE TABLE listeoptions03 (NUM INTEGER NOT NULL PRIMARY KEY, LANGUE TEXT, URL TEXT);
CREATE TABLE listeoptions04 (NUM INTEGER NOT NULL PRIMARY KEY, LANGUE TEXT, URL TEXT);

-- Absorbing materials of the room acoustics: ALPHA is the absorption
-- coefficient (1 absorbs fully).
CREATE TABLE absorption00 (
  NUM TEXT NOT NULL PRIMARY KEY,
  ALPHA REAL
);
CREATE TABLE absorption01 (NUM TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE absorption02 (NUM TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE absorption03 (NUM TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE absorption04 (NUM TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);

-- Delivery times and payment terms of the offer dialogs.
CREATE TABLE livraison00 (ID TEXT NOT NULL PRIMARY KEY);
CREATE TABLE livraison01 (ID TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE livraison02 (ID TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE livraison03 (ID TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE livraison04 (ID TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE payement00 (ID TEXT NOT NULL PRIMARY KEY);
CREATE TABLE payement01 (ID TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE payement02 (ID TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE payement03 (ID TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);
CREATE TABLE payement04 (ID TEXT NOT NULL PRIMARY KEY, LANGUE TEXT);

-- Languages offered by the language pickers; the translation editor adds
-- languages from 5 on.
CREATE TABLE Traductions (
  LANGUEID INTEGER NOT NULL PRIMARY KEY,
  LANGUE TEXT,
  INSTALLMANUALID INTEGER
);
CREATE INDEX Traductions_LANGUE ON Traductions (LANGUE);

-- Currencies: rate to the base currency (EUR), price coefficient, decimals.
CREATE TABLE devise (
  DEVISE TEXT NOT NULL PRIMARY KEY,
  TAUX REAL NOT NULL,
  COEFF REAL NOT NULL,
  DECIMALES INTEGER NOT NULL
);

-- Fans: 15 tabulated points of flow (m3/h), static pressure (Pa), speed
-- (1/min) and electrical power (W) at full speed, all kept as texts. MOTEUR
-- keys NstatRPMZOV, TYPEAD keys AD; MOTOR names the motor for the outside fan
-- library (EC fans of the series only); debitlim is the recommended maximum
-- flow of one fan.
CREATE TABLE Fan_ecm (
  CODEID TEXT NOT NULL PRIMARY KEY,
  LIBELLE TEXT,
  MOTEUR TEXT,
  MOTOR TEXT,
  TEST TEXT,
  SECT_H TEXT,
  SECT_L TEXT,
  TYPEAD TEXT,
  BLADES TEXT,
  PLAGEMIN TEXT,
  PLAGEMAX TEXT,
  GRAPHMIN TEXT,
  GRAPHMAX TEXT,
  debitlim TEXT,
  CALIB_PROT TEXT,
  TENSION TEXT,
  M3H_01 TEXT,
  M3H_02 TEXT,
  M3H_03 TEXT,
  M3H_04 TEXT,
  M3H_05 TEXT,
  M3H_06 TEXT,
  M3H_07 TEXT,
  M3H_08 TEXT,
  M3H_09 TEXT,
  M3H_10 TEXT,
  M3H_11 TEXT,
  M3H_12 TEXT,
  M3H_13 TEXT,
  M3H_14 TEXT,
  M3H_15 TEXT,
  PSTAT_01 TEXT,
  PSTAT_02 TEXT,
  PSTAT_03 TEXT,
  PSTAT_04 TEXT,
  PSTAT_05 TEXT,
  PSTAT_06 TEXT,
  PSTAT_07 TEXT,
  PSTAT_08 TEXT,
  PSTAT_09 TEXT,
  PSTAT_10 TEXT,
  PSTAT_11 TEXT,
  PSTAT_12 TEXT,
  PSTAT_13 TEXT,
  PSTAT_14 TEXT,
  PSTAT_15 TEXT,
  RPM_01 TEXT,
  RPM_02 TEXT,
  RPM_03 TEXT,
  RPM_04 TEXT,
  RPM_05 TEXT,
  RPM_06 TEXT,
  RPM_07 TEXT,
  RPM_08 TEXT,
  RPM_09 TEXT,
  RPM_10 TEXT,
  RPM_11 TEXT,
  RPM_12 TEXT,
  RPM_13 TEXT,
  RPM_14 TEXT,
  RPM_15 TEXT,
  WATT_01 TEXT,
  WATT_02 TEXT,
  WATT_03 TEXT,
  WATT_04 TEXT,
  WATT_05 TEXT,
  WATT_06 TEXT,
  WATT_07 TEXT,
  WATT_08 TEXT,
  WATT_09 TEXT,
  WATT_10 TEXT,
  WATT_11 TEXT,
  WATT_12 TEXT,
  WATT_13 TEXT,
  WATT_14 TEXT,
  WATT_15 TEXT,
  KMQ TEXT,
  FREQUENCE TEXT,
  AMP_01 TEXT,
  AMP_02 TEXT,
  AMP_03 TEXT,
  AMP_04 TEXT,
  AMP_05 TEXT,
  AMP_06 TEXT,
  AMP_07 TEXT,
  AMP_08 TEXT,
  AMP_09 TEXT,
  AMP_10 TEXT,
  AMP_11 TEXT,
  AMP_12 TEXT,
  AMP_13 TEXT,
  AMP_14 TEXT,
  AMP_15 TEXT,
  PAMIN TEXT,
  TMIN TEXT,
  PAMAX TEXT,
  TMAX TEXT,
  IPCLASS TEXT,
  THCLASS TEXT,
  CONFORMITY TEXT,
  AMIN TEXT,
  AMAX TEXT,
  WMIN TEXT,
  WMAX TEXT,
  AMOY TEXT,
  WMOY TEXT,
  TMOY TEXT
);

-- Acoustic types: reference speed and 15 points of flow, static pressure and
-- static efficiency (%) at that speed.
CREATE TABLE AD (
  TYPEAD TEXT NOT NULL,
  RPM REAL,
  M3_1 REAL,
  M3_2 REAL,
  M3_3 REAL,
  M3_4 REAL,
  M3_5 REAL,
  M3_6 REAL,
  M3_7 REAL,
  M3_8 REAL,
  M3_9 REAL,
  M3_10 REAL,
  M3_11 REAL,
  M3_12 REAL,
  M3_13 REAL,
  M3_14 REAL,
  M3_15 REAL,
  P1 REAL,
  P2 REAL,
  P3 REAL,
  P4 REAL,
  P5 REAL,
  P6 REAL,
  P7 REAL,
  P8 REAL,
  P9 REAL,
  P10 REAL,
  P11 REAL,
  P12 REAL,
  P13 REAL,
  P14 REAL,
  P15 REAL,
  NSTAT1 REAL,
  NSTAT2 REAL,
  NSTAT3 REAL,
  NSTAT4 REAL,
  NSTAT5 REAL,
  NSTAT6 REAL,
  NSTAT7 REAL,
  NSTAT8 REAL,
  NSTAT9 REAL,
  NSTAT10 REAL,
  NSTAT11 REAL,
  NSTAT12 REAL,
  NSTAT13 REAL,
  NSTAT14 REAL,
  NSTAT15 REAL
);
CREATE INDEX AD_TYPEAD ON AD (TYPEAD);

-- Motor efficiency (%) over speed, by motor.
CREATE TABLE NstatRPMZOV (
  MOTEUR TEXT NOT NULL PRIMARY KEY,
  RPM1 TEXT,
  RPM2 TEXT,
  RPM3 TEXT,
  RPM4 TEXT,
  RPM5 TEXT,
  RPM6 TEXT,
  RPM7 TEXT,
  RPM8 TEXT,
  RPM9 TEXT,
  RPM10 TEXT,
  N1 TEXT,
  N2 TEXT,
  N3 TEXT,
  N4 TEXT,
  N5 TEXT,
  N6 TEXT,
  N7 TEXT,
  N8 TEXT,
  N9 TEXT,
  N10 TEXT
);

-- Motor power factor (%) over absorbed power (W); the first row is used.
-- Efficiency of the AC fans' motors (%) against speed (rpm), keyed by the
-- motor and its speed variant (the fan's MOTORID followed by its SPEED).
CREATE TABLE NstatRpmAC (
  MOTORID TEXT NOT NULL PRIMARY KEY,
  RPM1 TEXT,
  RPM2 TEXT,
  RPM3 TEXT,
  RPM4 TEXT,
  RPM5 TEXT,
  RPM6 TEXT,
  RPM7 TEXT,
  RPM8 TEXT,
  RPM9 TEXT,
  RPM10 TEXT,
  N1 TEXT,
  N2 TEXT,
  N3 TEXT,
  N4 TEXT,
  N5 TEXT,
  N6 TEXT,
  N7 TEXT,
  N8 TEXT,
  N9 TEXT,
  N10 TEXT
);

CREATE TABLE WabsCosPhi (
  WABS_01 TEXT,
  WABS_02 TEXT,
  WABS_03 TEXT,
  WABS_04 TEXT,
  WABS_05 TEXT,
  WABS_06 TEXT,
  WABS_07 TEXT,
  WABS_08 TEXT,
  WABS_09 TEXT,
  WABS_10 TEXT,
  COSPHI_01 TEXT,
  COSPHI_02 TEXT,
  COSPHI_03 TEXT,
  COSPHI_04 TEXT,
  COSPHI_05 TEXT,
  COSPHI_06 TEXT,
  COSPHI_07 TEXT,
  COSPHI_08 TEXT,
  COSPHI_09 TEXT,
  COSPHI_10 TEXT
);

-- Noise-rating curves: sound pressure level (dB) per octave band.
CREATE TABLE CourbesNR (
  NR TEXT NOT NULL PRIMARY KEY,
  N63 TEXT, N125 TEXT, N250 TEXT, N500 TEXT, N1000 TEXT, N2000 TEXT, N4000 TEXT, N8000 TEXT
);

-- Sound source positions of the room acoustics: NUM groups the positions
-- ("0" free field, "4" reference test room), ROOM names the picture in
-- Drawings, DIRECT is the directivity factor Q.
CREATE TABLE RoomConfig (
  NUM TEXT NOT NULL,
  ROOM TEXT NOT NULL,
  DIRECT TEXT NOT NULL
);
CREATE INDEX RoomConfig_DIRECT ON RoomConfig (DIRECT);

-- Catalogue coils of the external coil module, by coil type (BAext of the
-- model + "-2", "-4" or "-4DX"), and the coils the coil program sells on
-- their own ("KYR ..."); the integer codes are those of the coil library.
-- TRI orders the coil program's list (its own coils "K...", then the
-- module coils "M..."), PV is the price in the base currency
-- and DelaiMin the shortest delivery time in weeks.
CREATE TABLE batterie (
  BA_TYPE TEXT NOT NULL,
  CODEID TEXT NOT NULL,
  GEOMETRY INTEGER,
  ROWSMAT INTEGER,
  FINSPACING INTEGER,
  FINMAT INTEGER,
  HEADER_MAT INTEGER,
  HEADER_TYP INTEGER,
  FREETUBES INTEGER,
  BA_L INTEGER,
  BA_H INTEGER,
  ROWS TEXT,
  CIRCUITS INTEGER,
  TRI TEXT,
  PV REAL,
  DelaiMin TEXT
);
CREATE INDEX batterie_BA_TYPE ON batterie (BA_TYPE);

-- Components of the air paths per program (PGM), model key (groupe) and
-- component code (sing): pressure-drop law dp = a (v / b)^c over the free
-- section H x L (mm, times qty for filters and the internal resistance),
-- dimensions and texts. IDSING is the article code of the component.
-- A model has one row per component, except the IRS elements (roof sets),
-- of which it may offer several (one row per article code, dimensions A to
-- D in COTEA to COTED).
CREATE TABLE singularites (
  IDSING TEXT,
  PGM TEXT NOT NULL,
  groupe TEXT NOT NULL,
  sing TEXT NOT NULL,
  a REAL,
  b REAL,
  c REAL,
  d REAL,
  H INTEGER,
  L INTEGER,
  P INTEGER,
  qty INTEGER,
  dia INTEGER,
  txt1 TEXT,
  txt2 TEXT,
  txt3 TEXT,
  dim_ext TEXT,
  kw REAL,
  COTEA TEXT, COTEB TEXT, COTEC TEXT, COTED TEXT, COTEE TEXT, COTEF TEXT, COTEG TEXT, COTEH TEXT
);
CREATE UNIQUE INDEX singularites_key ON singularites (PGM, groupe, sing) WHERE sing <> 'IRS';
CREATE UNIQUE INDEX singularites_irs ON singularites (PGM, groupe, IDSING) WHERE sing = 'IRS';

-- Documentation files of the catalogue programs' offer dialogs, by program
-- key (PGM), model (empty or NULL for every model) and language (0 for every
-- language); FICHIERPDF names a file in the folder Cata beside the program.
CREATE TABLE Documentation (
  PGM TEXT NOT NULL,
  MODELE TEXT,
  LANGUEID INTEGER NOT NULL,
  FICHIERPDF TEXT NOT NULL
);
CREATE INDEX Documentation_PGM ON Documentation (PGM);

-- AC fans of the fan-unit programs: fixed-speed fans with 15 tabulated
-- points of flow (m3/h), static pressure (Pa), speed (1/min), power (W) and
-- current (A), all kept as texts. TRI is 1 for a three-phase motor; KMQ the
-- access class; PAMIN/PAMAX the pressure limits (Pa) and TMIN/TMAX the air
-- temperature limits (°C) of the fan.
CREATE TABLE Fan_ac (
  CODEID TEXT NOT NULL PRIMARY KEY,
  LIBELLE TEXT,
  TEST TEXT,
  SECT_H TEXT,
  SECT_L TEXT,
  TYPEAD TEXT,
  BLADES TEXT,
  POLES TEXT,
  TRI INTEGER,
  TENSION TEXT,
  FREQUENCE TEXT,
  SPEED TEXT,
  CONDENS TEXT,
  KMQ TEXT,
  PAMIN TEXT,
  PAMAX TEXT,
  TMIN TEXT,
  TMAX TEXT,
  M3H_01 TEXT,
  M3H_02 TEXT,
  M3H_03 TEXT,
  M3H_04 TEXT,
  M3H_05 TEXT,
  M3H_06 TEXT,
  M3H_07 TEXT,
  M3H_08 TEXT,
  M3H_09 TEXT,
  M3H_10 TEXT,
  M3H_11 TEXT,
  M3H_12 TEXT,
  M3H_13 TEXT,
  M3H_14 TEXT,
  M3H_15 TEXT,
  PSTAT_01 TEXT,
  PSTAT_02 TEXT,
  PSTAT_03 TEXT,
  PSTAT_04 TEXT,
  PSTAT_05 TEXT,
  PSTAT_06 TEXT,
  PSTAT_07 TEXT,
  PSTAT_08 TEXT,
  PSTAT_09 TEXT,
  PSTAT_10 TEXT,
  PSTAT_11 TEXT,
  PSTAT_12 TEXT,
  PSTAT_13 TEXT,
  PSTAT_14 TEXT,
  PSTAT_15 TEXT,
  RPM_01 TEXT,
  RPM_02 TEXT,
  RPM_03 TEXT,
  RPM_04 TEXT,
  RPM_05 TEXT,
  RPM_06 TEXT,
  RPM_07 TEXT,
  RPM_08 TEXT,
  RPM_09 TEXT,
  RPM_10 TEXT,
  RPM_11 TEXT,
  RPM_12 TEXT,
  RPM_13 TEXT,
  RPM_14 TEXT,
  RPM_15 TEXT,
  WATT_01 TEXT,
  WATT_02 TEXT,
  WATT_03 TEXT,
  WATT_04 TEXT,
  WATT_05 TEXT,
  WATT_06 TEXT,
  WATT_07 TEXT,
  WATT_08 TEXT,
  WATT_09 TEXT,
  WATT_10 TEXT,
  WATT_11 TEXT,
  WATT_12 TEXT,
  WATT_13 TEXT,
  WATT_14 TEXT,
  WATT_15 TEXT,
  AMP_01 TEXT,
  AMP_02 TEXT,
  AMP_03 TEXT,
  AMP_04 TEXT,
  AMP_05 TEXT,
  AMP_06 TEXT,
  AMP_07 TEXT,
  AMP_08 TEXT,
  AMP_09 TEXT,
  AMP_10 TEXT,
  AMP_11 TEXT,
  AMP_12 TEXT,
  AMP_13 TEXT,
  AMP_14 TEXT,
  AMP_15 TEXT,
  MOTORID TEXT,
  MOTOR TEXT,
  IPCLASS TEXT,
  THCLASS TEXT,
  CONFORMITY TEXT,
  ESB TEXT,
  AMIN TEXT,
  AMAX TEXT,
  WMIN TEXT,
  WMAX TEXT
);

-- Countries of the catalogue launcher: the Windows locale identifier (LCID,
-- decimal text) of each country's locale, its local and shown names, whether
-- the launcher's country list offers it (LISTED non-empty), and one column
-- per series: non-empty when the series is sold in that country.
CREATE TABLE SoftByCountry (
  LCID TEXT NOT NULL PRIMARY KEY,
  COUNTRY_LOC TEXT,
  COUNTRY TEXT,
  LISTED TEXT,
  PAYS TEXT,
  Nolt TEXT,
  Tuvik TEXT,
  Ruvo TEXT,
  ToviraQV TEXT,
  Kvadra TEXT,
  Femo TEXT,
  Hamora TEXT,
  LirenaQVDOVI TEXT,
  LirenaQVUMA TEXT,
  LirenaWTUMA TEXT,
  OrvexZH TEXT,
  OrvexZHYK TEXT,
  OrvexZHOUT TEXT,
  OrvexQVN TEXT,
  OrvexQV TEXT,
  OrvexQVYK TEXT,
  OrvexQVUMA TEXT,
  OrvexQVUMAYK TEXT,
  OrvexWT TEXT,
  OrvexWTUMA TEXT,
  OrvexKelto TEXT,
  Varnel TEXT,
  PlafoQV TEXT,
  Kelto TEXT,
  -- the key of the country's name in the translation table
  NOTXT TEXT
);
