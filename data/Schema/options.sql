-- The option picker's scratch list: the articles offered for the unit shown,
-- with the user's quantities and base-unit marks; empty until the picker
-- fills it. The same table in every series database.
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
