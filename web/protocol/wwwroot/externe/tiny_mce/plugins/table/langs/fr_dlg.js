// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/plugins/table/langs/fr_dlg.js) en tient la place.
