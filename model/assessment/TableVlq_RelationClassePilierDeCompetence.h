#pragma once
// The competence pillars a class works on, each at a palier: one row per
// (class, pillar, palier). A pillar is the school's own when the pillar
// table says so (OCPIL_Utilisateur), of the common core otherwise. No
// lookup raises: an unknown class, pillar or palier finds nothing.
#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {
class TXiClasse;
}  // namespace model::assessment
namespace model::shared {
class TXiPalier;
class TXiPilierDeCompetence;
}  // namespace model::shared

namespace model::assessment {

struct TypeRelationClassePilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;              // TXiClasse, required
  Cardinal NumeroPilierDeCompetence = 0;  // TXiPilierDeCompetence, required
  Cardinal NumeroPalier = 0;              // TXiPalier, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationClassePilierDeCompetence, Ident, NumeroClasse, NumeroPilierDeCompetence, NumeroPalier)

class TXiRelationClassePilierDeCompetence_Base : public TXiConvention<TypeRelationClassePilierDeCompetence> {
 public:
  using R = TypeRelationClassePilierDeCompetence;
  TXiRelationClassePilierDeCompetence_Base(TXiClasse* ATableClasse, model::shared::TXiPalier* ATablePalier,
                                           model::shared::TXiPilierDeCompetence* ATablePilierDeCompetence)
      : FTableClasse(ATableClasse), FTablePalier(ATablePalier), FTablePilierDeCompetence(ATablePilierDeCompetence) {}
  void InitialiserReferencement() override;

  Cardinal NumeroArticleDeClassePilierDeCompetenceEtPalier(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence,
                                                          Cardinal ANumeroPalier) {
    return NumeroArticleDe(FIndexParClassePilierDeCompetenceEtPalier, &R::NumeroClasse, ANumeroClasse,
                           &R::NumeroPilierDeCompetence, ANumeroPilierDeCompetence, &R::NumeroPalier, ANumeroPalier);
  }
  // By pillar, palier.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParClassePilierDeCompetenceEtPalier, &R::NumeroClasse, ANumero);
  }
  // By palier, class.
  TCardinalDynArray NumerosArticlesDePilierDeCompetenceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPilierDeCompetencePalierEtClasse, &R::NumeroPilierDeCompetence, ANumero);
  }
  // No index leads by palier: a walk, in article-number order.
  TCardinalDynArray NumerosArticlesDePalierNumero(Cardinal ANumero);

  TIndex IndexParClassePilierDeCompetenceEtPalier() const { return FIndexParClassePilierDeCompetenceEtPalier; }
  TIndex IndexParPilierDeCompetencePalierEtClasse() const { return FIndexParPilierDeCompetencePalierEtClasse; }

 protected:
  TXiClasse* FTableClasse;                                        // not owned
  model::shared::TXiPalier* FTablePalier;                         // not owned
  model::shared::TXiPilierDeCompetence* FTablePilierDeCompetence;  // not owned
  TIndex FIndexParClassePilierDeCompetenceEtPalier =
      CreerIndexSuivant(Unique, {u"NumeroClasse", u"NumeroPilierDeCompetence", u"NumeroPalier"});  // 2
  TIndex FIndexParPilierDeCompetencePalierEtClasse =
      CreerIndexSuivant(NonUnique, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroClasse"});  // 3
};

class TXiRelationClassePilierDeCompetence : public TXiRelationClassePilierDeCompetence_Base {
 public:
  using TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base;

  bool ExisteArticleDeClasse(Cardinal ANumero) { return !NumerosArticlesDeClasseNumero(ANumero).empty(); }
  // By palier.
  TCardinalDynArray NumerosArticlesDeClasseEtPilier(Cardinal ANumeroClasse, Cardinal ANumeroPilier);
  bool ExisteArticlesDeClasseEtPilier(Cardinal ANumeroClasse, Cardinal ANumeroPilier) {
    return !NumerosArticlesDeClasseEtPilier(ANumeroClasse, ANumeroPilier).empty();
  }
  // By pillar.
  TCardinalDynArray NumerosArticlesDeClasseEtPalier(Cardinal ANumeroClasse, Cardinal ANumeroPalier);
  bool ExisteArticlesDeClasseEtPalier(Cardinal ANumeroClasse, Cardinal ANumeroPalier) {
    return !NumerosArticlesDeClasseEtPalier(ANumeroClasse, ANumeroPalier).empty();
  }
  // By class.
  TCardinalDynArray NumerosArticlesDePilierEtPalier(Cardinal ANumeroPilier, Cardinal ANumeroPalier);
  // Distinct, in the order of their first row by palier then class.
  TCardinalDynArray NumerosClasseDePilierNumero(Cardinal ANumeroPilier);
  // Ascending.
  TCardinalDynArray NumerosClasseDePilierEtPalier(Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier);
  // Distinct, ascending.
  TCardinalDynArray NumerosPiliersDeClasse(Cardinal ANumeroClasse);
  // The class's pillars in the pillars' Ordre, the school's own ones only when asked.
  TCardinalDynArray NumerosPiliersDeClasseTriesParOrdre(Cardinal ANumeroClasse, bool AAvecPiliersPerso);
  TCardinalDynArray NumerosPiliersPersosDeClasseTriesParOrdre(Cardinal ANumeroClasse);
  // Ascending.
  TCardinalDynArray NumerosPaliersDeClasseEtPilier(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence);
  TCardinalDynArray NumerosArticlesLVEDeClasse(Cardinal ANumeroClasse);
  // A row at the palier whose pillar is the school's own / of the common core.
  bool ExistePilierPersoDePalier(Cardinal ANumeroPalier) { return ExistePilierDePalier(ANumeroPalier, true); }
  bool ExistePilierSocleCom1DePalier(Cardinal ANumeroPalier) { return ExistePilierDePalier(ANumeroPalier, false); }

 private:
  enum class TypeTri : uint8_t { SocleCommun, Tous, Persos };
  TCardinalDynArray PiliersTriesParOrdre(Cardinal ANumeroClasse, TypeTri ATri);
  bool ExistePilierDePalier(Cardinal ANumeroPalier, bool APerso);
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationClassePilierDeCompetence);
