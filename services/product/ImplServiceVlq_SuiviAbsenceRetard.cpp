#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"

#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;
using TSuivi = sl::TypeSuiviAbsenceRetard;

namespace {

sl::TXiSuiviAbsenceRetard& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSuiviAbsenceRetard(); }

template <class F>
[[nodiscard]] core::TRef<core::IResultat> Changer(objectdb::TBaseXi* ABase, Cardinal ANumero, F&& AChanger) {
  shared::ModifierArticle(Table(ABase), ANumero, std::forward<F>(AChanger));
  return {};
}

}  // namespace

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::Creer(
    const mc::TypeSuiviAbsenceRetard& ASuiviAbsenceRetard, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<TSuivi>(ASuiviAbsenceRetard));
  return {};
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::Modifier(
    Cardinal ANumeroSuiviAbsenceRetard, const mc::TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroSuiviAbsenceRetard, LigneDe<TSuivi>(ASuiviAbsenceRetard));
  return {};
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierMedia(Cardinal ANumeroSuiviAbsenceRetard,
                                                                                Cardinal ANumeroMedia) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard, [&](TSuivi& s) { s.Envoi.NumeroMedia = ANumeroMedia; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierPersonnelSuivi(
    Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroPersonnel) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard,
                 [&](TSuivi& s) { s.Envoi.NumeroPersonnel = ANumeroPersonnel; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierDate(Cardinal ANumeroSuiviAbsenceRetard,
                                                                               core::TDateTime ADate) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard, [&](TSuivi& s) { s.Envoi.Date = ADate; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierInterlocuteur(
    Cardinal ANumeroSuiviAbsenceRetard, const String& AInterlocuteur) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard, [&](TSuivi& s) { s.Envoi.Interlocuteur = AInterlocuteur; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierMediaDeReponse(
    Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroMedia) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard, [&](TSuivi& s) { s.Reponse.NumeroMedia = ANumeroMedia; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierPersonnelSuiviDeReponse(
    Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroPersonnel) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard,
                 [&](TSuivi& s) { s.Reponse.NumeroPersonnel = ANumeroPersonnel; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierDateReponse(
    Cardinal ANumeroSuiviAbsenceRetard, core::TDateTime ADateReponse) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard, [&](TSuivi& s) { s.Reponse.Date = ADateReponse; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierInterlocuteurReponse(
    Cardinal ANumeroSuiviAbsenceRetard, const String& AInterlocuteurReponse) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard,
                 [&](TSuivi& s) { s.Reponse.Interlocuteur = AInterlocuteurReponse; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierCommentaire(
    Cardinal ANumeroSuiviAbsenceRetard, const String& ACommentaire) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard, [&](TSuivi& s) { s.Commentaire = ACommentaire; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierDeploiement(
    Cardinal ANumeroSuiviAbsenceRetard, bool ADeploye) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard, [&](TSuivi& s) { s.Deploye = ADeploye; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierPublicationWeb(
    Cardinal ANumeroSuiviAbsenceRetard, bool APublicationWeb) {
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard, [&](TSuivi& s) { s.PublicationWeb = APublicationWeb; });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::ModifierLettreType(
    Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroLettreType) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  return Changer(FBaseXiVlq, ANumeroSuiviAbsenceRetard, [&](TSuivi& s) {
    s.NumeroLettreType = ANumeroLettreType;
    if (ANumeroLettreType == 0) s.NomFichier.clear();
  });
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::Supprimer(Cardinal ANumeroSuiviAbsenceRetard) {
  DetruireVerifie(Table(FBaseXiVlq), ANumeroSuiviAbsenceRetard);
  return {};
}

TServiceSuiviAbsenceRetard::TResultat TServiceSuiviAbsenceRetard::SupprimerTableau(
    const core::TCardinalDynArray& ATableauSuivi, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauSuivi, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
