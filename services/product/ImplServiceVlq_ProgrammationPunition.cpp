#include "services/product/ImplServiceVlq_ProgrammationPunition.h"

#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {

sl::TXiProgrammationPunition& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiProgrammationPunition(); }

}  // namespace

using TService = TServiceProgrammationPunition;

TService::TResultat TService::CreerSurModele(const mc::TypeProgrammationPunition& AProgrammationPunition,
                                             Cardinal& ANumeroCree) {
  ANumeroCree =
      shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeProgrammationPunition>(AProgrammationPunition));
  return {};
}

TService::TResultat TService::Creer(Cardinal ANumeroPunition, Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiPunition()->VerifierReference(ANumeroPunition, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq),
                                     [&](sl::TypeProgrammationPunition& p) { p.NumeroPunition = ANumeroPunition; });
  return {};
}

TService::TResultat TService::ModifierDateExecution(Cardinal ANumeroProgrammationPunition,
                                                    core::TDateTime ADateExecution) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroProgrammationPunition,
                          [&](sl::TypeProgrammationPunition& p) { p.DateExecution = ADateExecution; });
  return {};
}

TService::TResultat TService::ModifierPlaceExecution(Cardinal ANumeroProgrammationPunition, Cardinal APlaceExecution) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroProgrammationPunition,
                          [&](sl::TypeProgrammationPunition& p) { p.PlaceExecution = APlaceExecution; });
  return {};
}

TService::TResultat TService::ModifierDureeExecution(Cardinal ANumeroProgrammationPunition, double ADureeExecution) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroProgrammationPunition, [&](sl::TypeProgrammationPunition& p) {
    p.DureeExecution = core::TypeDuree::DepuisReel(ADureeExecution);
  });
  return {};
}

TService::TResultat TService::ModifierLieu(Cardinal ANumeroProgrammationPunition, Cardinal ANumeroLieu) {
  BaseVlq(FBaseXiVlq).XiLieuDossier()->VerifierReference(ANumeroLieu, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroProgrammationPunition,
                          [&](sl::TypeProgrammationPunition& p) { p.NumeroLieuDossier = ANumeroLieu; });
  return {};
}

TService::TResultat TService::ModifierSurveillants(Cardinal ANumeroProgrammationPunition,
                                                   Cardinal ANumeroPersonnelSurveillant,
                                                   Cardinal ANumeroProfesseurSurveillant) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroProgrammationPunition,
                                    [&](sl::TypeProgrammationPunition& p) {
                                      p.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
                                      p.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
                                    });
  return {};
}

TService::TResultat TService::ModifierSurveillantsTableau(const TNumeros& ATableauProgrammationsPunition,
                                                          Cardinal ANumeroPersonnelSurveillant,
                                                          Cardinal ANumeroProfesseurSurveillant, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauProgrammationsPunition, AOption, [&](Cardinal n) {
    return ModifierSurveillants(n, ANumeroPersonnelSurveillant, ANumeroProfesseurSurveillant);
  });
}

TService::TResultat TService::ModifierDateRealisation(Cardinal ANumeroProgrammationPunition,
                                                      core::TDateTime ADateRealisation) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroProgrammationPunition, [&](sl::TypeProgrammationPunition& p) {
    p.DateRealisation = ADateRealisation;
    if (ADateRealisation > 0) p.Etat = sl::TypeEtatPunition::EP_Effectuee;
  });
  return {};
}

TService::TResultat TService::ModifierEtat(Cardinal ANumeroProgrammationPunition, mc::TypeEtatPunition AEtat) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroProgrammationPunition, [&](sl::TypeProgrammationPunition& p) {
    p.Etat = static_cast<sl::TypeEtatPunition>(AEtat);
  });
  return {};
}

TService::TResultat TService::ModifierCommentaire(Cardinal ANumeroProgrammationPunition,
                                                  const core::String& ACommentaire) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroProgrammationPunition,
                          [&](sl::TypeProgrammationPunition& p) { p.Commentaire = ACommentaire; });
  return {};
}

TService::TResultat TService::ModifierReportPunition(Cardinal ANumeroProgrammationPunition,
                                                     Cardinal ANumeroReportPunition) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroProgrammationPunition,
                                    [&](sl::TypeProgrammationPunition& p) {
                                      p.NumeroReportPunition = ANumeroReportPunition;
                                    });
  return {};
}

TService::TResultat TService::Supprimer(Cardinal ANumeroProgrammationPunition) {
  sl::TXiProgrammationPunition& t = Table(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    t.VerifierReference(ANumeroProgrammationPunition, false);
    // The postponement's deletion detaches every session that designates
    // it, this one included, before the session goes.
    if (const Cardinal report = t.Get(ANumeroProgrammationPunition).NumeroReportPunition; report != 0)
      core::LeverSiErreur(mc::Acceder<mc::IServiceReportPunition>(*FListeProxies)->Supprimer(report));
    t.DetruireCS(ANumeroProgrammationPunition);
  });
  return {};
}

TService::TResultat TService::SupprimerTableau(const TNumeros& ATableauProgrammationsPunition, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauProgrammationsPunition, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
