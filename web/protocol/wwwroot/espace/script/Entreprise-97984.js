// Le client web n'est pas fourni avec ce serveur : ce script (espace/script/Entreprise.js) en tient la place.
