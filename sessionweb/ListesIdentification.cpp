#include "sessionweb/ListesIdentification.h"

namespace sessionweb::listes {

// The list producers these call come with their own work; until then each
// writes nothing.
void ClasseEtGroupesDEleve(TNoeudXml, Cardinal, TypeGenreEspace) {}
void PeriodesDEleve(TNoeudXml, Cardinal, TypeGenreEspace) {}
bool PiliersDEleve(TNoeudXml, Cardinal, TypeGenreEspace) { return false; }
std::set<int> OngletsDeProfesseur(TNoeudXml, Cardinal, TypeGenreEspace) { return {}; }
void Classes(TNoeudXml) {}
void ClasseEtGroupes(TNoeudXml) {}
void ClassesEtGroupesDeProfesseur(TNoeudXml, Cardinal) {}
// The inspectors' consultation list is not built yet: nothing to consult.
bool DisciplinesEtProfesseursDInspecteur(TNoeudXml, Cardinal) { return false; }

}  // namespace sessionweb::listes
