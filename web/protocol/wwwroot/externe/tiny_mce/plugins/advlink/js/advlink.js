// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/plugins/advlink/js/advlink.js) en tient la place.
