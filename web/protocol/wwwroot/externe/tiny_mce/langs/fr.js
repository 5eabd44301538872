// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/langs/fr.js) en tient la place.
