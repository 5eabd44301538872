// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/tiny_mce_popup.js) en tient la place.
