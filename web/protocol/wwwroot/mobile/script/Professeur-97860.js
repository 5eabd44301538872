// Le client web n'est pas fourni avec ce serveur : ce script (mobile/script/Professeur.js) en tient la place.
