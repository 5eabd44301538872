#pragma once
// Which pillar is assessed at which palier, and how: at most one row per
// (palier, pillar) pair, and a referenced palier or pillar cannot be
// deleted. The language ("LVE-A2") and B2I ("INFCOM") pillars and the
// fixed paliers are looked up at each call; when one is missing, every
// lookup that needs it finds nothing, without message.
#include <vector>

#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace model::shared {

struct TypeRelationPalierPilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroPalier = 0;
  Cardinal NumeroPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  String ReferenceBO;  // the official bulletin text that defines the pair
  bool AvecValidationDomaine = false;
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypeRelationPalierPilierDeCompetence, Ident, NumeroPalier, NumeroPilierDeCompetence,
                       LectureSeule, AvecSousItems, ReferenceBO, AvecValidationDomaine, DepuisXML)

// The B2I level a (palier, pillar) pair stands for.
enum class TTypeB2I : Byte { tb2iCollege, tb2iLycee, tb2iAucun };
QUORVEL_DECRIRE_ENUM(TTypeB2I, tb2iCollege, tb2iLycee, tb2iAucun)

// Paliers sorted by their Ordre.
struct TypeSortPalier {
  Cardinal NumeroPalier = 0;
  TypePalier Palier;
};
using TListTypeSortPalier = std::vector<TypeSortPalier>;

class TXiRelationPalierPilierDeCompetence_Base : public TXiConvention<TypeRelationPalierPilierDeCompetence> {
 public:
  using TypeRelation = TypeRelationPalierPilierDeCompetence;

  TXiRelationPalierPilierDeCompetence_Base(TXiPalier* ATablePalier, TXiPilierDeCompetence* ATablePilierDeCompetence)
      : FTablePalier(ATablePalier), FTablePilierDeCompetence(ATablePilierDeCompetence) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences(
        {{u"NumeroPalier", FTablePalier, false}, {u"NumeroPilierDeCompetence", FTablePilierDeCompetence, false}});
  }

  Cardinal NumeroArticleDePalierEtPilierDeCompetence(Cardinal ANumeroPalier, Cardinal ANumeroPilierDeCompetence) {
    if (ANumeroPalier == 0 || ANumeroPilierDeCompetence == 0) return 0;
    return NumeroArticleDe(FIndexParPalierEtPilierDeCompetence, &TypeRelation::NumeroPalier, ANumeroPalier,
                           &TypeRelation::NumeroPilierDeCompetence, ANumeroPilierDeCompetence);
  }
  // By pillar (index 2).
  TCardinalDynArray NumerosArticlesDePalierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPalierEtPilierDeCompetence, &TypeRelation::NumeroPalier, ANumero);
  }
  // By palier number (index 3).
  TCardinalDynArray NumerosArticlesDePilierDeCompetenceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPilierDeCompetenceEtPalier, &TypeRelation::NumeroPilierDeCompetence, ANumero);
  }
  TCardinalDynArray NumerosPiliersDeCompetenceDePalierNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelation::NumeroPilierDeCompetence, NumerosArticlesDePalierNumero(ANumero));
  }
  TCardinalDynArray NumerosPaliersDePilierDeCompetenceNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelation::NumeroPalier, NumerosArticlesDePilierDeCompetenceNumero(ANumero));
  }

  TIndex IndexParPalierEtPilierDeCompetence() const { return FIndexParPalierEtPilierDeCompetence; }
  TIndex IndexParPilierDeCompetenceEtPalier() const { return FIndexParPilierDeCompetenceEtPalier; }
  TXiPalier* TablePalier() const { return FTablePalier; }
  TXiPilierDeCompetence* TablePilierDeCompetence() const { return FTablePilierDeCompetence; }

 protected:
  TXiPalier* FTablePalier;                          // not owned
  TXiPilierDeCompetence* FTablePilierDeCompetence;  // not owned
  TIndex FIndexParPalierEtPilierDeCompetence =
      CreerIndexSuivant(Unique, {u"NumeroPalier", u"NumeroPilierDeCompetence"});  // 2
  TIndex FIndexParPilierDeCompetenceEtPalier =
      CreerIndexSuivant(NonUnique, {u"NumeroPilierDeCompetence", u"NumeroPalier"});  // 3
};

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
 public:
  using TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base;

  // The paliers of the pillar's rows, in ascending palier Ordre.
  TCardinalDynArray NumerosPaliersDePilierDeCompetenceNumeroParOrdrePalier(Cardinal ANumero);

  // False for 0, a number naming no row, or a pair without row.
  bool EstAvecSousItems(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeRelation::AvecSousItems); }
  bool EstAvecSousItems(Cardinal ANumeroPalier, Cardinal ANumeroPilier) {
    return EstAvecSousItems(NumeroArticleDePalierEtPilierDeCompetence(ANumeroPalier, ANumeroPilier));
  }
  bool AutoriseValidationDuDomaine(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelation::AvecValidationDomaine);
  }
  bool AutoriseValidationDuDomaine(Cardinal ANumeroPalier, Cardinal ANumeroPilier) {
    return AutoriseValidationDuDomaine(NumeroArticleDePalierEtPilierDeCompetence(ANumeroPalier, ANumeroPilier));
  }

  // The language pillar at the college (A2) and lycée (B1) paliers, the B2I
  // pillar at the college and lycée paliers.
  Cardinal NumeroArticleDePilierLVENiveauA2() {
    return NumeroArticleDePalierEtPilierDeCompetence(FTablePalier->GetNumeroPalierCollege(),
                                                     FTablePilierDeCompetence->GetNumeroLVEA2());
  }
  Cardinal NumeroArticleDePilierLVENiveauB1() {
    return NumeroArticleDePalierEtPilierDeCompetence(FTablePalier->GetNumeroPalierLycee(),
                                                     FTablePilierDeCompetence->GetNumeroLVEA2());
  }
  Cardinal NumeroArticleDePilierB2INiveauCollege() {
    return NumeroArticleDePalierEtPilierDeCompetence(FTablePalier->GetNumeroPalierCollege(),
                                                     FTablePilierDeCompetence->GetNumeroB2I());
  }
  Cardinal NumeroArticleDePilierB2INiveauLycee() {
    return NumeroArticleDePalierEtPilierDeCompetence(FTablePalier->GetNumeroPalierLycee(),
                                                     FTablePilierDeCompetence->GetNumeroB2I());
  }
  // Both arguments are article numbers. tb2iAucun unless the pillar is the
  // B2I one at the lycée or college palier (primary school gives none here).
  TTypeB2I TypeB2ISel(Cardinal ACodePalier, Cardinal ACodePilier);

  Cardinal NombreArticlesEnLectureSeuleDePalier(Cardinal ANumeroPalier);
  // 3 at the end of CE1, 7 at primary school and college whatever their
  // rows, else the palier's row count.
  Cardinal NombrePiliersAAcquerirDansPalier(Cardinal ANumeroPalier);
  // The college rows of the seven common-core pillars that exist, ascending.
  TCardinalDynArray NumerosArticlesParDefautDeNiveauCollege();
  // (lycée, B2I), (lycée, language) and (palier 5, language) when they exist, ascending.
  TCardinalDynArray NumerosArticlesParDefautDeNiveauLycee();
  // Framework rows that are read-only, ascending.
  TCardinalDynArray NumerosArticlesSocleComm();
  // The paliers that have a row, in ascending Ordre.
  TCardinalDynArray NumerosPaliersUtilises();
  // The pillars that have a row with the palier, in the pillars' Ordre.
  TCardinalDynArray NumerosPiliersParOrdreDePalier(Cardinal ANumeroPalier);
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeRelationPalierPilierDeCompetence);
