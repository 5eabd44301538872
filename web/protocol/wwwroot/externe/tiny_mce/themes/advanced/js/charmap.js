// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/themes/advanced/js/charmap.js) en tient la place.
