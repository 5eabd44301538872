// Le client web n'est pas fourni avec ce serveur : ce script (espace/script/Parent.js) en tient la place.
