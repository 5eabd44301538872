// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/plugins/paste/js/pastetext.js) en tient la place.
