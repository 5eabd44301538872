#include "objectdb/NotificateurReseau.h"

#include <gtest/gtest.h>

#include "objectdb/Interlocuteurs.h"

namespace objectdb::notificateur_reseau_test {
namespace {

using core::TLibereur;

class TCommandeNotifiee : public TCommandeReseau {
  QUORVEL_CLASSE(TCommandeNotifiee, TCommandeReseau)

 public:
  TRef<core::IResultat> TraiterOrdre() override { return {}; }
};

// Counts the commands each sending carries (1 for a lone command).
class TLienCompteur : public core::TObjetInterfacable, public virtual ICommuniquantReseau {
 public:
  TLienCompteur() : core::TObjetInterfacable(true) {}
  bool GetActifUdp() override { return true; }
  bool GetActifTcp() override { return true; }
  bool GetModeExclusif() override { return false; }
  TRef<core::IResultat> EnvoyerOrdreReseauSynchrone(TypeDefinitionProtocole, const TypeInfosEchange&, Integer,
                                                     TOrdreReseau*) override {
    return {};
  }
  void EnvoyerOrdreReseauAsynchrone(TypeDefinitionProtocole, const TypeInfosEchange&, Integer AAutorisations,
                                    TOrdreReseau* AOrdre) override {
    auto* groupe = dynamic_cast<TNotificationsReseau*>(AOrdre);
    Envois.push_back(groupe ? static_cast<Integer>(groupe->NombreSousCommandes()) : -1);
    Autorisations = AAutorisations;
  }
  std::vector<Integer> Envois;  // -1: a lone command
  Integer Autorisations = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<ICommuniquantReseau>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class NotificateurReseau : public ::testing::Test {
 protected:
  void SetUp() override {
    Lien = core::CreerRef<TLienCompteur>();
    Serveur = std::make_unique<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(Lien.Get()), 0);
    DefinirInterlocuteurServeur(Serveur.get());
  }
  void TearDown() override {
    DefinirInterlocuteurServeur(nullptr);
    Serveur.reset();
  }
  std::unique_ptr<TInterlocuteurServeur> Serveur;
  static std::unique_ptr<TOrdreReseau, TLibereur> Commande() {
    return std::unique_ptr<TOrdreReseau, TLibereur>(core::Creer<TCommandeNotifiee>());
  }
  TRef<TLienCompteur> Lien;
  uint64_t Temps = 0;
};

TEST_F(NotificateurReseau, OutsideProcessingEachCommandGoesAlone) {
  TNetNotifiantReseau n(10, 4, 3);
  n.AjouterCommandeModif(Commande());
  n.AjouterCommandeModif(Commande());
  EXPECT_EQ(Lien->Envois, (std::vector<Integer>{-1, -1}));
  EXPECT_EQ(Lien->Autorisations, 3);
  EXPECT_EQ(n.NombreEnAttente(), 0u);
}

TEST_F(NotificateurReseau, DuringProcessingTheThresholdSendsAGroupOfSizeMinusOne) {
  TNetNotifiantReseau n(10, 4, 0, [this] { return Temps += 2; });
  n.CommencerTraitementReseau();
  for (int i = 0; i < 9; ++i) n.AjouterCommandeModif(Commande());
  EXPECT_TRUE(Lien->Envois.empty());
  n.AjouterCommandeModif(Commande());
  EXPECT_EQ(Lien->Envois, (std::vector<Integer>{5}));
  EXPECT_EQ(n.NombreEnAttente(), 5u);
  EXPECT_EQ(n.NbModifications(), 5u);
  n.TerminerTraitementReseau();
  EXPECT_EQ(Lien->Envois, (std::vector<Integer>{5, 5}));
  EXPECT_EQ(n.NombreEnAttente(), 0u);
  EXPECT_FALSE(n.TraitementReseauEnCours());
  EXPECT_EQ(n.NbModifications(), 0u);
}

TEST_F(NotificateurReseau, EndOfProcessingWithoutCommandsSendsNothing) {
  TNetNotifiantReseau n(10, 4, 0);
  n.CommencerTraitementReseau();
  n.TerminerTraitementReseau();
  EXPECT_TRUE(Lien->Envois.empty());
  EXPECT_EQ(n.TempsNotification(), 0u);
}

TEST_F(NotificateurReseau, ThresholdAndGroupSizeSettings) {
  TNetNotifiantReseau n(10, 4, 0);
  n.SetSeuil(0);
  EXPECT_EQ(n.Seuil(), 10);
  n.SetSeuil(3);
  EXPECT_EQ(n.Seuil(), 3);
  EXPECT_EQ(n.NbNotifications(), 3);
  n.SetNbNotifications(4);
  EXPECT_EQ(n.NbNotifications(), 3);
  n.SetNbNotifications(0);
  EXPECT_EQ(n.NbNotifications(), 3);
  n.SetNbNotifications(2);
  EXPECT_EQ(n.NbNotifications(), 2);
}

}  // namespace
}  // namespace objectdb::notificateur_reseau_test
