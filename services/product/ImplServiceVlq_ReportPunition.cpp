#include "services/product/ImplServiceVlq_ReportPunition.h"

#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {

sl::TXiReportPunition& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiReportPunition(); }

}  // namespace

using TService = TServiceReportPunition;

TService::TResultat TService::CreerSurModele(const mc::TypeReportPunition& AReportPunition, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeReportPunition>(AReportPunition));
  return {};
}

TService::TResultat TService::Creer(core::TDateTime ADateReport, Cardinal& ANumeroCree) {
  ANumeroCree =
      shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeReportPunition& r) { r.DateReport = ADateReport; });
  return {};
}

TService::TResultat TService::ModifierDateReport(Cardinal ANumeroReportPunition, core::TDateTime ADateReport) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroReportPunition,
                                    [&](sl::TypeReportPunition& r) { r.DateReport = ADateReport; });
  return {};
}

TService::TResultat TService::ModifierPlace(Cardinal ANumeroReportPunition, Cardinal APlaceReport) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroReportPunition,
                                    [&](sl::TypeReportPunition& r) { r.PlaceReport = APlaceReport; });
  return {};
}

TService::TResultat TService::ModifierLieu(Cardinal ANumeroReportPunition, Cardinal ANumeroLieu) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroReportPunition,
                                    [&](sl::TypeReportPunition& r) { r.NumeroLieuDossier = ANumeroLieu; });
  return {};
}

TService::TResultat TService::ModifierSurveillants(Cardinal ANumeroReportPunition,
                                                   Cardinal ANumeroPersonnelSurveillant,
                                                   Cardinal ANumeroProfesseurSurveillant) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroReportPunition, [&](sl::TypeReportPunition& r) {
    r.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
    r.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
  });
  return {};
}

TService::TResultat TService::ModifierSurveillantsTableau(const TNumeros& ATableauReportsPunition,
                                                          Cardinal ANumeroPersonnelSurveillant,
                                                          Cardinal ANumeroProfesseurSurveillant, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauReportsPunition, AOption, [&](Cardinal n) {
    return ModifierSurveillants(n, ANumeroPersonnelSurveillant, ANumeroProfesseurSurveillant);
  });
}

TService::TResultat TService::ModifierEtat(Cardinal ANumeroReportPunition, mc::TypeEtatPunition AEtat) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroReportPunition, [&](sl::TypeReportPunition& r) {
    r.Etat = static_cast<sl::TypeEtatPunition>(AEtat);
  });
  return {};
}

TService::TResultat TService::Supprimer(Cardinal ANumeroReportPunition) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::SupprimerArticle(*this, Table(FBaseXiVlq), ANumeroReportPunition, [&] {
    shared::CascadeParArticle<mc::IServiceProgrammationPunition>(
        *FListeProxies, b.XiProgrammationPunition()->NumerosArticlesDeReportPunitionNumero(ANumeroReportPunition),
        [](mc::IServiceProgrammationPunition& s, Cardinal n) { core::LeverSiErreur(s.ModifierReportPunition(n, 0)); });
  });
  return {};
}

TService::TResultat TService::SupprimerTableau(const TNumeros& ATableauReportsPunition, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauReportsPunition, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
