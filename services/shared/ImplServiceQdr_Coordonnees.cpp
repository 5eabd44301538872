#include "services/shared/ImplServiceQdr_Coordonnees.h"

#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Collation.h"
#include "services/shared/EnregistrementsPersonnels.h"

namespace services::shared {

using model::shared::TypeCoordonnees;

namespace {

model::shared::TXiCoordonnees& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiCoordonnees(); }

// The direct setter of one field.
template <class V>
[[nodiscard]] TRef<core::IResultat> ModifierChamp(objectdb::TBaseXi* ABase, Cardinal ANumero, V TypeCoordonnees::*AChamp,
                                                  const V& AValeur) {
  ModifierArticleModifiable(Table(ABase), ANumero, [&](TypeCoordonnees& c) { c.*AChamp = AValeur; });
  return {};
}

}  // namespace

TRef<core::IResultat> TServiceCoordonnees::CreerSurModele(const mc::TypeCoordonnees& ACoordonnees,
                                                          Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeCoordonnees>(ACoordonnees));
  return {};
}

TRef<core::IResultat> TServiceCoordonnees::ModifierSurModele(Cardinal ANumeroCoordonnees,
                                                             const mc::TypeCoordonnees& ACoordonnees) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroCoordonnees, LigneQdrDe<TypeCoordonnees>(ACoordonnees));
  return {};
}

TRef<core::IResultat> TServiceCoordonnees::ModifierAdresse1(Cardinal ANumeroCoordonnees, const String& AAdresse1) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::Adresse1, AAdresse1);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierAdresse2(Cardinal ANumeroCoordonnees, const String& AAdresse2) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::Adresse2, AAdresse2);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierAdresse3(Cardinal ANumeroCoordonnees, const String& AAdresse3) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::Adresse3, AAdresse3);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierAdresse4(Cardinal ANumeroCoordonnees, const String& AAdresse4) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::Adresse4, AAdresse4);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierCodePostal(Cardinal ANumeroCoordonnees,
                                                              const String& ACodePostal) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::CodePostal, ACodePostal);
}

TRef<core::IResultat> TServiceCoordonnees::ModifierNumeroVille(Cardinal ANumeroCoordonnees, Cardinal ANumeroVille) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::NumeroVille, ANumeroVille);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierNumeroVilleTableau(const TNumeros& ATableauCoordonnees,
                                                                      Cardinal ANumeroVille, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauCoordonnees, AOption,
                         [&](Cardinal n) { return ModifierNumeroVille(n, ANumeroVille); });
}
TRef<core::IResultat> TServiceCoordonnees::ModifierNumeroDepartement(Cardinal ANumeroCoordonnees,
                                                                     Cardinal ANumeroDepartement) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::NumeroDepartement, ANumeroDepartement);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierNumeroDepartementTableau(const TNumeros& ATableauCoordonnees,
                                                                            Cardinal ANumeroDepartement,
                                                                            TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauCoordonnees, AOption,
                         [&](Cardinal n) { return ModifierNumeroDepartement(n, ANumeroDepartement); });
}
TRef<core::IResultat> TServiceCoordonnees::ModifierNumeroPays(Cardinal ANumeroCoordonnees, Cardinal ANumeroPays) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::NumeroPays, ANumeroPays);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierNumeroPaysTableau(const TNumeros& ATableauCoordonnees,
                                                                     Cardinal ANumeroPays, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauCoordonnees, AOption,
                         [&](Cardinal n) { return ModifierNumeroPays(n, ANumeroPays); });
}

TRef<core::IResultat> TServiceCoordonnees::ModifierAdressePrivee(Cardinal ANumeroCoordonnees, bool AAdressePrivee) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::AdressePrivee, AAdressePrivee);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierTelephoneFixe(Cardinal ANumeroCoordonnees,
                                                                 const String& ATelephoneFixe) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::TelephoneFixe, ATelephoneFixe);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierTelephonePortable(
    Cardinal ANumeroCoordonnees, const mc::TypeTelephonePortable& ATelephonePortable) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::TelephonePortable,
                       LigneQdrDe<model::shared::TypeTelephonePortable>(ATelephonePortable));
}

TRef<core::IResultat> TServiceCoordonnees::MettreAJourIndicatifsTelephonique(const String& AAncienIndicatif,
                                                                             const String& ANouvelIndicatif,
                                                                             TOption AOption) {
  auto& table = Table(FBaseXiQDR);
  return ModifierTableau(table, table.NumerosArticles(), AOption, [&](Cardinal n) {
    VerifierModifiable(table, n);
    TypeCoordonnees c = table.Get(n);
    if (platform::ComparerSansCasse(c.TelephonePortable.Indicatif, AAncienIndicatif) != 0) return;
    c.TelephonePortable.Indicatif = ANouvelIndicatif;
    table.ModifierCS(n, c);
  });
}

TRef<core::IResultat> TServiceCoordonnees::ModifierSMSAutorise(Cardinal ANumeroCoordonnees, bool ASMSAutorise) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::SMSAutorise, ASMSAutorise);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierAutreTelephone(Cardinal ANumeroCoordonnees,
                                                                  const String& AAutreTelephone) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::AutreTelephone, AAutreTelephone);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierEMail(Cardinal ANumeroCoordonnees, const String& AEMail) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::EMail, AEMail);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierEMailAutorise(Cardinal ANumeroCoordonnees, bool AEMailAutorise) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::EMailAutorise, AEMailAutorise);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierCourrierPapierAutorise(Cardinal ANumeroCoordonnees,
                                                                          bool ACourrierPapierAutorise) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::CourrierPapierAutorise,
                       ACourrierPapierAutorise);
}
TRef<core::IResultat> TServiceCoordonnees::ModifierSiteInternet(Cardinal ANumeroCoordonnees,
                                                                const String& ASiteInternet) {
  return ModifierChamp(FBaseXiQDR, ANumeroCoordonnees, &TypeCoordonnees::SiteInternet, ASiteInternet);
}

TRef<core::IResultat> TServiceCoordonnees::Supprimer(Cardinal ANumeroCoordonnees) {
  const Cardinal n = ANumeroCoordonnees;
  auto& b = BaseQdr(FBaseXiQDR);
  auto& table = Table(FBaseXiQDR);
  SupprimerArticle(*this, table, n, [&] {
    const auto& l = *FListeProxies;
    auto& etablissements = *b.XiEtablissement();
    const auto e = table.NumerosReferencantsPourArticle(n, &etablissements);
    if (!e.empty())
      ModifierArticle(etablissements, e.front(), [](model::shared::TypeEtablissement& x) { x.NumeroCoordonnees = 0; });
    PourPremierePersonne<mc::IServiceResponsable>(l, b.XiResponsable()->NumerosArticlesDeCoordonneesNumero(n),
                                                  [](auto& s, Cardinal p) { LeverSiErreur(s.ModifierCoordonnees(p, 0, false)); });
    PourPremierePersonne<mc::IServiceProfesseur>(l, b.XiProfesseur()->NumerosArticlesDeCoordonneesNumero(n),
                                                 [](auto& s, Cardinal p) { s.ModifierNumeroCoordonnees(p, 0, false); });
  });
  return {};
}

TRef<core::IResultat> TServiceCoordonnees::SupprimerTableau(const TNumeros& ATableauCoordonnees, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauCoordonnees, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceCoordonnees::FaireSurChangement(Cardinal AOldNumeroCoordonnees,
                                                              Cardinal ANewNumeroCoordonnees, bool AAvecSuppression) {
  FaireSurChangementSansPartage(Table(FBaseXiQDR), AOldNumeroCoordonnees, ANewNumeroCoordonnees, AAvecSuppression,
                                [&] {
                                  LeverSiErreur(mc::Acceder<mc::IServiceCoordonnees>(*FListeProxies)
                                                    ->Supprimer(AOldNumeroCoordonnees));
                                });
  return {};
}

}  // namespace services::shared
