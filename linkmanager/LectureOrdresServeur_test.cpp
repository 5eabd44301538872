// How a channel reads a users-base order between the school base's context
// and the users base's: where each name resolves, order after order, as
// either context changes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Type_MotDePasseCrypte.h"
#include "linkmanager/BaseUtilisateursLien.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "objectdb/CommandesModification.h"
#include "objectdb/LecteurOrdres.h"
#include "objectdb/NetFormatter.h"
#include "objectdb/NetXi.h"
#include "platform/Texte.h"
#include "serverlink/CanalLien.h"
#include "serverlink/KxClientServeur.h"
#include "serverlink/OrdreDeclencherException.h"

namespace linkmanager::lecture_ordres_serveur_test {
namespace {

using core::Cardinal;
using core::String;
namespace ms = model::shared;

class LectureOrdresServeur : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Serveur.Prete && Copie.Prete && Autre.Prete); }

  // The body of the server's change of the supervisor's password.
  std::string ChangementSuperviseur(const String& AMotDePasse) {
    auto& t = *Serveur.Xi.XiUtilisateur();
    const Cardinal spr = t.FNumeroSuperviseur;
    auto u = t.Get(spr);
    u.MotDePasse = core::ChaineVersMotDePasseCrypte(AMotDePasse);
    t.ModifierArticle(spr, u);
    objectdb::TCommandeModificationArticle m(Serveur.Table(serverlink::kTableUtilisateurs), objectdb::TypeNetCommande::M,
                                             spr);
    return serverlink::SerialiserOrdre(m, true);
  }
  // The table the order read with these contexts names, null when it is no
  // command; the order is run when ALancer, then given back.
  const objectdb::TCustomNetDonnee* Lire(const std::string& ACorps, core::IInterface* AUtilisateurs,
                                         bool ALancer = false) {
    auto ordre = serverlink::LireOrdreServeur(Lecteur, ACorps, EcoleInterface(), AUtilisateurs);
    const auto* c = dynamic_cast<const objectdb::TCommandeModification*>(ordre.get());
    const objectdb::TCustomNetDonnee* d = c ? c->NetDonnee() : nullptr;
    if (ALancer) {
      bool reussi = true;
      static_cast<void>(serverlink::ExecuterEtRepondre(*ordre, false, [&](const std::exception&) { reussi = false; }));
      EXPECT_TRUE(reussi);
    }
    Lecteur.Rendre(std::move(ordre));
    return d;
  }
  core::IInterface* EcoleInterface() { return static_cast<objectdb::IContexteSerialisation*>(Ecole.Get()); }
  String MotDePasse(TBaseUtilisateursLien& ABase) {
    auto& t = *ABase.Xi.XiUtilisateur();
    return core::MotDePasseCrypteVersChaine(t.Get(t.FNumeroSuperviseur).MotDePasse);
  }

  // Stands for the school base's context: it refuses the names it was not given.
  core::TRef<objectdb::TContexteSerialisation> Ecole = core::CreerRef<objectdb::TContexteSerialisation>();
  TBaseUtilisateursLien Serveur{ms::TypeModeBaseUtilisateur::modeSrv};
  TBaseUtilisateursLien Copie;
  TBaseUtilisateursLien Autre;
  objectdb::TLecteurOrdres Lecteur{serverlink::OrdresClientParDefaut()};
};

TEST_F(LectureOrdresServeur, TheUsersTableIsFoundWhereTheSchoolRefusesItOrderAfterOrder) {
  const objectdb::TCustomNetDonnee* table = Copie.Table(serverlink::kTableUtilisateurs);
  // The first reading resolves the name; the next ones are read into the
  // order given back and keep what it found.
  const char16_t* mots[] = {u"un", u"deux", u"trois"};
  for (const char16_t* m : mots) {
    EXPECT_EQ(Lire(ChangementSuperviseur(m), Copie.Contexte(), true), table) << platform::Utf16VersUtf8(m);
    EXPECT_EQ(MotDePasse(Copie), core::MotDePasseCrypteVersChaine(core::ChaineVersMotDePasseCrypte(m)));
  }
  // Another users base given: its own table, and the first one's again after.
  EXPECT_EQ(Lire(ChangementSuperviseur(u"quatre"), Autre.Contexte()), Autre.Table(serverlink::kTableUtilisateurs));
  EXPECT_EQ(Lire(ChangementSuperviseur(u"cinq"), Copie.Contexte()), table);
}

TEST_F(LectureOrdresServeur, ANameTheSchoolBaseKnowsIsItsOwnEvenOnceTheUsersBaseHadAnswered) {
  const std::string corps = ChangementSuperviseur(u"x");
  ASSERT_EQ(Lire(corps, Copie.Contexte()), Copie.Table(serverlink::kTableUtilisateurs));
  // The school base comes to know the name: its item is found, not the one
  // the previous orders kept.
  Ecole->DeclarerObjetConnu(serverlink::kTableUtilisateurs, Autre.Table(serverlink::kTableUtilisateurs));
  EXPECT_EQ(Lire(corps, Copie.Contexte()), Autre.Table(serverlink::kTableUtilisateurs));
  EXPECT_EQ(Lire(corps, Copie.Contexte()), Autre.Table(serverlink::kTableUtilisateurs));
  // And forgets it.
  Ecole->DeclarerObjetConnu(serverlink::kTableUtilisateurs, nullptr);
  EXPECT_EQ(Lire(corps, Copie.Contexte()), Copie.Table(serverlink::kTableUtilisateurs));
}

TEST_F(LectureOrdresServeur, ANameNeitherBaseKnowsIsTheSchoolsRefusalAndTheReaderGoesOn) {
  const std::string corps = ChangementSuperviseur(u"y");
  const String avant = MotDePasse(Copie);
  // A users base's context that knows nothing either.
  auto vide = core::CreerRef<objectdb::TContexteSerialisation>();
  for (int fois = 0; fois < 2; ++fois) {
    try {
      Lire(corps, static_cast<objectdb::IContexteSerialisation*>(vide.Get()));
      ADD_FAILURE() << "lu sans table";
    } catch (const objectdb::EListError& x) {
      EXPECT_STREQ(x.what(), "Elément introuvable");
    }
  }
  EXPECT_EQ(MotDePasse(Copie), avant);
  EXPECT_EQ(Lire(corps, Copie.Contexte(), true), Copie.Table(serverlink::kTableUtilisateurs));
  EXPECT_EQ(MotDePasse(Copie), u"Y");
}

TEST_F(LectureOrdresServeur, AnOrderCutInsideItsRecordIsRefusedAndChangesNothing) {
  ASSERT_EQ(Lire(ChangementSuperviseur(u"avant"), Copie.Contexte(), true), Copie.Table(serverlink::kTableUtilisateurs));
  std::string corps = ChangementSuperviseur(u"apres");
  corps.resize(corps.size() - 5);
  // Its record is decoded when it runs: the reading or the run refuses it.
  bool refuse = false;
  try {
    auto ordre = serverlink::LireOrdreServeur(Lecteur, corps, EcoleInterface(), Copie.Contexte());
    static_cast<void>(serverlink::ExecuterEtRepondre(*ordre, false, [&](const std::exception&) { refuse = true; }));
    Lecteur.Rendre(std::move(ordre));
  } catch (const std::exception&) {
    refuse = true;
  }
  EXPECT_TRUE(refuse);
  EXPECT_EQ(MotDePasse(Copie), u"AVANT");
}

}  // namespace
}  // namespace linkmanager::lecture_ordres_serveur_test
