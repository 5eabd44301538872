// A shared-layer staging service reached from a web server's list over the
// in-process loopback: its record numbers travel as idents.
#include <gtest/gtest.h>

#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_ProfesseurGEP.h"
#include "objectdb/InterfacesNetBase.h"
#include "services/shared/Bouclage_test.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/ImplServiceQdr_DivisionGEP.h"

namespace services::product::essai::services_gepa_distance_test {
namespace {

namespace ms = model::shared;

// Rows of the given idents, created in the given order, so that the two
// sides number them differently.
template <class T, class R>
Cardinal Ligne(T* ATable, Cardinal AIdent, R ALigne) {
  ALigne.Ident = AIdent;
  if (AIdent > ATable->CompteurIdent()) ATable->SetCompteurIdent(AIdent);
  return ATable->CreerArticle(ALigne);
}

TEST(ServicesGEPADistance, TheMainTeacherChangeCarriesBothNumbersAsIdents) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteVlq client, serveur;
  serveur.Creer<shared::TServiceDivisionGEP>();
  services::essai::TBouclage b;
  b.Relier(serveur, client);
  for (auto& l : b.Journal) ADD_FAILURE() << l;

  Cardinal divisionClient = 0, profClient = 0, divisionServeur = 0, profServeur = 0;
  for (TCoteVlq* cote : {&client, &serveur}) {
    const bool estServeur = cote == &serveur;
    model::queries::TBaseXiVlq& base = *cote->Base;
    Ligne(base.XiEtablissementBase(), 40, ms::TypeEtablissementBase{});
    Ligne(base.XiContrat(), 50, ms::TypeContrat{});
    ms::TypeProfesseurGEP p;
    p.NumeroEtablissementBase = 1;
    // The server holds an extra teacher first: its numbers differ from the client's.
    if (estServeur) {
      p.NumeroIndividu = u"autre";
      Ligne(base.XiProfesseurGEP(), 3, p);
    }
    p.NumeroIndividu = u"0001";
    (estServeur ? profServeur : profClient) = Ligne(base.XiProfesseurGEP(), 7, p);
    ms::TypeDivisionGEP d;
    d.NumeroEtablissementBase = 1;
    d.NumeroContrat = 1;
    if (estServeur) {
      d.Nom = u"autre";
      Ligne(base.XiDivisionGEP(), 4, d);
    }
    d.Nom = u"6A";
    (estServeur ? divisionServeur : divisionClient) = Ligne(base.XiDivisionGEP(), 9, d);
  }
  ASSERT_NE(divisionClient, divisionServeur);
  ASSERT_NE(profClient, profServeur);

  auto divisions = model::contracts::Acceder<model::contracts::IServiceDivisionGEP>(client.Liste);
  ASSERT_EQ(dynamic_cast<shared::TServiceDivisionGEP*>(divisions.Get()), nullptr) << "the remote stub";
  divisions->ModifierProfesseurGEP(divisionClient, profClient);
  EXPECT_EQ(serveur.Base->XiDivisionGEP()->Get(divisionServeur).NumeroProfPrincipal, profServeur);
  EXPECT_EQ(serveur.Base->XiDivisionGEP()->Get(divisionClient).NumeroProfPrincipal, 0u) << "another division";
}

}  // namespace
}  // namespace services::product::essai::services_gepa_distance_test
