// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/plugins/table/js/table.js) en tient la place.
