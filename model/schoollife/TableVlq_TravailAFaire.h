#pragma once
// Homework items set on the class diary's entries: what is due, for which
// day, of which kind. An entry cannot carry two items with one due date and
// one text (case ignored); the same text may recur on other days. An item
// without student links is for every student of its course.
#include "model/schoollife/TableVlq_CahierDeTexte.h"

namespace model::schoollife {

// What a homework item asks of the students: to learn, to do, or both.
enum class TypeGenreTravailAFaire : core::Byte { G0_Tous, G1_AApprendre, G2_AFaire };
QUORVEL_DECRIRE_ENUM(TypeGenreTravailAFaire, G0_Tous, G1_AApprendre, G2_AFaire)

struct TypeTravailAFaire {
  Cardinal Ident = 0;
  TDateTime Date = 0;                // the day it is due
  String Libelle;
  TypeGenreTravailAFaire GenreTAF = TypeGenreTravailAFaire::G0_Tous;
  Cardinal NumeroCahierDeTexte = 0;  // the entry it was set on, never 0
};
QUORVEL_DECRIRE_RECORD(TypeTravailAFaire, Ident, Date, Libelle, GenreTAF, NumeroCahierDeTexte)

class TXiTravailAFaire_Base : public objectdb::TXiConvention<TypeTravailAFaire> {
 public:
  explicit TXiTravailAFaire_Base(TXiCahierDeTexte* ATableCahierDeTexte) : FTableCahierDeTexte(ATableCahierDeTexte) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroCahierDeTexte", FTableCahierDeTexte, false);
  }

  // The item of the entry with that due date and text (case ignored); 0 when none.
  Cardinal NumeroArticleDeCahierDeTexteDateEtLibelle(Cardinal ANumeroCahierDeTexte, TDateTime ADate,
                                                     const String& ALibelle) {
    return NumeroArticleDe(FIndexParCahierDeTexteDateEtLibelle, &TypeTravailAFaire::NumeroCahierDeTexte,
                           ANumeroCahierDeTexte, &TypeTravailAFaire::Date, ADate, &TypeTravailAFaire::Libelle,
                           ALibelle);
  }
  // The entry's items by due date, then text.
  TCardinalDynArray NumerosArticlesDeCahierDeTexteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParCahierDeTexteDateEtLibelle, &TypeTravailAFaire::NumeroCahierDeTexte, ANumero);
  }

  TIndex IndexParCahierDeTexteEtLibelle() const { return FIndexParCahierDeTexteEtLibelle; }
  TIndex IndexParDate() const { return FIndexParDate; }
  TIndex IndexParCahierDeTexteDateEtLibelle() const { return FIndexParCahierDeTexteDateEtLibelle; }

 protected:
  TXiCahierDeTexte* FTableCahierDeTexte;  // not owned

  TIndex FIndexParCahierDeTexteEtLibelle =
      CreerIndexSuivant(NonUnique, {u"NumeroCahierDeTexte", u"Libelle"});  // 2
  TIndex FIndexParDate = CreerIndexSuivant(NonUnique, {u"Date"});           // 3
  TIndex FIndexParCahierDeTexteDateEtLibelle =
      CreerIndexSuivant(Unique, {u"NumeroCahierDeTexte", u"Date", u"Libelle"});  // 4
};

class TXiTravailAFaire : public TXiTravailAFaire_Base {
 public:
  using TXiTravailAFaire_Base::TXiTravailAFaire_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeTravailAFaire);
