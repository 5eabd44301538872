#pragma once
// Sent letters, in the layer common to the products: one row per letter,
// its document an external file of kind 3 (a letter always has one), its
// template a letter template or 0. Kinds of people are plain integers here;
// the shared layer's subclass (TXiLettreEnvoyeeQDR) ties them to the tables
// of people.
#include "model/shared/TableCP_LettreType.h"
#include "model/shared/Type_LettreEnvoyee.h"

namespace model::shared {

class TXiLettreEnvoyee_Base : public TXiConvention<TypeLettreEnvoyee> {
 public:
  TXiLettreEnvoyee_Base(TXiFichierExterne* ATableFichierExterne, TXiLettreType* ATableLettreType)
      : FTableFichierExterne(ATableFichierExterne), FTableLettreType(ATableLettreType) {}
  void InitialiserReferencement() override;
  TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }

  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParLettreType, &TypeLettreEnvoyee::NumeroLettreType, ANumero);
  }
  // In number order.
  TCardinalDynArray NumerosArticlesDeFichierExterneNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeLettreEnvoyee::NumeroFichierExterne, ANumero);
  }
  TIndex IndexParLettreType() const { return FIndexParLettreType; }
  TIndex IndexParGenreDestinataireEtDateEnvoi() const { return FIndexParGenreDestinataireEtDateEnvoi; }
  TIndex IndexParGenreDestinataireEtDestinataire() const { return FIndexParGenreDestinataireEtDestinataire; }
  TIndex IndexParProduitEnvoyeurEtDateEnvoi() const { return FIndexParProduitEnvoyeurEtDateEnvoi; }

 protected:
  TXiFichierExterne* FTableFichierExterne;  // not owned
  TXiLettreType* FTableLettreType;          // not owned
  TIndex FIndexParLettreType = CreerIndexSuivant(NonUnique, {u"NumeroLettreType"});  // 2
  TIndex FIndexParGenreDestinataireEtDateEnvoi =
      CreerIndexSuivant(NonUnique, {u"_GenreDestinataire", u"DateEnvoi"});  // 3
  TIndex FIndexParGenreDestinataireEtDestinataire =
      CreerIndexSuivant(NonUnique, {u"_GenreDestinataire", u"NumeroDestinataire"});  // 4
  TIndex FIndexParProduitEnvoyeurEtDateEnvoi =
      CreerIndexSuivant(NonUnique, &ComparerParProduitEtDate<TypeLettreEnvoyee>);  // 5
};

class TXiLettreEnvoyee : public TXiLettreEnvoyee_Base {
 public:
  using TXiLettreEnvoyee_Base::TXiLettreEnvoyee_Base;
  // A letter's document has no folder of its own inside the kind's.
  static String MakePathRelatifFichier(const String& ANomFichier) { return ANomFichier; }
  // The letter exists and its document's file name is among the base's
  // files of sent letters.
  bool AvecArticleNumero(Cardinal ANumero) const;

 protected:
  // The letters to that kind sent from ADateDebut to ADateFin, both
  // included and compared exactly; ascending.
  TCardinalDynArray NumerosArticlesParGenreDestinataireEntreDeuxDates(Integer AGenreDestinataire,
                                                                     TDateTime ADateDebut, TDateTime ADateFin);
  // The letters to / about that person of that kind, ascending.
  TCardinalDynArray NumerosArticlesParDestinataire(Cardinal ANumero, Integer AGenre) {
    TypeLettreEnvoyee cle{};
    cle._GenreDestinataire = AGenre;
    cle.NumeroDestinataire = ANumero;
    // Ties of the index are in number order: the walk's answer, found faster.
    return FIndexParGenreDestinataireEtDestinataire->TrouverNumeros(cle, 2);
  }
  TCardinalDynArray NumerosArticlesParCible(Cardinal ANumero, Integer AGenre) const;
  // The first / last letter of that kind by date; 0 when none.
  Cardinal PremiereDuGenre(Integer AGenreDestinataire);
  Cardinal DerniereDuGenre(Integer AGenreDestinataire);
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeLettreEnvoyee);
