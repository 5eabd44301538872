#pragma once
// The answers given for students to the questions of the web news items in
// the current base. None is built in or a reference row.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"

namespace business::people {

using model::schoollife::TypeInternetReponseQuest;

class TInternetReponseQuest {
 public:
  TInternetReponseQuest() = delete;
  // The item's answers that chose at least one entry: a purely textual
  // answer is left out.
  static Cardinal NombreReponsesActualite(Cardinal ANumeroActualite);
  static bool ExisteReponseActualiteDEleve(Cardinal ANumeroActualite, Cardinal ANumeroEleve);
  // Also the answer's row (0 when none), or its content (left as it is when none).
  static bool ExisteReponseActualiteDEleve(Cardinal ANumeroActualite, Cardinal ANumeroEleve, Cardinal& ANumero);
  static bool ExisteReponseActualiteDEleve(Cardinal ANumeroActualite, Cardinal ANumeroEleve,
                                           TypeInternetReponseQuest& AReponse);
  // Some student of the class (of the group) over the year has answered.
  static bool ExisteReponseActualiteDeClasse(Cardinal ANumeroActualite, Cardinal ANumeroClasse);
  static bool ExisteReponseActualiteDeGroupe(Cardinal ANumeroActualite, Cardinal ANumeroGroupe);
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

}  // namespace business::people
