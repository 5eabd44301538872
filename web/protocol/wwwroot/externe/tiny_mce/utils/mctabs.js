// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/utils/mctabs.js) en tient la place.
