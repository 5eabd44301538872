#include "business/people/VlqInternetReponseQuest.h"

#include "model/queries/Requetes_Eleve.h"

namespace business::people {

namespace {

model::schoollife::TXiInternetReponseQuest& Reponses(TBaseXiVlq& ABase) { return *ABase.XiInternetReponseQuest(); }

bool UnEleveARepondu(TBaseXiVlq& ABase, Cardinal ANumeroActualite, const TCardinalDynArray& AEleves) {
  auto& t = Reponses(ABase);
  for (const Cardinal e : AEleves)
    if (t.NumeroArticleDInternetInfosDiversesEtEleve(ANumeroActualite, e) != 0) return true;
  return false;
}

}  // namespace

Cardinal TInternetReponseQuest::NombreReponsesActualite(Cardinal ANumeroActualite) {
  auto& t = Reponses(BaseXiVlqCourante("TInternetReponseQuest.NombreReponsesActualite"));
  Cardinal nombre = 0;
  for (const Cardinal n : t.NumerosArticlesDInternetInfosDiversesNumero(ANumeroActualite))
    if (!t.Lire(n)->ReponseEnumere.EstVide()) ++nombre;
  return nombre;
}

bool TInternetReponseQuest::ExisteReponseActualiteDEleve(Cardinal ANumeroActualite, Cardinal ANumeroEleve) {
  Cardinal n = 0;
  return ExisteReponseActualiteDEleve(ANumeroActualite, ANumeroEleve, n);
}

bool TInternetReponseQuest::ExisteReponseActualiteDEleve(Cardinal ANumeroActualite, Cardinal ANumeroEleve,
                                                         Cardinal& ANumero) {
  ANumero = Reponses(BaseXiVlqCourante("TInternetReponseQuest.ExisteReponseActualiteDEleve"))
                .NumeroArticleDInternetInfosDiversesEtEleve(ANumeroActualite, ANumeroEleve);
  return ANumero != 0;
}

bool TInternetReponseQuest::ExisteReponseActualiteDEleve(Cardinal ANumeroActualite, Cardinal ANumeroEleve,
                                                         TypeInternetReponseQuest& AReponse) {
  TBaseXiVlq& b = BaseXiVlqCourante("TInternetReponseQuest.ExisteReponseActualiteDEleve");
  const Cardinal n = Reponses(b).NumeroArticleDInternetInfosDiversesEtEleve(ANumeroActualite, ANumeroEleve);
  if (n == 0) return false;
  AReponse = *Reponses(b).Lire(n);
  return true;
}

bool TInternetReponseQuest::ExisteReponseActualiteDeClasse(Cardinal ANumeroActualite, Cardinal ANumeroClasse) {
  TBaseXiVlq& b = BaseXiVlqCourante("TInternetReponseQuest.ExisteReponseActualiteDeClasse");
  return UnEleveARepondu(b, ANumeroActualite, b.RequetesEleve()->ListeDesElevesDeLaClasseNumero(ANumeroClasse));
}

bool TInternetReponseQuest::ExisteReponseActualiteDeGroupe(Cardinal ANumeroActualite, Cardinal ANumeroGroupe) {
  TBaseXiVlq& b = BaseXiVlqCourante("TInternetReponseQuest.ExisteReponseActualiteDeGroupe");
  return UnEleveARepondu(b, ANumeroActualite, b.RequetesEleve()->ListeDesElevesDuGroupeNumero(ANumeroGroupe));
}

}  // namespace business::people
