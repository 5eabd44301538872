#pragma once
// Homework items and work models of the current base: lookups, the lists
// of an entry by date and by kind, the items due within dates, whether an
// item is for every student, and the walks and texts of the page
// producers. No item is built in.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"

namespace business::people {

using model::contracts::GetServiceTravailAFaire;
using model::schoollife::TypeGenreTravailAFaire;
using model::schoollife::TypeTravailAFaire;

class TTravailAFaire {
 public:
  TTravailAFaire() = delete;
  // In the current base, or in the base of rank A_IBase: the first row at
  // or after (entry, date, label), accepted when it is the entry's, its
  // label equal trimmed ignoring case and accents and its date exactly
  // ADate; 0 otherwise.
  static Cardinal GetArticleNumero(Cardinal ANoCahierDeTexte, const String& ALibelle, TDateTime ADate);
  static Cardinal GetArticleNumero(Cardinal A_IBase, Cardinal ANoCahierDeTexte, const String& ALibelle,
                                   TDateTime ADate);
  static bool Existe(Cardinal ANoCahierDeTexte, const String& ALibelle, TDateTime ADate);
  static bool EstUnArticleParDefaut(const TypeTravailAFaire&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  // By date, then label.
  static TListeCardinal GetListeArticlesDeCahierDeTexte(Cardinal ANoCahierDeTexte);
  // By day; within a day the items to learn, then those to do, each in
  // date-and-label order; items of kind G0_Tous are left out.
  static TListeCardinal GetListeArticlesTriesParGenreDeCahierDeTexte(Cardinal ANoCahierDeTexte);
  // The students the item names, by student; empty for an item for everybody.
  static TListeCardinal GetListeElevesAssignee(Cardinal ANoTravailAFaire);
  // Due within [ADateDeb, ADateFin], both included, by date.
  static TListeCardinal GetListeArticlesSurDates(TDateTime ADateDeb, TDateTime ADateFin);
  // Over the first and last days of the week set, kept within the year.
  static TListeCardinal GetListeArticlesSurDomaine(const core::TypeDomaine& ADomaine);
  static bool EstPourTousLesEleves(Cardinal ANoTravailAFaire);
  // For everybody, or set for a student of the class on the item's date.
  static bool AuMoinsUnEleveDeLaClasseATaf(Cardinal ANumeroClasse, Cardinal ANumeroTravailAFaire);
};

// Position the item table on the row of that ident: true when found.
bool ChercherTravailAFaireDIdent(Cardinal AIdent);
Cardinal NumeroTravailAFaireDIdent(Cardinal AIdent);
Cardinal IdentTravailAFaire(Cardinal ANumero);
// The entry's items by date then label, each made current in turn.
bool ParcourirTAFDuCahierDeTexte(const TRappelParcours& ARappel, Cardinal ANumeroCahierDeTexte);
Cardinal NombreTAFDuCahierDeTexte(Cardinal ANumeroCahierDeTexte);
Cardinal NombreTAFAApprendreDuCahierDeTexte(Cardinal ANumeroCahierDeTexte);
Cardinal NombreTAFAFaireDuCahierDeTexte(Cardinal ANumeroCahierDeTexte);
// Empty for a number naming no item.
String StrTAFNumero(Cardinal ANumero);

// Position the model table on the row of that ident: true when found.
bool ChercherModeleTravailAFaireDIdent(Cardinal AIdent);
Cardinal NumeroModeleTravailAFaireDIdent(Cardinal AIdent);
Cardinal IdentModeleTravailAFaire(Cardinal ANumero);
// The teacher's models (0: the common ones) by label, each made current.
bool ParcourirModelesTravailAFaireDuProfesseur(Cardinal ANumeroProfesseur, const TRappelParcours& ARappel);
String StrModeleTravailAFaireNumero(Cardinal ANumero);

}  // namespace business::people
