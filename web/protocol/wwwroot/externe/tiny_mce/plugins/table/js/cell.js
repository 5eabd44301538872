// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/plugins/table/js/cell.js) en tient la place.
