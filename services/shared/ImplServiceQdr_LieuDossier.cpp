#include "services/shared/ImplServiceQdr_LieuDossier.h"

#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/Type_GenreLieuDossier.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeLieuDossier;
using TService = TServiceLieuDossier;

namespace {

model::shared::TXiLieuDossier& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiLieuDossier(); }

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypeLieuDossier& ALieuDossier, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeLieuDossier>(ALieuDossier));
  return {};
}

TService::TRes TService::Creer(mc::TypeGenreLieuDossier AGenreLieu, const core::String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeLieuDossier& l) {
    l.GenreLieu = Enumere<model::shared::TypeGenreLieuDossier>(AGenreLieu);
    l.Nom = ANom;
  });
  return {};
}

TService::TRes TService::ModifierSurModele(Cardinal ANumeroLieuDossier, const mc::TypeLieuDossier& ALieuDossier) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroLieuDossier, LigneQdrDe<TypeLieuDossier>(ALieuDossier));
  return {};
}

TService::TRes TService::ModifierNom(Cardinal ANumeroLieuDossier, const core::String& ANom) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroLieuDossier, [&](TypeLieuDossier& l) { l.Nom = ANom; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroLieuDossier) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroLieuDossier, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
      const Cardinal n = ANumeroLieuDossier;
      const auto& liste = *FListeProxies;
      CascadeParArticle<mc::IServiceDossier>(liste, vlq->XiDossier()->NumerosArticlesDeLieuDossierNumero(n),
                                             [](mc::IServiceDossier& s, Cardinal d) {
                                               LeverSiErreur(s.ModifierLieu(d, 0));
                                             });
      CascadeParArticle<mc::IServiceProgrammationPunition>(
          liste, vlq->XiProgrammationPunition()->NumerosArticlesDeLieuDossierNumero(n),
          [](mc::IServiceProgrammationPunition& s, Cardinal p) { LeverSiErreur(s.ModifierLieu(p, 0)); });
      CascadeParArticle<mc::IServiceReportPunition>(liste, vlq->XiReportPunition()->NumerosArticlesDeLieuDossierNumero(n),
                                                    [](mc::IServiceReportPunition& s, Cardinal r) {
                                                      LeverSiErreur(s.ModifierLieu(r, 0));
                                                    });
      CascadeParArticle<mc::IServiceSuiviStage>(liste, vlq->XiSuiviStage()->NumerosArticlesDeLieuDossierNumero(n),
                                                [](mc::IServiceSuiviStage& s, Cardinal v) {
                                                  LeverSiErreur(s.ModifierLieuDossier(v, 0));
                                                });
    }
    table.DetruireCS(ANumeroLieuDossier);
  });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauLieuxDossier, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauLieuxDossier, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
