#pragma once
// An element placed in a family and one of its sub-families. The element is
// a row of the table that the genre designates, checked through the base's
// genre association (no check for FAM_Aucun); an element appears at most
// once in a family, whatever its genre.
#include "model/assessment/TableVlq_SousFamille.h"

namespace model::assessment {
class TXiClasse;
class TXiEleve;
class TXiGroupe;
}  // namespace model::assessment
namespace model::shared {
class TXiMatiere;
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

struct TypeRelationFamille {
  Cardinal Ident = 0;
  Cardinal NumeroElement = 0;
  Cardinal NumeroFamille = 0;
  Cardinal NumeroSousFamille = 0;
  TypeGenreFamille GenreFamille = TypeGenreFamille::FAM_Aucun;
};
QUORVEL_DECRIRE_RECORD(TypeRelationFamille, Ident, NumeroElement, NumeroFamille, NumeroSousFamille, GenreFamille)

class TXiRelationFamille_Base : public TXiConvention<TypeRelationFamille> {
 public:
  // The element tables are those of the genre association; the check itself
  // goes through the base's.
  TXiRelationFamille_Base(TXiClasse* ATableClasse, TXiEleve* ATableEleve, TXiFamille* ATableFamille,
                          TXiGroupe* ATableGroupe, model::shared::TXiMatiere* ATableMatiere,
                          model::shared::TXiProfesseur* ATableProfesseur, TXiSousFamille* ATableSousFamille)
      : FTableClasse(ATableClasse),
        FTableEleve(ATableEleve),
        FTableFamille(ATableFamille),
        FTableGroupe(ATableGroupe),
        FTableMatiere(ATableMatiere),
        FTableProfesseur(ATableProfesseur),
        FTableSousFamille(ATableSousFamille) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroFamille", FTableFamille, false);
    DeclarerReference(u"NumeroSousFamille", FTableSousFamille, false);
    DeclarerReferenceDuGenre<TypeGenreFamille>(u"NumeroElement", u"GenreFamille", false);
  }

  Cardinal NumeroArticleDeFamilleEtElement(Cardinal ANumeroFamille, Cardinal ANumeroElement) {
    return NumeroArticleDe(FIndexParFamilleEtElement, &TypeRelationFamille::NumeroFamille, ANumeroFamille,
                           &TypeRelationFamille::NumeroElement, ANumeroElement);
  }
  // By element number (index 2).
  TCardinalDynArray NumerosArticlesDeFamilleNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParFamilleEtElement, &TypeRelationFamille::NumeroFamille, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeSousFamilleNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationFamille::NumeroSousFamille, ANumero);
  }
  // In article-number order; the genre tells apart elements sharing a number.
  TCardinalDynArray NumerosArticlesDElementNumeroEtGenre(Cardinal ANumero, TypeGenreFamille AGenre) {
    TCardinalDynArray r;
    for (const Cardinal n : *this) {
      const TypeRelationFamille* l = Lire(n);
      if (l->NumeroElement == ANumero && l->GenreFamille == AGenre) r.push_back(n);
    }
    return r;
  }
  // The elements of the family's rows, by element number.
  TCardinalDynArray NumerosElementsDeFamilleNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationFamille::NumeroElement, NumerosArticlesDeFamilleNumero(ANumero));
  }
  // The families of every row of that element number, by family, whatever
  // the genre: callers that mix genres filter by the family's.
  TCardinalDynArray NumerosFamillesDElementNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationFamille::NumeroFamille,
                     NumerosArticlesDe(FIndexParElementEtFamille, &TypeRelationFamille::NumeroElement, ANumero));
  }
  TIndex IndexParFamilleEtElement() const { return FIndexParFamilleEtElement; }
  TIndex IndexParElementEtFamille() const { return FIndexParElementEtFamille; }

 protected:
  TXiClasse* FTableClasse;                      // not owned
  TXiEleve* FTableEleve;                        // not owned
  TXiFamille* FTableFamille;                    // not owned
  TXiGroupe* FTableGroupe;                      // not owned
  model::shared::TXiMatiere* FTableMatiere;     // not owned
  model::shared::TXiProfesseur* FTableProfesseur;  // not owned
  TXiSousFamille* FTableSousFamille;            // not owned
  TIndex FIndexParFamilleEtElement = CreerIndexSuivant(Unique, {u"NumeroFamille", u"NumeroElement"});      // 2
  TIndex FIndexParElementEtFamille = CreerIndexSuivant(NonUnique, {u"NumeroElement", u"NumeroFamille"});  // 3
};

class TXiRelationFamille : public TXiRelationFamille_Base {
 public:
  using TXiRelationFamille_Base::TXiRelationFamille_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationFamille);
