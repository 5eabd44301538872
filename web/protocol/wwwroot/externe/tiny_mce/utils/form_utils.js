// Le client web n'est pas fourni avec ce serveur : ce script (externe/tiny_mce/utils/form_utils.js) en tient la place.
