-- Series database DatasLirenaQVDOVIcata: models, pictures, prices, the option
-- scratch list and electric supply of the Lirena QV DOVI catalogue.

-- The models, as every Lirena catalogue keeps them.
.read ../Schema/LirenaHR.sql

-- Pictures, articles, the option scratch list and the electric supply.
.read ../Schema/Catalogue.sql
