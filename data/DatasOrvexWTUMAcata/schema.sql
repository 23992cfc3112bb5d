-- Series database DatasOrvexWTUMAcata: models, pictures, prices, the option
-- scratch list and electric supply of the Orvex WT UMA vertical rotary
-- catalogue.

-- Models: one row per model ("OVWTu 05" to "OVWTu 16", with a blank), air
-- path (FLUX "PULSION" supply, "EXTRACTION" extract), fan make (FANtype "ZA"
-- or "VMG") and rotor (ROTORtype "PREMIUM" or "STANDARD"). MAPPING is the fan
-- row (Fan_ecm.CODEID) whose GRAPHMIN / GRAPHMAX bound the flow range of the
-- start window's chart; DEBITMIN / DEBITMAX repeat them (m3/h). The vertical
-- rotary units have the plug fans of the Orvex QVN sizes. CoteA to CoteK are
-- the dimensions of the top view (mm): A length, B width, C height, D and E
-- port width and depth, F and G port distances from the edges, H base frame,
-- I wheel diameter, J access door width, K service space. POIDS is the net
-- weight of the unit without options (kg), that of its article rows.
CREATE TABLE HR (
  MODELE TEXT NOT NULL,
  FLUX TEXT NOT NULL,
  FANtype TEXT NOT NULL,
  ROTORtype TEXT NOT NULL,
  MAPPING TEXT,
  DEBITMIN TEXT,
  DEBITMAX TEXT,
  CoteA TEXT, CoteB TEXT, CoteC TEXT, CoteD TEXT, CoteE TEXT, CoteF TEXT,
  CoteG TEXT, CoteH TEXT, CoteI TEXT, CoteJ TEXT, CoteK TEXT,
  POIDS REAL,
  PRIMARY KEY (MODELE, FLUX, FANtype, ROTORtype)
);
CREATE INDEX HR_MODELE ON HR (MODELE);

-- Pictures, articles, the option scratch list and the electric supply.
-- Article and drawing numbers: the unit (size base, 12 Left, 100 PREMIUM,
-- the fan, pre-filter and post-heating step), the ports (size base, the
-- port item's code 60..99, 20000 or 40000 for a damper's servo-motor, 100,
-- 200 or 300 by duct connection), the insulation class (size base + 997),
-- the coil box (size base + 500: application 0..4, valve kit 11..14, sides
-- 50..54 and 60..64), the assembly kit 10000 and the "Kit EBA control"
-- 100001 ("ALL"). The unit's weight is the sum of POIDS of its rows.
.read ../Schema/Catalogue.sql
-- The energy-performance (EPB) figures of each unit article.
.read ../Schema/CertifPEB.sql
