// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/utils/editable_selects.js) en tient la place.
