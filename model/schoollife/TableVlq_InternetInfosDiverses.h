#pragma once
// The news items published in the web spaces: a title unique in the table
// (case ignored), a signatory, a publication window, the kinds of audience
// addressed and an optional question, whose answers may be chosen among
// the entries of an answer list of the shared base. Its audiences and
// attached documents are relation rows of their own tables.
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/shared/TableQdr_InternetEnumere.h"
#include "model/shared/Type_InternetPublic.h"

namespace model::schoollife {

using core::Byte;
using core::Integer;
using core::String;
using core::TDateTime;

// The kind of answer an item asks for.
enum class TypeGenreReponseInternetInfosDiverses : Byte { Aucune, Textuelle, OuiNon, Enumere };
QUORVEL_DECRIRE_ENUM(TypeGenreReponseInternetInfosDiverses, Aucune, Textuelle, OuiNon, Enumere)

struct TypeInternetInfosDiverses {
  Cardinal Ident = 0;
  Cardinal NumeroCategorie = 0;  // never 0
  Cardinal NumeroEnumere = 0;    // the answer list; 0 for none
  String Titre;                  // unique
  String TitreQuestion;
  String Signataire;
  TypeGenreReponseInternetInfosDiverses GenreReponse = TypeGenreReponseInternetInfosDiverses::Aucune;
  TDateTime DateCreation = 0;
  TDateTime DateDePublicationDebut = 0;
  TDateTime DateDePublicationFin = 0;
  bool InfoPubliee = false;
  String TexteQuestion;
  Cardinal TailleReponse = 0;
  model::shared::TypeListeInternetPublics ListePublics;
};
QUORVEL_DECRIRE_RECORD(TypeInternetInfosDiverses, Ident, NumeroCategorie, NumeroEnumere, Titre, TitreQuestion,
                       Signataire, GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin,
                       InfoPubliee, TexteQuestion, TailleReponse, ListePublics)

class TXiInternetInfosDiverses_Base : public objectdb::TXiConvention<TypeInternetInfosDiverses> {
 public:
  using T = TypeInternetInfosDiverses;
  TXiInternetInfosDiverses_Base(TXiInternetCategorie* ATableInternetCategorie,
                                model::shared::TXiInternetEnumere* ATableInternetEnumere)
      : FTableInternetCategorie(ATableInternetCategorie), FTableInternetEnumere(ATableInternetEnumere) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroCategorie", FTableInternetCategorie, false},
                        {u"NumeroEnumere", FTableInternetEnumere, true}});
  }

  Cardinal NumeroArticleDeTitre(const String& ATitre) { return NumeroArticleDe(FIndexParTitre, &T::Titre, ATitre); }
  // By walking the table.
  TCardinalDynArray NumerosArticlesDeCategorieNumero(Cardinal ANumero) {
    TCardinalDynArray r;
    for (const Cardinal n : *this)
      if (Lire(n)->NumeroCategorie == ANumero) r.push_back(n);
    return r;
  }
  TCardinalDynArray NumerosArticlesDEnumereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEnumere, &T::NumeroEnumere, ANumero);
  }
  TIndex IndexParEnumere() const { return FIndexParEnumere; }
  TIndex IndexParTitre() const { return FIndexParTitre; }
  TIndex IndexParDateDePublicationDebutEtFin() const { return FIndexParDateDePublicationDebutEtFin; }

 protected:
  TXiInternetCategorie* FTableInternetCategorie;              // not owned
  model::shared::TXiInternetEnumere* FTableInternetEnumere;  // not owned
  TIndex FIndexParEnumere = CreerIndexSuivant(NonUnique, {u"NumeroEnumere"});  // 2
  TIndex FIndexParTitre = CreerIndexSuivant(Unique, {u"Titre"});                // 3
  TIndex FIndexParDateDePublicationDebutEtFin =
      CreerIndexSuivant(NonUnique, {u"DateDePublicationDebut", u"DateDePublicationFin"});  // 4
};

class TXiInternetInfosDiverses : public TXiInternetInfosDiverses_Base {
 public:
  using TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetInfosDiverses);
