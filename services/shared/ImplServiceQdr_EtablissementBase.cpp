#include "services/shared/ImplServiceQdr_EtablissementBase.h"

#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

namespace sh = model::shared;
using sh::TypeEtablissementBase;

namespace {

sh::TXiEtablissementBase& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiEtablissementBase(); }

}  // namespace

TServiceEtablissementBase::TRes TServiceEtablissementBase::Creer(mc::TypeRangEtablissement ARang,
                                                                 const core::String& ANom,
                                                                 const core::String& ANumeroRNE,
                                                                 Cardinal& ANumeroCree) {
  ANumeroCree = EnTransaction(*this, [&] {
    auto& table = Table(FBaseXiQDR);
    TypeEtablissementBase e;
    table.InitialiserArticle(e);
    e.Rang = static_cast<sh::TypeRangEtablissement>(ARang);
    if (!ANumeroRNE.empty()) e.NumeroEtablissement = BaseQdr(FBaseXiQDR).XiEtablissement()->NumeroArticleDeRNENumero(ANumeroRNE);
    if (e.NumeroEtablissement == 0) {
      const sh::TypeUtilisationsEtablissement aucune;
      LeverSiErreur(mc::Acceder<mc::IServiceEtablissement>(*FListeProxies)
                        ->Creer(ANom, ANumeroRNE, ContratDe<mc::TypeUtilisationsEtablissement>(aucune),
                                e.NumeroEtablissement));
    }
    return table.CreerCS(e);
  });
  return {};
}

#define QUORVEL_SETTER(NOM, TYPE, CHAMP, VALEUR)                                                               \
  TServiceEtablissementBase::TRes TServiceEtablissementBase::NOM(Cardinal ANumeroEtablissementBase, TYPE AValeur) { \
    ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroEtablissementBase,                                    \
                              [&](TypeEtablissementBase& e) { e.CHAMP = VALEUR; });                           \
    return {};                                                                                                 \
  }
QUORVEL_SETTER(ModifierRang, mc::TypeRangEtablissement, Rang, static_cast<sh::TypeRangEtablissement>(AValeur))
QUORVEL_SETTER(ModifierSensible, bool, Sensible, AValeur)
QUORVEL_SETTER(ModifierNumeroRNESconet, const core::String&, NumeroRNESconet, AValeur)
QUORVEL_SETTER(ModifierDateFichiersSconet, core::TDateTime, DateFichiersSconet, AValeur)
QUORVEL_SETTER(ModifierAnneeScolaireSconet, core::Integer, AnneeScolaireSconet, AValeur)
QUORVEL_SETTER(ModifierOrigineConstruction, mc::TypeOrigineConstruction, OrigineConstruction,
               static_cast<sh::TypeOrigineConstruction>(AValeur))
QUORVEL_SETTER(ModifierCheminExportVelMare, const core::String&, CheminExportationVelmare, AValeur)
QUORVEL_SETTER(ModifierNumeroHebergement, const core::String&, NumeroHebergement, AValeur)
#undef QUORVEL_SETTER

TServiceEtablissementBase::TRes TServiceEtablissementBase::ModifierOrigineConstructionTableau(
    const core::TCardinalDynArray& ATableauEtablissements, mc::TypeOrigineConstruction AOrigineConstruction,
    TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauEtablissements, AOption,
                         [&](Cardinal n) { return ModifierOrigineConstruction(n, AOrigineConstruction); });
}

TServiceEtablissementBase::TRes TServiceEtablissementBase::Supprimer(Cardinal ANumeroEtablissementBase) {
  auto& table = Table(FBaseXiQDR);
  TServicesBase::VerifierSupprimable(table, ANumeroEtablissementBase);
  table.DetruireCS(ANumeroEtablissementBase);
  return {};
}

}  // namespace services::shared
