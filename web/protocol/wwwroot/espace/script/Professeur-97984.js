// Le client web n'est pas fourni avec ce serveur : ce script (espace/script/Professeur.js) en tient la place.
