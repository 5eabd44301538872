#pragma once
// Lesson labels: why a lesson of the timetable is shown differently (a
// teacher's absence, a cancelled or moved lesson, a room booking...). Each
// has a unique reason, a code and one text per kind of resource. The
// sixteen built-in labels, one per built-in origin, are registered after a
// load with Affecter_NumeroStd; they can be modified but not deleted.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_EtiquetteCours.h"
#include "model/shared/Type_GenreRessource.h"
#include "model/shared/Type_StatutMotif.h"

namespace model::shared {

using TypeLibellesEtiquettesParGenre = core::TTableauParEnum<TypeGenreRessource, String, TypeGenreRessource::Salle>;

struct TypeEtiquetteCours {
  Cardinal Ident = 0;
  TypeOrigineCreationEtiquetteCours OrigineCreation = TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur;
  String Raison;
  String Code;
  TypeLibellesEtiquettesParGenre Libelles;
};
QUORVEL_DECRIRE_RECORD(TypeEtiquetteCours, Ident, OrigineCreation, Raison, Code, Libelles)

class TXiEtiquetteCours_Base : public TXiAvecOrigineCreation<TypeEtiquetteCours> {
 public:
  // Exact (case ignored, accents significant).
  Cardinal NumeroArticleDeRaison(const String& ARaison) {
    return NumeroArticleDe(FIndexParRaison, &TypeEtiquetteCours::Raison, ARaison);
  }
  TIndex IndexParRaison() const { return FIndexParRaison; }

 protected:
  TIndex FIndexParRaison = CreerIndexSuivant(Unique, {u"Raison"});                                  // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

class TXiEtiquetteCours : public TAvecArticlesPreExistants<TXiEtiquetteCours_Base> {
 public:
  using O = TypeOrigineCreationEtiquetteCours;

  // The built-in origins (OriginesCreationEtiquettesStd) are unique; a
  // user's label (and any other value) stays out.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeEtiquetteCours& AArticle) const override {
    return UniqueEntre(AArticle.OrigineCreation, O::OCEC_Pre_AbsProfMotifAdmn, O::OCEC_Pre_ReservationSalle);
  }
  bool EstModifiable(Cardinal) override { return true; }
  void Affecter_NumeroStd(Cardinal ANumero) { AjouterPreExistants(ANumero); }
  bool EstUneEtiquetteStd(Cardinal ANumero) const { return EstPreExistant(ANumero); }

  // Empty for a number naming no label (or a kind past the last).
  String GetLibelle(Cardinal ANumeroEtiquette, TypeGenreRessource AGenrePourLibelle) const;
  String GetRaison(Cardinal ANumeroEtiquette) const { return ValeurDe(ANumeroEtiquette, &TypeEtiquetteCours::Raison); }
  String GetCode(Cardinal ANumeroEtiquette) const { return ValeurDe(ANumeroEtiquette, &TypeEtiquetteCours::Code); }

  // The built-in label of an origin: empty for OCEC_Utilisateur and when the
  // label is missing, except GetCodeStd, which then raises
  // EExceptionArticleInexistant.
  String GetLibelleStd(O AOrigineCreation, TypeGenreRessource AGenrePourLibelle) {
    return GetLibelle(NumeroArticleDOrigineCreationSaufUtilisateur(AOrigineCreation), AGenrePourLibelle);
  }
  String GetRaisonStd(O AOrigineCreation) {
    return GetRaison(NumeroArticleDOrigineCreationSaufUtilisateur(AOrigineCreation));
  }
  String GetCodeStd(O AOrigineCreation);

  // The labels of the built-in origins, by ascending origin.
  TCardinalDynArray NumerosEtiquettesStandards() const {
    return FIndexParOrigineCreationSaufUtilisateur->NumerosArticles();
  }
  static O OrigineCreationStandardDeStatutMotif(TypeStatutMotif AStatutMotif);

  // Without the flag the exact lookup; with it the reason is folded to ASCII
  // for the search and only the first label not below is accepted, when its
  // trimmed reason equals the trimmed argument, case and accents ignored.
  Cardinal TrouverNumeroDeRaison(const String& ARaison, bool AAuxAccentsPre) {
    return NumeroArticleDeNoms(*FIndexParRaison, TypeEtiquetteCours{}, 1, AAuxAccentsPre,
                               {NomCherche(&TypeEtiquetteCours::Raison, ARaison)});
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeEtiquetteCours);
