// The bodies of the base files' test helpers, compiled once per test binary.
#include "basefiles/EssaiBasefiles_test.h"

#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"

namespace basefiles::essai {

std::unique_ptr<TBaseEssai<TVlqNetBaseServeurHttp>> BaseServeurHttp(Cardinal ARang) {
  auto xi = model::queries::TBaseXiVlq::Creer(ARang);
  auto net = core::Creer<TVlqNetBaseServeurHttp>(ARang, &CreerControleBaseAvecParametresVlq,
                                                 ListeNetFormatterClassVlq(), nullptr, nullptr, xi.get());
  return std::make_unique<TBaseEssai<TVlqNetBaseServeurHttp>>(std::move(net), std::move(xi));
}

std::vector<uint8_t> FluxEcole(const core::TypeVersion* AVersion) {
  auto source = BaseClientServeur();
  if (AVersion) source->Net->SetVersionEcriture(*AVersion);
  EXPECT_TRUE(core::essai::SansErreur(source->Net->CreerBaseMemoire(true)));
  fe::RemplirEcole(*source->Xi);
  auto f = fe::Formateur();
  EXPECT_FALSE(source->Net->EcrireBase(f.get()));
  return fe::Octets(*f);
}

std::unique_ptr<objectdb::TListeProxiesServicesInvocables, core::TLibereur> ListeAvecService(
    const TRef<TServiceFichierExterneEssai>& AService) {
  auto liste = core::Creer<objectdb::TListeProxiesServicesInvocables>();
  auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(model::contracts::IServiceFichierExterne::IID);
  proxy->SetServiceImpl(TRef<core::IInterface>(core::Interroger<model::contracts::IServiceFichierExterne>(AService)));
  liste->SetProxy(model::contracts::IServiceFichierExterne::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  return liste;
}

TServiceFichierExterneEssai::TServiceFichierExterneEssai() : core::TObjetInterfacable(true) {}

void TServiceFichierExterneEssai::SupprimerFichiersObsoletes() { ++Suppressions; }

void TServiceFichierExterneEssai::CreerFichier(const String&, Cardinal, core::TFluxSerialisable*, Cardinal&) {}

void TServiceFichierExterneEssai::CreerEnregistrement(const String&, Cardinal, core::Int64, const String&, Cardinal&) {}

void TServiceFichierExterneEssai::CreerEnregistrementFichier(const String&, Cardinal, core::TFluxSerialisable*,
                                                             Cardinal&) {}

void TServiceFichierExterneEssai::ModifierNomFichier(Cardinal, const String&) {}

void TServiceFichierExterneEssai::ModifierFichier(Cardinal, core::TFluxSerialisable*, bool) {}

bool TServiceFichierExterneEssai::ModifierEnregistrement(Cardinal, core::TFluxSerialisable*) { return false; }

bool TServiceFichierExterneEssai::RenommerFichierPhysique(const String&, const String&, Cardinal) { return false; }

void TServiceFichierExterneEssai::GestionFichierPhysiqueAbsent(Cardinal) {}

void TServiceFichierExterneEssai::SupprimerFichier(Cardinal, bool) {}

bool TServiceFichierExterneEssai::SupprimerFichierPhysique(Cardinal) { return false; }

void TServiceFichierExterneEssai::SupprimerArticle(Cardinal) {}

void TServiceFichierExterneEssai::SupprimerRollBackInformations() {}

void TServiceFichierExterneEssai::RollBack() {}

bool TServiceFichierExterneEssai::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<model::contracts::IServiceFichierExterne>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

}  // namespace basefiles::essai
