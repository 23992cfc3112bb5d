-- The tables of a catalogue program's series database that every catalogue
-- of the kit reads the same way: configuration pictures, articles, the
-- option scratch list and the electric supply. The models (HR) differ by
-- catalogue (a rotary names its rotor, a plate its exchanger) and stay in
-- each database's own schema.

-- Pictures of the configuration window by drawing number (size base plus the
-- code of the part and choice; numbers reach 53399, so INTEGER) and zone (0
-- the picture at rest, else the highlighted zone). DESSIN names the picture
-- in Drawings, LARG its width in drawing units. TYPEHR names the model the
-- number belongs to; the window looks numbers up without it.
.read dessins.sql
CREATE UNIQUE INDEX dessins_key ON dessins (NODESSIN, ZONE);

-- Articles by model ("ALL" for every model) and article number (the drawing
-- number of the part; 100000 and 100001 for the kits, so INTEGER); PRIX in
-- the base currency, dimensions in mm (empty: the line adds no length),
-- POIDS in kg.
.read prix.sql
CREATE INDEX prix_NODESSIN ON prix (NODESSIN);
CREATE INDEX prix_TYPEHR ON prix (TYPEHR);
-- The dimensions and prices of one article of one model, which the
-- configuration windows ask for many times a click.
CREATE INDEX prix_model_drawing ON prix (TYPEHR, NODESSIN);

.read options.sql

-- Electric supply by model, number of electric heaters (0, 1, or 2 where a
-- unit takes both a pre-heater and a post-heater), fan make and heater
-- voltage ("400" or "230").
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
