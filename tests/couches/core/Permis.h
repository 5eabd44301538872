#pragma once
// "objectdb/Commentaire.h" in a comment is not an include; [brackets]; too
