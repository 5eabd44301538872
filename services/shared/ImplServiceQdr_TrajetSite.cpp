#include "services/shared/ImplServiceQdr_TrajetSite.h"

#include "model/shared/TableQdr_Site.h"
#include "model/shared/TableQdr_TrajetSite.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeTrajetSite;

namespace {

model::shared::TXiTrajetSite& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiTrajetSite(); }

}  // namespace

void TServiceTrajetSite::CreerSurModele(const mc::TypeTrajetSite& ATrajetSite, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeTrajetSite>(ATrajetSite));
}

void TServiceTrajetSite::Creer(Cardinal ANumeroSiteA, Cardinal ANumeroSiteB, const core::TypeDuree& ADureeTrajet,
                               Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeTrajetSite& t) {
    t.NumeroSiteA = ANumeroSiteA;
    t.NumeroSiteB = ANumeroSiteB;
    t.DureeTrajet = ADureeTrajet;
  });
}

void TServiceTrajetSite::ModifierDureeTrajet(Cardinal ANumeroTrajetSite, const core::TypeDuree& ADureeTrajet) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroTrajetSite, [&](TypeTrajetSite& t) { t.DureeTrajet = ADureeTrajet; });
}

TServiceTrajetSite::TRes TServiceTrajetSite::ModifierDureeTrajetTableau(const TNumeros& ATableauTrajetsSite,
                                                                        const core::TypeDuree& ADureeTrajet,
                                                                        TOption AOption) {
  return ModifierTableauEchecs(Table(FBaseXiQDR), ATableauTrajetsSite, AOption,
                               [&](Cardinal n) { ModifierDureeTrajet(n, ADureeTrajet); });
}

void TServiceTrajetSite::CreerDuSite(Cardinal ANumeroSite) {
  auto& sites = *BaseQdr(FBaseXiQDR).XiSite();
  sites.VerifierReference(ANumeroSite, false);
  Cardinal cree = 0;
  for (const Cardinal s : sites.NumerosArticles()) {
    if (s == ANumeroSite) continue;
    EnTransaction(*this, [&] {
      Creer(s, ANumeroSite, core::TypeDuree{}, cree);
      Creer(ANumeroSite, s, core::TypeDuree{}, cree);
    });
  }
}

void TServiceTrajetSite::CreerDesSitesExistants() {
  auto& sites = *BaseQdr(FBaseXiQDR).XiSite();
  Cardinal cree = 0;
  for (const Cardinal a : sites.NumerosArticles())
    for (const Cardinal b : sites.NumerosArticles()) {
      if (a == b) continue;
      try {
        Creer(a, b, core::TypeDuree{}, cree);
      } catch (const std::exception&) {
        // an existing pair is skipped
      }
    }
}

void TServiceTrajetSite::Supprimer(Cardinal ANumeroTrajetSite) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroTrajetSite, false);
  table.DetruireCS(ANumeroTrajetSite);
}

TServiceTrajetSite::TRes TServiceTrajetSite::SupprimerTableau(const TNumeros& ATableauTrajetSites, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauTrajetSites, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared
