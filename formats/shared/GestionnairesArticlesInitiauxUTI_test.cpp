// The users base's initial-row managers over services that create some rows
// and refuse others: each refusal is journalled with its row and its cause.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "formats/shared/GestionnairesArticlesInitiauxUTI.h"
#include "objectdb/NetBase.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"

namespace formats::shared::gestionnairesarticlesinitiauxuti_test {
namespace {

namespace mc = model::contracts;
namespace ms = model::shared;
using core::Cardinal;
using core::String;
using core::TRef;

// The four services: the profile, the supervisor and the administration
// group are created in the base; the guest's creation raises, the other
// groups' answer an error and an assignment raises what is no exception.
class TServicesEssai : public core::TObjetInterfacable,
                       public virtual mc::IServiceProfilServeur,
                       public virtual mc::IServiceUtilisateur,
                       public virtual mc::IServiceGroupeUtilisateurs,
                       public virtual mc::IServiceAffectationUtilisateur {
 public:
  explicit TServicesEssai(ms::TBaseXiUtilisateurs& ABase) : core::TObjetInterfacable(true), FBase(ABase) {}

  TRef<core::IResultat> Creer(const String& ANom, Cardinal APort, Cardinal& ANumero) override {
    ms::TypeProfilServeur p;
    p.Ident = 1;
    p.Nom = ANom;
    p.PortTcpEcoute = platform::U16(std::to_string(APort));
    ANumero = FBase.XiProfilServeur()->CreerArticle(p);
    return {};
  }
  TRef<core::IResultat> Creer(const String& ANom, const String& ALogin, ms::TypeGenreUtilisateur AGenre,
                              Cardinal& ANumero) override {
    if (ALogin != u"SPR") throw std::runtime_error("annuaire indisponible");
    ms::TypeUtilisateur u;
    u.Ident = 1;
    u.NomUtilisateur = ANom;
    u.GenreUtilisateur = AGenre;
    ANumero = FBase.XiUtilisateur()->CreerArticle(u);
    return {};
  }
  TRef<core::IResultat> Creer(ms::TypeAutorisationGroupe AAutorisation, const String& ANom, const ms::TypeDroits&,
                              Cardinal& ANumero) override {
    if (AAutorisation != ms::TypeAutorisationGroupe::GA_Admin)
      return TRef<core::IResultat>(core::NouvelleErreur(u"nom réservé"));
    ms::TypeGroupeUtilisateurs g;
    g.Ident = 1;
    g.Nom = ANom;
    g.Autorisations = AAutorisation;
    ANumero = FBase.XiGroupeUtilisateurs()->CreerArticle(g);
    return {};
  }
  TRef<core::IResultat> Creer(Cardinal, Cardinal, Cardinal, Cardinal&) override { throw 7; }
  TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  void ModifierMotDePasse(Cardinal, const core::TypeMotDePasseCrypte&) override {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceProfilServeur, mc::IServiceUtilisateur, mc::IServiceGroupeUtilisateurs,
                  mc::IServiceAffectationUtilisateur>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TBaseXiUtilisateurs& FBase;
};

class UsersBaseManagers : public ::testing::Test {
 protected:
  ~UsersBaseManagers() override { Base.SetListeProxies(nullptr); }
  template <class I>
  void Recenser() {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<core::IInterface*>(static_cast<I*>(Services.Get()))));
    Liste->SetProxy(I::IID, TRef<objectdb::IProxyServiceInvocable>(proxy.Get()));
  }
  void SetUp() override {
    Recenser<mc::IServiceProfilServeur>();
    Recenser<mc::IServiceUtilisateur>();
    Recenser<mc::IServiceGroupeUtilisateurs>();
    Recenser<mc::IServiceAffectationUtilisateur>();
    Base.SetListeProxies(Liste.get());
  }

  ms::TBaseXiUtilisateurs Base{0, ms::TypeModeBaseUtilisateur::modeCli};
  TRef<TServicesEssai> Services = core::CreerRef<TServicesEssai>(Base);
  std::unique_ptr<objectdb::TListeProxiesServicesInvocables, core::TLibereur> Liste{
      core::Creer<objectdb::TListeProxiesServicesInvocables>()};
};

TEST_F(UsersBaseManagers, EachRefusedRowIsJournalledWithTheCauseItsServiceGave) {
  std::vector<String> lignes;
  const platform::Surcharge journal(objectdb::TNetBase::Journal(),
                                    objectdb::TNetBase::TJournal([&](const String& ATitre, const String& ATexte) {
                                      lignes.push_back(ATitre + u" | " + ATexte);
                                    }));
  for (const auto& gestionnaire : GestionnairesUtilisateursVLQ(&Base)) gestionnaire->GererArticlesPreExistants(false);

  const Cardinal profil = Base.XiProfilServeur()->FNumeroMonoProfil;
  const Cardinal administration = Base.XiGroupeUtilisateurs()->FNumeroGroupeAdministration;
  const Cardinal superviseur = Base.XiUtilisateur()->FNumeroSuperviseur;
  ASSERT_NE(profil, 0u);
  ASSERT_NE(administration, 0u);
  ASSERT_NE(superviseur, 0u);
  EXPECT_EQ(Base.XiUtilisateur()->FNumeroInvite, 0u);
  const String affectation = u"Article initial non créé | affectation profil " + platform::U16(std::to_string(profil)) +
                             u" groupe " + platform::U16(std::to_string(administration)) + u" utilisateur " +
                             platform::U16(std::to_string(superviseur)) + u" : exception";
  std::vector<String> attendues = {u"Article initial non créé | utilisateur Invité login INV : annuaire indisponible"};
  for (const TGroupeProduit& g : GroupesProduit())
    attendues.push_back(u"Article initial non créé | groupe d'utilisateurs " + String(g.Nom) + u" : nom réservé");
  attendues.push_back(affectation);
  EXPECT_EQ(lignes, attendues);
}

}  // namespace
}  // namespace formats::shared::gestionnairesarticlesinitiauxuti_test
