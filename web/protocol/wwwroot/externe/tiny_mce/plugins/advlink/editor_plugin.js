// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/plugins/advlink/editor_plugin.js) en tient la place.
