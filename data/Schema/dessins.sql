-- The pictures of a configuration window by model (TYPEHR), drawing number
-- and zone (0: the picture at rest, else the highlighted zone); DESSIN names
-- the picture in Drawings, LARG its width in drawing units. Each database
-- says what its numbers mean and keys the table its own way.
CREATE TABLE dessins (
  TYPEHR TEXT NOT NULL,
  NODESSIN INTEGER NOT NULL,
  ZONE INTEGER NOT NULL,
  DESSIN TEXT,
  LARG INTEGER
);
