-- The articles by model (TYPEHR, "ALL" for every model) and drawing number
-- (NODESSIN); PRIX in the base currency, dimensions in mm, POIDS in kg. Each
-- database says what its numbers mean and indexes the table its own way.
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
