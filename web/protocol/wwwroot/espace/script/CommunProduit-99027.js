// Le client web n'est pas fourni avec ce serveur : ce script (espace/script/CommunProduit.js) en tient la place.
