// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/plugins/table/js/row.js) en tient la place.
