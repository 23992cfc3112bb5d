-- Series database DatasOrvexQVUMAcata: models, pictures, prices, the option
-- scratch list and electric supply of the Orvex QV UMA vertical plate
-- catalogue.

-- Models: one row per model (OVQVu05 to OVQVu18), air path (FLUX "PULSION"
-- supply, "EXTRACTION" extract) and fan make (FANtype "ZA" or "VMG").
-- MAPPING is the fan row (Fan_ecm.CODEID) whose GRAPHMIN / GRAPHMAX bound the
-- flow range of the start window's chart; DEBITMIN / DEBITMAX repeat them
-- (m3/h). The vertical units have the plug fans of the Orvex QVN sizes
-- (size 18 that of the QVN 16). JKVType names the exchanger's supplier.
-- CoteA to CoteI are the dimensions of the top view (mm): A length, B
-- depth, C and D width and depth of a connection (the spigot's diameter on
-- sizes 05 to 10), E end margin, F gap between the two connections of one
-- end, G front and H back margin, I gap between the two pairs.
CREATE TABLE HR (
  MODELE TEXT NOT NULL,
  FLUX TEXT NOT NULL,
  FANtype TEXT NOT NULL,
  MAPPING TEXT,
  DEBITMIN TEXT,
  DEBITMAX TEXT,
  JKVType TEXT,
  CoteA TEXT, CoteB TEXT, CoteC TEXT, CoteD TEXT, CoteE TEXT, CoteF TEXT,
  CoteG TEXT, CoteH TEXT, CoteI TEXT,
  PRIMARY KEY (MODELE, FLUX, FANtype)
);
CREATE INDEX HR_MODELE ON HR (MODELE);

-- Pictures, articles, the option scratch list and the electric supply.
.read ../Schema/Catalogue.sql

-- Insertion loss of the silencer by model, dB per octave band 63 to
-- 8000 Hz (whole numbers as text).
CREATE TABLE Silencieux (
  TYPEHR TEXT NOT NULL PRIMARY KEY,
  HZ63 TEXT, HZ125 TEXT, HZ250 TEXT, HZ500 TEXT, HZ1000 TEXT, HZ2000 TEXT, HZ4000 TEXT, HZ8000 TEXT
);

-- Energy-performance (EPB) sheet by unit article code.
.read ../Schema/CertifPEB.sql
