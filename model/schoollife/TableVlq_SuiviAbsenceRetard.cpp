#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"

namespace model::schoollife {

void TXiSuiviAbsenceRetard_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({{u"NumeroLettreType", FTableLettreType, true},
                      {u"Envoi.NumeroMedia", FTableMedia, true},
                      {u"Reponse.NumeroMedia", FTableMedia, true},
                      {u"Envoi.NumeroPersonnel", FTablePersonnel, true},
                      {u"Reponse.NumeroPersonnel", FTablePersonnel, true},
                      {u"NumeroSMSType", FTableSMSType, true}});
  DeclarerReferenceDuGenre<TypeGenreSuivi>(u"NumeroElement", u"GenreSuivi", false);
}

Cardinal TXiSuiviAbsenceRetard_Base::NumeroArticleDElementSuivi(
    TypeGenreSuivi AGenreSuivi, Cardinal ANumeroElement, Cardinal ANumeroMediaEnvoi, Cardinal ANumeroMediaReponse,
    Cardinal ANumeroLettreType, Cardinal ANumeroSMSType, Cardinal ANumeroPersonnelEnvoi, TDateTime ADateEnvoi,
    const TypeChaineCourte80& AInterlocuteurEnvoi, const TypeChaineCourte50& ACommentaire,
    Cardinal ANumeroPersonnelReponse, TDateTime ADateReponse, const TypeChaineCourte80& AInterlocuteurReponse) {
  TypeSuiviAbsenceRetard cle;
  cle.GenreSuivi = AGenreSuivi;
  cle.NumeroElement = ANumeroElement;
  cle.Envoi = {ANumeroMediaEnvoi, ANumeroPersonnelEnvoi, ADateEnvoi, AInterlocuteurEnvoi.VersChaine()};
  cle.Reponse = {ANumeroMediaReponse, ANumeroPersonnelReponse, ADateReponse, AInterlocuteurReponse.VersChaine()};
  cle.NumeroLettreType = ANumeroLettreType;
  cle.NumeroSMSType = ANumeroSMSType;
  cle.Commentaire = ACommentaire.VersChaine();
  return FIndexParElementSuivi->TrouverNumero(cle);
}

TCardinalDynArray TXiSuiviAbsenceRetard_Base::NumerosArticlesDElementNumeroEtGenre(Cardinal ANumero,
                                                                                    TypeGenreSuivi AGenre) {
  TypeSuiviAbsenceRetard cle;
  cle.GenreSuivi = AGenre;
  cle.NumeroElement = ANumero;
  return FIndexParElementSuivi->TrouverNumeros(cle, 2);
}

TCardinalDynArray TXiSuiviAbsenceRetard::NumerosArticlesEntreDeuxDates(TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray r;
  if (ADateDebut > ADateFin) return r;
  TypeSuiviAbsenceRetard cle;
  cle.Envoi.Date = ADateDebut;
  // The index holds exact dates in order; its search may start on a date
  // just below the bound (the search is tolerant), which the test drops.
  auto it = FIndexParEnvoiDate->InitSearch(cle, 1);
  while (it.Next()) {
    const TDateTime d = it.FArticle->FContenu.Envoi.Date;
    if (d > ADateFin) break;
    if (d >= ADateDebut) r.push_back(it.FSearch.FNumero);
  }
  return r;
}

}  // namespace model::schoollife

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeSuiviAbsenceRetard);
