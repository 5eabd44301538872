#pragma once
// Teaching groups (sets of students that cut across classes), with their
// code in the national files and their notation mode. A non-empty code
// belongs to one group only (index 4 is unique for those rows alone). The
// built-in empty group (the row with an empty name, designated after each
// load) is neither modifiable nor deletable; emptying the table forgets it.
#include "model/assessment/TableVlq_Commun.h"
#include "model/params/ParametresVLQ_Notation.h"

namespace model::assessment {

using model::params::TypeGenreNotation;
using model::shared::TypeChaineCourte8;
using objectdb::TypeModeIndexation;

struct TypeGroupe {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  TypeChaineCourte8 NomSCONET;
  bool EstExtrait = false;
  bool Visible = false;
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
};
QUORVEL_DECRIRE_RECORD(TypeGroupe, Ident, Nom, NomSCONET, EstExtrait, Visible, GenreNotation)

class TXiGroupe_Base : public TXiConvention<TypeGroupe> {
 public:
  Cardinal NumeroArticleDeNom(const TypeChaineCourte16& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeGroupe::Nom, ANom);
  }
  // 0 at once for the empty code.
  Cardinal NumeroArticleDeNomSCONET(const TypeChaineCourte8& ANomSCONET) {
    TypeGroupe masque;
    masque.NomSCONET = ANomSCONET;
    if (FiltreNomSCONET(masque) != TypeModeIndexation::modeUnique) return 0;
    return FIndexParNomSCONET->TrouverNumero(masque);
  }

  TIndex IndexParNom() const { return FIndexParNom; }
  TIndex IndexParVisibleEstExtraitEtNom() const { return FIndexParVisibleEstExtraitEtNom; }
  TIndex IndexParNomSCONET() const { return FIndexParNomSCONET; }

  // The mode of a row in index 4.
  virtual TypeModeIndexation FiltreNomSCONET(const TypeGroupe& AGroupe) const = 0;

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});                                                  // 2
  TIndex FIndexParVisibleEstExtraitEtNom = CreerIndexSuivant(NonUnique, {u"!Visible", u"!EstExtrait", u"Nom"});  // 3
  TIndex FIndexParNomSCONET = CreerIndexSuivantNonUniforme({u"NomSCONET"}, &TXiGroupe_Base::FiltreNomSCONET);    // 4
};

class TXiGroupe : public TAvecArticleVideProtege<TXiGroupe_Base> {
 public:
  explicit TXiGroupe(model::params::TParametresNotation* AParametresNotation)
      : FParametresNotation(AParametresNotation) {}

  // Extracted, visible, the marking set's notation mode.
  void InitialiserArticle(TypeGroupe& AGroupe) override;
  TypeModeIndexation FiltreNomSCONET(const TypeGroupe& AGroupe) const override {
    return AGroupe.NomSCONET.TexteSansControle().empty() ? TypeModeIndexation::modeNonUnique : TypeModeIndexation::modeUnique;
  }
  Integer NombreDeGroupesNonArticlesInitiaux() const { return NombreArticlesNonInitiaux(); }
  // Visible and extracted groups with a name, in name order (index 3).
  TCardinalDynArray NumerosArticlesExtraitsEtVisibleTriesParNom();

 protected:
  model::params::TParametresNotation* FParametresNotation;  // not owned
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeGroupe);
