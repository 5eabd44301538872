// Le client web n'est pas fourni avec ce serveur : ce script (script/ObjetsGraphiques/ObjetMessageInformatif.js) en tient la place.
