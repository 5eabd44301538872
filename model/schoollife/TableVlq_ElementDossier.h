#pragma once
// The elements of disciplinary files: each attaches to a file one row of
// the table its genre designates (an absence, a lateness, an exemption, a
// punishment, a sanction or a contact). The reference is checked through
// the base's genre association and kept in reverse in each of those
// tables, so an attached row cannot be deleted while an element names it.
// Other parts search index 3 directly, on genre and number.
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/Type_GenreElementDossier.h"

namespace model::schoollife {

class TXiAbsenceEleve;
class TXiCommunication;
class TXiDispense;
class TXiPunition;
class TXiRetard;
class TXiSanction;

struct TypeElementDossier {
  Cardinal Ident = 0;
  Cardinal NumeroDossier = 0;  // never 0
  TypeGenreElementDossier GenreElement = TypeGenreElementDossier::GE_Absence;
  Cardinal NumeroElement = 0;  // a row of the genre's table, never 0
  bool PublicationWeb = false;
};
QUORVEL_DECRIRE_RECORD(TypeElementDossier, Ident, NumeroDossier, GenreElement, NumeroElement, PublicationWeb)

class TXiElementDossier_Base : public objectdb::TXiConvention<TypeElementDossier> {
 public:
  // The element tables are held for callers; the check goes through the
  // base's genre association.
  TXiElementDossier_Base(TXiAbsenceEleve* ATableAbsenceEleve, TXiCommunication* ATableCommunication,
                         TXiDispense* ATableDispense, TXiDossier* ATableDossier, TXiPunition* ATablePunition,
                         TXiRetard* ATableRetard, TXiSanction* ATableSanction)
      : FTableAbsenceEleve(ATableAbsenceEleve),
        FTableCommunication(ATableCommunication),
        FTableDispense(ATableDispense),
        FTableDossier(ATableDossier),
        FTablePunition(ATablePunition),
        FTableRetard(ATableRetard),
        FTableSanction(ATableSanction) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroDossier", FTableDossier, false);
    DeclarerReferenceDuGenre<TypeGenreElementDossier>(u"NumeroElement", u"GenreElement", false);
  }

  // In article-number order.
  TCardinalDynArray NumerosArticlesDeDossierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParDossier, &TypeElementDossier::NumeroDossier, ANumero);
  }
  // The elements naming row ANumero of the genre's table (one per file it
  // is attached to), in article-number order.
  TCardinalDynArray NumerosArticlesDElementNumeroEtGenre(Cardinal ANumero, TypeGenreElementDossier AGenre) {
    TypeElementDossier cle;
    cle.GenreElement = AGenre;
    cle.NumeroElement = ANumero;
    return FIndexParGenreEtElementDossier->TrouverNumeros(cle, 2);
  }

  TIndex IndexParDossier() const { return FIndexParDossier; }
  TIndex IndexParGenreEtElementDossier() const { return FIndexParGenreEtElementDossier; }

 protected:
  TXiAbsenceEleve* FTableAbsenceEleve;    // not owned
  TXiCommunication* FTableCommunication;  // not owned
  TXiDispense* FTableDispense;            // not owned
  TXiDossier* FTableDossier;              // not owned
  TXiPunition* FTablePunition;            // not owned
  TXiRetard* FTableRetard;                // not owned
  TXiSanction* FTableSanction;            // not owned
  TIndex FIndexParDossier = CreerIndexSuivant(NonUnique, {u"NumeroDossier"});                                // 2
  TIndex FIndexParGenreEtElementDossier = CreerIndexSuivant(NonUnique, {u"GenreElement", u"NumeroElement"});  // 3
};

// A new element starts empty (the kit's default): an absence's, not published.
class TXiElementDossier : public TXiElementDossier_Base {
 public:
  using TXiElementDossier_Base::TXiElementDossier_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeElementDossier);
