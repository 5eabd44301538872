#pragma once
// Follow-ups of an absence, a lateness, a meal or boarding absence, or of an
// administrative matter: what was sent to the family and what came back,
// the template used, a comment, an attached file, the web publication. The
// element is a row of the table the genre designates, checked through the
// base's association (no table, so no check, for SuiviAdministratif).
//
// Index 2 keeps two follow-ups of one element from agreeing on all thirteen
// key fields; its strings compare case ignored and its dates with the
// generic tolerance. The file name, the letter model's name, the unfolding
// and the publication take no part in it.
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/Type_GenreSuivi.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_SMSType.h"

namespace model::schoollife {

class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiRetard;

using model::shared::TypeChaineCourte50;
using model::shared::TypeChaineCourte80;
using objectdb::TCardinalDynArray;

struct TypeSuiviAbsenceRetard {
  Cardinal Ident = 0;
  Cardinal NumeroElement = 0;  // a row of the genre's table
  String NomModeleCourrier;
  Cardinal NumeroLettreType = 0;  // 0 for none
  Cardinal NumeroSMSType = 0;     // 0 for none
  String Commentaire;
  bool Deploye = false;  // shown unfolded in the lists
  TypeGenreSuivi GenreSuivi = TypeGenreSuivi::SuiviAbsence;
  bool PublicationWeb = false;
  TypeEchange Envoi;
  TypeEchange Reponse;
  String NomFichier;  // empty when none
};
QUORVEL_DECRIRE_RECORD(TypeSuiviAbsenceRetard, Ident, NumeroElement, NomModeleCourrier, NumeroLettreType, NumeroSMSType,
                       Commentaire, Deploye, GenreSuivi, PublicationWeb, Envoi, Reponse, NomFichier)

class TXiSuiviAbsenceRetard_Base : public objectdb::TXiConvention<TypeSuiviAbsenceRetard> {
 public:
  // The element tables are held for callers; the check goes through the
  // base's genre association.
  TXiSuiviAbsenceRetard_Base(TXiAbsenceEleve* ATableAbsenceEleve, TXiAbsenceInternat* ATableAbsenceInternat,
                             TXiAbsenceRepas* ATableAbsenceRepas, model::shared::TXiLettreTypeQDR* ATableLettreType,
                             TXiMedia* ATableMedia, model::shared::TXiPersonnel* ATablePersonnel,
                             TXiRetard* ATableRetard, model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableAbsenceEleve(ATableAbsenceEleve),
        FTableAbsenceInternat(ATableAbsenceInternat),
        FTableAbsenceRepas(ATableAbsenceRepas),
        FTableLettreType(ATableLettreType),
        FTableMedia(ATableMedia),
        FTablePersonnel(ATablePersonnel),
        FTableRetard(ATableRetard),
        FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override;

  // The follow-up agreeing on the thirteen key fields of index 2, the texts
  // taken at their short capacities: a stored text longer than 80 (50 for
  // the comment) is never found. 0 when none.
  Cardinal NumeroArticleDElementSuivi(TypeGenreSuivi AGenreSuivi, Cardinal ANumeroElement, Cardinal ANumeroMediaEnvoi,
                                      Cardinal ANumeroMediaReponse, Cardinal ANumeroLettreType,
                                      Cardinal ANumeroSMSType, Cardinal ANumeroPersonnelEnvoi, TDateTime ADateEnvoi,
                                      const TypeChaineCourte80& AInterlocuteurEnvoi,
                                      const TypeChaineCourte50& ACommentaire, Cardinal ANumeroPersonnelReponse,
                                      TDateTime ADateReponse, const TypeChaineCourte80& AInterlocuteurReponse);
  // The element's follow-ups, in the order of index 2's other key fields.
  TCardinalDynArray NumerosArticlesDElementNumeroEtGenre(Cardinal ANumero, TypeGenreSuivi AGenre);
  // The six below in article-number order.
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSuiviAbsenceRetard::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSuiviAbsenceRetard::NumeroSMSType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeMediaEnvoiNumero(Cardinal ANumero) {
    return Numeros([ANumero](const TypeSuiviAbsenceRetard& s) { return s.Envoi.NumeroMedia == ANumero; });
  }
  TCardinalDynArray NumerosArticlesDeMediaReponseNumero(Cardinal ANumero) {
    return Numeros([ANumero](const TypeSuiviAbsenceRetard& s) { return s.Reponse.NumeroMedia == ANumero; });
  }
  TCardinalDynArray NumerosArticlesDePersonnelEnvoiNumero(Cardinal ANumero) {
    return Numeros([ANumero](const TypeSuiviAbsenceRetard& s) { return s.Envoi.NumeroPersonnel == ANumero; });
  }
  TCardinalDynArray NumerosArticlesDePersonnelReponseNumero(Cardinal ANumero) {
    return Numeros([ANumero](const TypeSuiviAbsenceRetard& s) { return s.Reponse.NumeroPersonnel == ANumero; });
  }

  TIndex IndexParElementSuivi() const { return FIndexParElementSuivi; }
  TIndex IndexParEnvoiDate() const { return FIndexParEnvoiDate; }
  TIndex IndexParNomFichier() const { return FIndexParNomFichier; }

 protected:
  // The rows passing APredicat, in article-number order.
  template <class P>
  TCardinalDynArray Numeros(P APredicat) {
    TCardinalDynArray r;
    for (const Cardinal n : *this)
      if (APredicat(*Lire(n))) r.push_back(n);
    return r;
  }

  TXiAbsenceEleve* FTableAbsenceEleve;             // not owned
  TXiAbsenceInternat* FTableAbsenceInternat;       // not owned
  TXiAbsenceRepas* FTableAbsenceRepas;             // not owned
  model::shared::TXiLettreTypeQDR* FTableLettreType;  // not owned
  TXiMedia* FTableMedia;                           // not owned
  model::shared::TXiPersonnel* FTablePersonnel;    // not owned
  TXiRetard* FTableRetard;                         // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;     // not owned
  TIndex FIndexParElementSuivi = CreerIndexSuivant(
      Unique, {u"GenreSuivi", u"NumeroElement", u"Envoi.NumeroMedia", u"Reponse.NumeroMedia", u"NumeroLettreType",
               u"NumeroSMSType", u"Envoi.NumeroPersonnel", u"Envoi.Date", u"Envoi.Interlocuteur", u"Commentaire",
               u"Reponse.NumeroPersonnel", u"Reponse.Date", u"Reponse.Interlocuteur"});  // 2
  TIndex FIndexParEnvoiDate = CreerIndexSuivant(NonUnique, {u"Envoi.Date"});         // 3
  TIndex FIndexParNomFichier = CreerIndexSuivant(NonUnique, {u"NomFichier"});        // 4
};

// A new follow-up starts empty (the kit's default): genre SuiviAbsence,
// both exchanges empty.
class TXiSuiviAbsenceRetard : public TXiSuiviAbsenceRetard_Base {
 public:
  using TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base;

  TCardinalDynArray NumerosArticlesDeMediaNumeroALEnvoi(Cardinal ANumeroMedia) {
    return NumerosArticlesDeMediaEnvoiNumero(ANumeroMedia);
  }
  TCardinalDynArray NumerosArticlesDeMediaNumeroEnReponse(Cardinal ANumeroMedia) {
    return NumerosArticlesDeMediaReponseNumero(ANumeroMedia);
  }
  // Sent within [ADateDebut, ADateFin], both bounds included and compared
  // exactly, by sending date then article number. Never-sent follow-ups
  // (date 0) come only when the window holds 0.
  TCardinalDynArray NumerosArticlesEntreDeuxDates(TDateTime ADateDebut, TDateTime ADateFin);
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSuiviAbsenceRetard);
