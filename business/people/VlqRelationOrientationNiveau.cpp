#include "business/people/VlqRelationOrientationNiveau.h"

#include "business/people/ServiceVlq_RelationOrientationNiveau.h"

namespace business::people {

namespace {

using model::schoollife::TXiRelationOrientationNiveau;

TXiRelationOrientationNiveau* Table(const char* AOperation) {
  return BaseXiVlqCourante(AOperation).XiRelationOrientationNiveau();
}

}  // namespace

Cardinal TRelationOrientationNiveau::GetNumeroRelation(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau) {
  TXiRelationOrientationNiveau* t = Table("TRelationOrientationNiveau.GetNumeroRelation");
  return t ? t->NumeroArticleDeNiveauEtOrientation(ANumeroNiveau, ANumeroOrientation) : 0;
}

bool TRelationOrientationNiveau::Existe(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau) {
  return GetNumeroRelation(ANumeroOrientation, ANumeroNiveau) != 0;
}

bool TRelationOrientationNiveau::GetArticle(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau,
                                            TypeRelationOrientationNiveau& AArticle) {
  const Cardinal n = GetNumeroRelation(ANumeroOrientation, ANumeroNiveau);
  if (n == 0) return false;
  AArticle = Table("TRelationOrientationNiveau.GetArticle")->Get(n);
  return true;
}

bool ParcourirRelationsOrientationNiveau(const TRappelParcours& ARappel) {
  return ParcourirTable(Table("ParcourirRelationsOrientationNiveau"), ARappel);
}

bool ParcourirOrientationsDuNiveauCourant(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirOrientationsDuNiveauCourant");
  auto* relations = b.XiRelationOrientationNiveau();
  auto* niveaux = b.XiNiveau();
  auto* orientations = b.XiOrientation();
  if (!relations || !niveaux || !orientations || niveaux->NumArticleCourant == 0) return false;
  TSauvegardeCurseur gardeNiveau(niveaux);
  TSauvegardeCurseur gardeOrientation(orientations);
  TypeRelationOrientationNiveau cle{}, ligne{};
  cle.NumeroNiveau = niveaux->NumArticleCourant;
  return ParcourirAvecCurseur(relations->IndexParNiveauEtOrientation(), cle, 1, ligne, [&](Cardinal) {
    orientations->AccederParNumero(ligne.NumeroOrientation);
    return ARappel();
  });
}

void AffecterNatureOrientationNiveau(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau, Cardinal ANumeroNature) {
  TypeRelationOrientationNiveau relation;
  if (!TRelationOrientationNiveau::GetArticle(ANumeroOrientation, ANumeroNiveau, relation)) {
    CreerRelationOrientationNiveau(ANumeroOrientation, ANumeroNiveau, ANumeroNature);
    return;
  }
  if (relation.NumeroNature == ANumeroNature) return;
  const Cardinal n = TRelationOrientationNiveau::GetNumeroRelation(ANumeroOrientation, ANumeroNiveau);
  relation.NumeroNature = ANumeroNature;
  ModifierRelationOrientationNiveau(n, relation);
}

}  // namespace business::people
